#!/usr/bin/env bash
# The test bed against the calendar dialogs of zenity and yad on one virtual display (Xvfb):
# each started in turn, ROUNDS rounds (10), timed from its start until its window is visible
# (mapped and viewable, polled every 5 ms with xdotool), then closed. Prints the medians and
# the ratios. No D-Bus session, no network (Xvfb listens on no TCP port).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != --inner ]; then
  "$top/scripts/deps.sh"
  "$top/scripts/deps.sh" packages-bench.txt
  build=${BUILD_DIR:-$top/build}
  cmake -S "$top" -B "$build" >/dev/null
  cmake --build "$build" -j"$(nproc)" --target trycal >/dev/null
  export TRYCAL="$build/app/trycal"
  export DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1 GDK_BACKEND=x11 QT_QPA_PLATFORM=xcb
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inner
fi

# Milliseconds from starting the command until a window titled $1 is visible.
time_to_window() {
  local title=$1; shift
  local start end pid
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$title: the program ended before its window showed" >&2; exit 1; }
    sleep 0.005
  done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(( (end - start) / 1000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000 }'; }

names=(trycal zenity yad)
titles=("Sorvel Test Bed" "Zenity Calendar" "Yad Calendar")
run() {
  case $1 in
    0) time_to_window "${titles[0]}" "$TRYCAL" ;;
    1) time_to_window "${titles[1]}" zenity --calendar --title="${titles[1]}" ;;
    2) time_to_window "${titles[2]}" yad --calendar --title="${titles[2]}" ;;
  esac
}
rounds=${ROUNDS:-10}
declare -A samples
for k in 0 1 2; do run $k >/dev/null; done  # warm the page cache, not counted
for ((r = 0; r < rounds; ++r)); do
  for ((j = 0; j < 3; ++j)); do
    k=$(( (j + r) % 3 ))
    samples[$k]+="$(run $k) "
  done
done
declare -a med
printf '%-8s %10s\n' program "median ms"
for k in 0 1 2; do
  med[$k]=$(tr ' ' '\n' <<<"${samples[$k]}" | sed '/^$/d' | median)
  printf '%-8s %10.1f\n' "${names[$k]}" "${med[$k]}"
done
awk -v t="${med[0]}" -v z="${med[1]}" -v y="${med[2]}" \
  'BEGIN { printf "trycal / zenity: %.2f\ntrycal / yad: %.2f\n", t / z, t / y }'
echo "($rounds rounds, $(nproc) cores, Xvfb with xcb)"
