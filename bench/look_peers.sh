#!/usr/bin/env bash
# The calendar dialogs side by side, light and dark, on a virtual display: zenity (its light and
# dark Adwaita), a QCalendarWidget dialog and ours in both looks (look_peers, one palette for the
# three Qt ones). Saves each window and a sheet of all of them in OUT (default /tmp/look-peers)
# and prints each one's size and contrasts (look_figures.py).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-bench.txt
"$top/scripts/deps.sh" packages-screenshots.txt
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j3 --target look_peers >/dev/null
out=${OUT:-/tmp/look-peers}
mkdir -p "$out"
export PEERS="$build/bench/look_peers" OUT="$out" DBUS_SESSION_BUS_ADDRESS=disabled:
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -e
  grab() {
    local name=$1; shift
    "$@" >/dev/null 2>&1 & local pid=$!
    local window=$(timeout 15 xdotool search --sync --onlyvisible --pid $pid | head -n1)
    sleep 1.5
    import -window "$window" "$OUT/$name.png"
    kill $pid
  }
  for palette in light dark; do
    theme=Adwaita; [ $palette = dark ] && theme=Adwaita:dark
    GTK_THEME=$theme grab zenity-$palette zenity --calendar --day=23 --month=5 --year=1992 --title="Select a date"
    for dialog in qcal designed desktop; do
      QT_QPA_PLATFORM=xcb grab $dialog-$palette "$PEERS" $dialog $palette
    done
  done
'
cd "$out"
montage -background "#888" -geometry +6+6 -tile 4x2 zenity-light.png qcal-light.png designed-light.png \
    desktop-light.png zenity-dark.png qcal-dark.png designed-dark.png desktop-dark.png sheet.png
/usr/bin/python3 "$top/bench/look_figures.py" {zenity,qcal,designed,desktop}-{light,dark}.png
echo "Saved $out/*.png and $out/sheet.png"
