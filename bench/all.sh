#!/usr/bin/env bash
# Every figure of the README's Performance section in one run: the dialog cycle, the cost as
# the cycles grow, 10,000 cycles' memory and time, start-up offscreen and on Xvfb -noreset, and
# the peers on Xvfb -noreset, a layout's cost from 10 to 10,000 controls, a key's cost as marks
# and a slow day rule grow, and key to repaint beside a QCalendarWidget dialog. Takes about ten
# minutes. XVFB_DISPLAY picks the display number.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-bench.txt
export BUILD_DIR=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target dialog_cycle dialog_memory trycal sorvel-pick \
  startup_trycal startup_qt startup_bare startup_runner xstart layout_read key_growth xkeys key_rival >/dev/null
b=$BUILD_DIR/bench
echo "machine: $(nproc) cores, $(uname -sr), load average $(cut -d" " -f1-3 /proc/loadavg) at the start"
echo "== dialog cycle (offscreen)"
QT_QPA_PLATFORM=offscreen "$b/dialog_cycle" 2>&1 | grep -E "median|ratio"
echo "== the cost as the cycles grow (offscreen)"
QT_QPA_PLATFORM=offscreen "$b/dialog_memory" --growth
echo "== 10,000 dialog cycles (offscreen)"
QT_QPA_PLATFORM=offscreen "$b/dialog_memory" 10000 2>&1 | grep cycle
echo "== a layout as it grows, beside QUiLoader and by hand (offscreen)"
QT_QPA_PLATFORM=offscreen "$b/layout_read" 2>&1 | grep "^|"
echo "== writing, reading and freeing 10,000 to 100,000 components (offscreen)"
QT_QPA_PLATFORM=offscreen "$b/layout_read" --many 2>&1 | grep "^|"
echo "== a key as marked days and a slow day rule grow (offscreen)"
QT_QPA_PLATFORM=offscreen "$b/key_growth" 2>&1 | grep "^|"
"$top/bench/startup.sh" --xcb
echo "== peers on Xvfb"
"$top/bench/peers.sh"
echo "== key to repaint on Xvfb, beside a QCalendarWidget dialog"
"$top/bench/xkeys.sh"
echo "load average at the end: $(cut -d" " -f1-3 /proc/loadavg)"
