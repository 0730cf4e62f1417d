#!/usr/bin/env bash
# Start-up, process start to the main window painted: the test bed against the same window
# written by hand in Qt and an empty Qt window (the floor). Each program ends itself after its
# first paint; all run as whole processes, ROUNDS rounds (30) interleaved. Offscreen, and with
# --xcb also on a virtual X display that never resets (bench/xvfb.sh), timed by one X client
# that stays connected (xstart). Prints medians, spreads, peak resident memory and the ratios.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-bench.txt
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target startup_trycal startup_qt startup_bare startup_runner xstart >/dev/null
b=$build/bench
rounds=${ROUNDS:-30}
echo "== offscreen (QT_QPA_PLATFORM=offscreen)"
QT_QPA_PLATFORM=offscreen "$b/startup_runner" -n "$rounds" \
  trycal="$b/startup_trycal" qt-by-hand="$b/startup_qt" qt-bare="$b/startup_bare"
if [ "${1:-}" = --xcb ]; then
  . "$top/bench/xvfb.sh"
  echo "== xcb on Xvfb -noreset ($DISPLAY)"
  t=$'\t'
  "$b/xstart" -n "$rounds" <<<"trycal${t}-${t}$b/startup_trycal
qt-by-hand${t}-${t}$b/startup_qt
qt-bare${t}-${t}$b/startup_bare"
fi
