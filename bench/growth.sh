#!/usr/bin/env bash
# The cost as the work grows: a dialog cycle's mean CPU time and the growth of resident memory
# after 1, 10, 100, 1,000 and 10,000 cycles, ours against the same dialog written by hand in Qt
# and the QCalendarWidget picker, offscreen, each dialog in a process of its own (so that its first
# cycle pays Qt's one-time costs itself). Prints a Markdown table (each cell: time per cycle so
# far, memory since the start of that dialog's row). Takes about a minute.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target dialog_memory >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/dialog_memory" --growth
