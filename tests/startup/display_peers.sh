#!/usr/bin/env bash
# display_peers.sh TRYCAL SORVEL_PICK
# Start-up against displays and buses a desktop may hand the programs: it never waits on a peer
# that takes the connection and never answers, an X server (the programs say so in one line and
# end with status 2) or a session bus (the window comes up without accessibility and says why
# in one line; both silent
# peers are sockets of our own); a display of 8-bit colour, on which Qt draws nothing, is refused
# in one line with status 2, and one of 16-bit colour shows the window; a display lost under an
# open window ends the program with a status of its own, 3.
set -uo pipefail
trycal=$1 pick=$2
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

silent_socket()  # PATH: a server that accepts every connection and never writes
{
    /usr/bin/python3 -c '
import os, socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1]); s.listen(16); held = []
while True: held.append(s.accept()[0])' "$1" &
    pids+=($!)
    for _ in $(seq 50); do [ -S "$1" ] && return; sleep 0.1; done
    fail "the silent server at $1 did not start"
}

. "$(dirname "$0")/../support/display.sh"

# An X server that never answers: one line, status 2, nothing on standard output, and soon
# (the wait is bounded at two seconds; the limit here only catches a hang).
mkdir -p /tmp/.X11-unix
silent=$(free_display 140)
silent_socket "/tmp/.X11-unix/X$silent"
for program in "$trycal" "$pick"; do
    name=$(basename "$program")
    timeout 15 env DISPLAY=":$silent" QT_QPA_PLATFORM=xcb "$program" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 2 ] || fail "$name on a silent X server: status $status, not 2"
    [ -s "$work/out" ] && fail "$name on a silent X server printed '$(cat "$work/out")'"
    [ "$(wc -l <"$work/err")" = 1 ] && grep -q "does not answer" "$work/err" \
        || fail "$name on a silent X server said '$(cat "$work/err")'"
    [ "$failed" = 0 ] && echo "ok: $name on a silent X server: $(cat "$work/err")"
done
rm -f "/tmp/.X11-unix/X$silent"

xvfb()  # DEPTH FROM: starts Xvfb at that colour depth; sets $xvfb_display and $xvfb_pid
{
    xvfb_display=$(free_display "$2")
    Xvfb ":$xvfb_display" -noreset -nolisten tcp -screen 0 1024x768x"$1" >/dev/null 2>&1 &
    xvfb_pid=$!
    pids+=("$xvfb_pid")
    for _ in $(seq 100); do xdpyinfo -display ":$xvfb_display" >/dev/null 2>&1 && return; sleep 0.1; done
    fail "Xvfb at depth $1 did not answer"
}

window_comes_up()  # WHAT DISPLAY BUS PROGRAM
{
    local name
    name=$(basename "$4")
    DISPLAY=":$2" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="$3" "$4" >/dev/null 2>"$work/err" &
    local pid=$!
    if DISPLAY=":$2" timeout 15 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1; then
        echo "ok: $name shows its window $1"
    else
        fail "$name showed no window $1 within 15 s: $(cat "$work/err")"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# A session bus that never answers: the window still comes up.
xvfb 24 150
display=$xvfb_display
silent_socket "$work/bus"
for program in "$trycal" "$pick"; do
    window_comes_up "under a silent session bus" "$display" "unix:path=$work/bus" "$program"
    grep -q "^$(basename "$program"): the session bus did not answer within 2 s; going on without it and without accessibility$" "$work/err" \
        || fail "$(basename "$program") under a silent session bus did not say why it has no accessibility: $(cat "$work/err")"
done

# Colour depths.
xvfb 8 160
shallow=$xvfb_display
for program in "$trycal" "$pick"; do
    name=$(basename "$program")
    timeout 15 env DISPLAY=":$shallow" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$program" \
        >"$work/out" 2>"$work/err"
    status=$?
    if [ "$status" = 2 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q "8-bit colour" "$work/err"; then
        echo "ok: $name on 8-bit colour: $(cat "$work/err")"
    else
        fail "$name on 8-bit colour: status $status, said '$(cat "$work/err")'"
    fi
done
xvfb 16 170
medium=$xvfb_display
window_comes_up "on 16-bit colour" "$medium" disabled: "$trycal"
# The display lost under an open window: a status of its own (3), nothing on standard output.
for program in "$trycal" "$pick"; do
    name=$(basename "$program")
    xvfb 24 180
    lost=$xvfb_display
    DISPLAY=":$lost" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$program" >"$work/out" 2>"$work/err" &
    pid=$!
    DISPLAY=":$lost" timeout 15 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1 \
        || fail "$name showed no window before the display was lost"
    kill -KILL "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null
    timeout 15 tail --pid="$pid" -f /dev/null
    wait "$pid"
    status=$?
    rm -f "/tmp/.X$lost-lock" "/tmp/.X11-unix/X$lost"
    # sorvel-pick says that line alone, none of Qt's before it.
    said=$(grep -c . "$work/err")
    [ "$program" = "$pick" ] || said=1
    if [ "$status" = 3 ] && [ ! -s "$work/out" ] && grep -q "display ':$lost' was lost" "$work/err" && [ "$said" = 1 ]; then
        echo "ok: $name with its display lost: status 3"
    else
        fail "$name with its display lost: status $status, printed '$(cat "$work/out")', said '$(cat "$work/err")'"
    fi
done
exit $failed
