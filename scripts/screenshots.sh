#!/usr/bin/env bash
# Starts the real test bed on a virtual display, opens the dialog with its access key, and saves
# docs/main-window.png and docs/dialog.png. Also the way to see the program without a display.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-screenshots.txt
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target trycal sorvel-pick
out=${1:-$top/docs}
mkdir -p "$out"
export TRYCAL="$build/app/trycal" PICK="$build/app/sorvel-pick" OUT="$out"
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
  # The same dialog in three languages, from sorvel-pick, which follows the locale it is given.
  for locale in de_DE ja_JP ar_EG; do
    QT_QPA_PLATFORM=xcb "$PICK" --look=designed --locale=$locale --day=23 --month=5 --year=1992 >/dev/null & pid=$!
    window=$(xdotool search --sync --onlyvisible --pid $pid | head -n1)
    sleep 1
    import -window "$window" "$OUT/dialog-${locale%_*}.png"
    kill $pid
  done
  # sorvel-pick in its two looks.
  for look in designed desktop; do
    QT_QPA_PLATFORM=xcb "$PICK" --look=$look --day=23 --month=5 --year=1992 >/dev/null & pid=$!
    window=$(xdotool search --sync --onlyvisible --pid $pid | head -n1)
    sleep 1
    import -window "$window" "$OUT/look-$look.png"
    kill $pid
  done
'
echo "Saved $out/main-window.png, $out/dialog.png, $out/dialog-{de,ja,ar}.png and $out/look-{designed,desktop}.png"
