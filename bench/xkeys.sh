#!/usr/bin/env bash
# Key to repaint on one virtual display that never resets (bench/xvfb.sh): sorvel-pick beside
# the QCalendarWidget dialog of bench/QtDatePicker.h, both opened on 15 June 2026, ROUNDS rounds
# (10) of KEYS keys (200), Right and Left in turn, each timed from the press to the window's
# damage by one long-lived X client (xkeys).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-bench.txt
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target sorvel-pick key_rival xkeys >/dev/null
t=$'\t'
table="sorvel-pick${t}Pick Calendar${t}$build/app/sorvel-pick${t}--title=Pick Calendar${t}--day=15${t}--month=6${t}--year=2026"
table+=$'\n'"QCalendarWidget${t}Qt Calendar${t}$build/bench/key_rival"
. "$top/bench/xvfb.sh"
"$build/bench/xkeys" -n "${ROUNDS:-10}" -k "${KEYS:-200}" <<<"$table"
echo "(Xvfb -noreset on $DISPLAY, xcb)"
