#!/usr/bin/env bash
# Every figure of the README's Performance table in one run: the dialog cycle, 10,000 cycles'
# memory and time, start-up offscreen and on Xvfb, and the peers on Xvfb. Takes a few minutes.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-bench.txt
export BUILD_DIR=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target dialog_cycle dialog_memory trycal \
  startup_trycal startup_qt startup_bare startup_runner >/dev/null
b=$BUILD_DIR/bench
echo "machine: $(nproc) cores, $(uname -sr)"
echo "== dialog cycle (offscreen)"
QT_QPA_PLATFORM=offscreen "$b/dialog_cycle" --benchmark_repetitions=10 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  2>&1 | grep -E "median|ratio"
echo "== 10,000 dialog cycles (offscreen)"
QT_QPA_PLATFORM=offscreen "$b/dialog_memory" 10000 2>&1 | grep cycle
"$top/bench/startup.sh" --xcb
echo "== peers on Xvfb"
"$top/bench/peers.sh"
