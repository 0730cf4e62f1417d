#!/usr/bin/env bash
# The calendar dialogs a user could start instead, against ours, on one virtual display that
# never resets (bench/xvfb.sh): each program of the table below started in turn, ROUNDS rounds
# (20), timed by one long-lived X client (xstart) from its start until the server sees the first
# drawing of its calendar window, then ended. Prints median, quartiles and range (and when the
# window was mapped), and the first row's ratios to the rest. PEERS=popup times yad's panel
# popup line through yad and through ours in yad's mode; PEERS=floor ours against a Qt dialog of
# one label.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-bench.txt
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target sorvel-pick xstart startup_label >/dev/null

# One program a line: name, window title, then the command and its arguments. Each window holds
# the calendar.
t=$'\t'
table="sorvel-pick${t}Pick Calendar${t}$build/app/sorvel-pick${t}--title=Pick Calendar"
table+=$'\n'"yad${t}Yad Calendar${t}yad${t}--calendar${t}--title=Yad Calendar"
table+=$'\n'"zenity${t}Zenity Calendar${t}zenity${t}--calendar${t}--title=Zenity Calendar"
# PEERS=popup: a panel clock's popup instead, ours in yad's mode against yad on the same line.
if [ "${PEERS:-}" = popup ]; then
  popup="--calendar${t}--undecorated${t}--close-on-unfocus${t}--no-buttons${t}--posx=100${t}--posy=100"
  table="sorvel-pick --yad${t}Pick Popup${t}$build/app/sorvel-pick${t}--yad${t}$popup${t}--title=Pick Popup"
  table+=$'\n'"yad${t}Yad Popup${t}yad${t}$popup${t}--title=Yad Popup"
  # Ours as the ordinary dialog, for what the popup's hints cost.
  table+=$'\n'"sorvel-pick${t}Pick Calendar${t}$build/app/sorvel-pick${t}--title=Pick Calendar"
fi
# PEERS=floor: ours in both looks against a Qt dialog of one label, the toolkit's floor.
if [ "${PEERS:-}" = floor ]; then
  table="sorvel-pick${t}Pick Calendar${t}$build/app/sorvel-pick${t}--title=Pick Calendar"
  table+=$'\n'"sorvel-pick designed${t}Pick Designed${t}$build/app/sorvel-pick${t}--look=designed${t}--title=Pick Designed"
  table+=$'\n'"one-label dialog${t}Label Floor${t}$build/bench/startup_label${t}--title=Label Floor"
  table+=$'\n'"yad${t}Yad Calendar${t}yad${t}--calendar${t}--title=Yad Calendar"
fi
. "$top/bench/xvfb.sh"
"$build/bench/xstart" -n "${ROUNDS:-20}" <<<"$table"
echo "(Xvfb -noreset on $DISPLAY, xcb)"
