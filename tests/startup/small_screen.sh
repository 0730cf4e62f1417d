#!/usr/bin/env bash
# small_screen.sh SORVEL_PICK
# On a screen smaller than the dialog (320 x 200), with no window manager and under openbox: the
# window and its frame lie on the screen, and the OK and Cancel buttons are where a person sees
# them. A click on the green check mark accepts (status 0, the date printed), one on the red
# cross cancels (status 1).
set -uo pipefail
pick=$1
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed"; exit 1; }

. "$(dirname "$0")/../support/display.sh"
export DISPLAY=:$(free_display 190)
Xvfb "$DISPLAY" -noreset -nolisten tcp -screen 0 320x200x24 >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The middle of the screen's pixels of one colour (RRGGBB), as "X Y", or nothing.
find_colour()
{
    /usr/bin/python3 - "$1" <<'EOF'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
display = x11.XOpenDisplay(None)
image = x11.XGetImage(display, x11.XDefaultRootWindow(display), 0, 0, 320, 200, 0xFFFFFFFF, 2)  # ZPixmap
want = int(sys.argv[1], 16)
found = [(x, y) for y in range(200) for x in range(320) if x11.XGetPixel(image, x, y) & 0xFFFFFF == want]
if found:
    print(sum(x for x, _ in found) // len(found), sum(y for _, y in found) // len(found))
EOF
}

# The window's outer rectangle, its frame included, as "X Y WIDTH HEIGHT".
outer_geometry()
{
    local info extents left=0 right=0 top=0 bottom=0
    info=$(xwininfo -id "$1")
    field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] && IFS=, read -r left right top bottom <<<"$extents"
    echo "$(($(field "Absolute upper-left X") - left)) $(($(field "Absolute upper-left Y") - top))" \
        "$(($(field Width) + left + right)) $(($(field Height) + top + bottom))"
}

# WHERE COLOUR BUTTON STATUS: opens the dialog, checks it lies on the screen, clicks the button
# found by its glyph's colour (the designed look's pictures) and checks the status.
click_glyph()
{
    "$pick" --look=designed --title=Due --text="Pick the day the work is due" --day=23 --month=5 --year=1992 --date-format=%F \
        >"$work/out" 2>"$work/err" &
    local pid=$! window at x y w h status
    window=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [ -n "$window" ] || { fail "$1: no window: $(cat "$work/err")"; kill "$pid"; wait "$pid"; return; }
    sleep 1  # mapped, placed by the window manager and drawn
    read -r x y w h <<<"$(outer_geometry "$window")"
    if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 320 ] && [ $((y + h)) -le 200 ]; then
        echo "ok: $1: the window lies on the screen: $w x $h at $x, $y"
    else
        fail "$1: the window ($w x $h at $x, $y, its frame included) leaves the 320 x 200 screen"
    fi
    at=$(find_colour "$2")
    if [ -z "$at" ]; then
        fail "$1: the $3 button's glyph is nowhere on the screen"
        kill "$pid"
    else
        # shellcheck disable=SC2086
        xdotool mousemove $at click 1
    fi
    timeout 10 tail --pid="$pid" -f /dev/null
    wait "$pid"
    status=$?
    if [ "$status" = "$4" ]; then
        echo "ok: $1: a click on $3 at $at: status $status, printed '$(cat "$work/out")'"
    else
        fail "$1: a click on $3 at ${at:-nowhere}: status $status, not $4: $(cat "$work/err")"
    fi
    [ "$4" = 0 ] && [ "$(cat "$work/out")" != 1992-05-23 ] && fail "$1: OK printed '$(cat "$work/out")'"
}

export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
click_glyph "no window manager" 00FF00 OK 0
click_glyph "no window manager" 800000 Cancel 1
HOME=$work openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
click_glyph "openbox" 00FF00 OK 0
click_glyph "openbox" 800000 Cancel 1
exit $failed
