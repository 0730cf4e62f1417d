#!/usr/bin/env bash
# on_bus.sh TEST_BINARY: runs the binary on a display of its own with the desktop accessibility
# bus and its registry up, as a screen reader's desktop has them, so that Qt's accessibility is
# active. Run inside dbus-run-session; skipped (77) where Xvfb or at-spi2-core is missing.
set -uo pipefail
libexec=/usr/libexec
for program in Xvfb "$libexec/at-spi-bus-launcher" "$libexec/at-spi2-registryd"; do
    command -v "$program" >/dev/null || { echo "skipped: $program is missing"; exit 77; }
done
pids=()
trap 'kill "${pids[@]}" 2>/dev/null' EXIT
exec {fd}<> <(:)
. "$(dirname "$0")/../../support/display.sh"
at=$(free_display)
Xvfb ${at:+":$at"} -displayfd "$fd" -noreset -nolisten tcp -screen 0 800x600x24 2>/dev/null &
pids+=($!)
read -r -t 10 -u "$fd" number || { echo "Xvfb named no display"; exit 1; }
"$libexec/at-spi-bus-launcher" --launch-immediately &
pids+=($!)
"$libexec/at-spi2-registryd" &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.05
done
DISPLAY=":$number" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1"
