#!/usr/bin/env bash
# Start-up, process start to the main window painted: the test bed against the same window
# written by hand in Qt and an empty Qt window (the floor), each run as a whole process, ROUNDS
# rounds (30) interleaved. Offscreen; with --xcb also on a virtual X display (Xvfb).
# Prints medians, peak resident memory and the test bed's ratios to the other two.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-bench.txt
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target startup_trycal startup_qt startup_bare startup_runner >/dev/null
b=$build/bench
run=("$b/startup_runner" -n "${ROUNDS:-30}"
     trycal="$b/startup_trycal" qt-by-hand="$b/startup_qt" qt-bare="$b/startup_bare")
echo "== offscreen (QT_QPA_PLATFORM=offscreen)"
QT_QPA_PLATFORM=offscreen "${run[@]}"
if [ "${1:-}" = --xcb ]; then
  echo "== xcb on Xvfb"
  # No D-Bus session on the virtual display.
  DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 800x600x24" "${run[@]}"
fi
