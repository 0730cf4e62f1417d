#!/usr/bin/env bash
# desktop_font.sh SIZE_PROBE
# At a 15 pt desktop font, as GTK's settings give it to Qt's gtk3 platform theme, the dialog grows
# from its size at GTK's default font by a factor within 15 % of a Qt calendar dialog's. The
# theme needs a display to read GTK's settings from: an Xvfb of its own, drawn offscreen.
set -uo pipefail
probe=$1
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
if ! ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1; then
    echo "FAIL: Qt's gtk3 platform theme (qt6-gtk-platformtheme) is not installed"
    exit 1
fi

. "$(dirname "$0")/../support/display.sh"
export DISPLAY=:$(free_display 170)
Xvfb "$DISPLAY" -noreset -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$work/default" "$work/large/gtk-3.0" "$work/runtime"
chmod 700 "$work/runtime"
printf '[Settings]\ngtk-font-name=Sans 15\n' >"$work/large/gtk-3.0/settings.ini"
# The size is read from the probe's output, not its status: under the sanitizers the gtk3 theme's
# glib leaves 56 bytes at exit, in Qt's dialog as in ours.
size() { # KIND CONFIG
    XDG_CONFIG_HOME=$work/$2 XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=disabled: \
        QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME=gtk3 "$probe" "$1" 2>/dev/null
}
read -r qw qh < <(size qt default)
read -r Qw Qh < <(size qt large)
read -r ow oh < <(size ours default)
read -r Ow Oh < <(size ours large)
echo "Qt calendar dialog: ${qw}x${qh} -> ${Qw}x${Qh}; ours: ${ow}x${oh} -> ${Ow}x${Oh}"
awk -v qw="$qw" -v qh="$qh" -v Qw="$Qw" -v Qh="$Qh" -v ow="$ow" -v oh="$oh" -v Ow="$Ow" -v Oh="$Oh" 'BEGIN {
    if (!qw || !ow || !Qw || !Ow) { print "FAIL: a dialog gave no size"; exit 1 }
    fw = (Ow / ow) / (Qw / qw); fh = (Oh / oh) / (Qh / qh)
    printf "growth: Qt %.3f x %.3f, ours %.3f x %.3f\n", Qw / qw, Qh / qh, Ow / ow, Oh / oh
    if (Ow / ow < 1.2) { print "FAIL: the dialog did not follow the desktop font"; exit 1 }
    if (fw < 0.85 || fw > 1.15 || fh < 0.85 || fh > 1.15) { print "FAIL: not within 15 % of Qt'\''s growth"; exit 1 }
}'
