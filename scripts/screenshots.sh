#!/usr/bin/env bash
# Starts the real test bed on a virtual display, opens the dialog with its access key, and saves
# docs/main-window.png and docs/dialog.png. Also the way to see the program without a display.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-screenshots.txt
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target trycal
out=${1:-$top/docs}
mkdir -p "$out"
export TRYCAL="$build/app/trycal" OUT="$out"
# No D-Bus session on the virtual display.
export DBUS_SESSION_BUS_ADDRESS=disabled:
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  set -e
  QT_QPA_PLATFORM=xcb "$TRYCAL" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  main=$(xdotool search --sync --name "^Sorvel Test Bed$" | head -n1)
  sleep 1
  import -window "$main" "$OUT/main-window.png"
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key --window "$main" alt+p
  dialog=$(xdotool search --sync --name "^Calendar Test Bed$" | head -n1)
  sleep 1
  import -window "$dialog" "$OUT/dialog.png"
  xdotool key Escape 2>/dev/null || true
'
echo "Saved $out/main-window.png and $out/dialog.png"
