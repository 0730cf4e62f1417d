#!/usr/bin/env bash
# Start-up, process start to the main window painted: the test bed against the same window
# written by hand in Qt and an empty Qt window (the floor), all run as whole processes, ROUNDS
# rounds (30) interleaved. Offscreen each ends itself after its first paint; with --xcb also on
# a virtual X display that never resets (bench/xvfb.sh), timed by one X client that stays
# connected (xstart) until the server sees the window's first drawing. Prints medians, spreads,
# peak resident memory and the ratios.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-bench.txt
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target trycal startup_trycal startup_qt startup_bare startup_runner xstart >/dev/null
b=$build/bench
rounds=${ROUNDS:-30}
echo "== offscreen (QT_QPA_PLATFORM=offscreen)"
QT_QPA_PLATFORM=offscreen "$b/startup_runner" -n "$rounds" \
  trycal="$b/startup_trycal" qt-by-hand="$b/startup_qt" qt-bare="$b/startup_bare"
if [ "${1:-}" = --xcb ]; then
  . "$top/bench/xvfb.sh"
  echo "== xcb on Xvfb -noreset ($DISPLAY)"
  t=$'\t'
  title="Sorvel Test Bed"
  # The test bed itself, as installed programs load the shared library; offscreen it is its main
  # block linked statically, which can end itself after the first paint.
  "$b/xstart" -n "$rounds" <<<"trycal${t}$title${t}$build/app/trycal
qt-by-hand${t}$title${t}$b/startup_qt
qt-bare${t}$title${t}$b/startup_bare"
fi
