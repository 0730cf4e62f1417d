#!/usr/bin/env bash
# The calendar dialogs a user could start instead, against ours, on one virtual display that
# never resets (bench/xvfb.sh): each program of the table below started in turn, ROUNDS rounds
# (20), timed by one long-lived X client (xstart) from its start until the server sees the first
# drawing of its calendar window, then ended. Prints median, quartiles and range (and when the
# window was mapped), and the first row's ratios to the rest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-bench.txt
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target sorvel-pick xstart >/dev/null

# One program a line: name, window title, then the command and its arguments. Each window holds
# the calendar.
t=$'\t'
table="sorvel-pick${t}Pick Calendar${t}$build/app/sorvel-pick${t}--title=Pick Calendar"
table+=$'\n'"yad${t}Yad Calendar${t}yad${t}--calendar${t}--title=Yad Calendar"
table+=$'\n'"zenity${t}Zenity Calendar${t}zenity${t}--calendar${t}--title=Zenity Calendar"
. "$top/bench/xvfb.sh"
"$build/bench/xstart" -n "${ROUNDS:-20}" <<<"$table"
echo "(Xvfb -noreset on $DISPLAY, xcb)"
