#!/usr/bin/env bash
# wayland.sh SORVEL_PICK
# The real sorvel-pick on native Wayland: a headless sway as the compositor (it refuses to run as
# root, so the test runs it and the program as a user of its own), keys typed with wtype into the
# focused window; accept, cancel and a step. Exit 77 (skipped) when a tool is missing, except
# under SORVEL_CI=1, where that fails.
set -uo pipefail
pick=$1
missing=()
for tool in sway wtype swaymsg runuser; do command -v "$tool" >/dev/null || missing+=("$tool"); done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 || missing+=("qt6-wayland")
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: missing ${missing[*]} (scripts/packages.txt lists them)"
    [ "${SORVEL_CI:-}" = 1 ] && exit 1
    exit 77
fi
work=$(mktemp -d)
chmod 755 "$work"
as=()
if [ "$(id -u)" = 0 ]; then
    user=sorvel-wayland-test
    id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user" || exit 1
    as=(runuser -u "$user" --)
    owner=$user
else
    owner=$(id -un)
fi
runtime=$work/runtime
mkdir -m 700 "$runtime" && chown "$owner" "$runtime"
printf 'output HEADLESS-1 resolution 1024x768\n' >"$work/sway.conf"
chmod 644 "$work/sway.conf"
# In the sanitizer build the program keeps its options, without leak detection: Qt's Wayland
# plugin leaves libwayland-client's queues and a plugin unloaded before the report at exit.
sanitizer=()
[ -n "${ASAN_OPTIONS:-}" ] && sanitizer=(ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0")
[ -n "${UBSAN_OPTIONS:-}" ] && sanitizer+=(UBSAN_OPTIONS="$UBSAN_OPTIONS")
run() { "${as[@]}" env -i PATH="$PATH" XDG_RUNTIME_DIR="$runtime" HOME="$work" "${sanitizer[@]}" "$@"; }
run WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.conf" \
    >"$work/sway.log" 2>&1 &
sway_pid=$!
# $! is the shell that runs runuser and its command: each is ended with all it started.
kill_tree() { local child; for child in $(pgrep -P "$1"); do kill_tree "$child"; done; kill "$1" 2>/dev/null; }
keyboard_pid=
stop() {
    [ -n "$keyboard_pid" ] && kill_tree "$keyboard_pid"
    kill_tree "$sway_pid"
    wait 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
for _ in $(seq 100); do [ -S "$runtime/wayland-1" ] && break; sleep 0.1; done
[ -S "$runtime/wayland-1" ] || { cat "$work/sway.log"; echo "FAIL: sway did not start"; exit 1; }
socket=$(ls "$runtime"/sway-ipc.*.sock)
failed=0
# A keyboard stays plugged in, as on a desktop: a wtype that presses F13 and then waits. Without
# it the seat has a keyboard only while each wtype below runs, and every window sees it come and go.
run WAYLAND_DISPLAY=wayland-1 wtype -k F13 -s 3600000 -k F13 2>/dev/null &
keyboard_pid=$!
for _ in $(seq 50); do
    run SWAYSOCK="$socket" swaymsg -t get_seats 2>/dev/null | grep -q '"capabilities": [1-9]' && break
    sleep 0.1
done

# attempt WHAT KEYS WANT_STATUS WANT_OUTPUT: one run of the program; sets $verdict to ok, nokey
# (it ran until killed and got no key that ended it) or bad, and $said to what happened.
attempt() {
    run WAYLAND_DISPLAY=wayland-1 DBUS_SESSION_BUS_ADDRESS=disabled: timeout 40 "$pick" --title="Wayland $1" \
        --day=23 --month=5 --year=1992 --date-format=%F >"$work/out" 2>"$work/err" &
    local pid=$!
    : >"$work/wtype"
    # Keys go to the focused window: wait until sway has given it the focus.
    local up=0
    for _ in $(seq 100); do
        if run SWAYSOCK="$socket" swaymsg -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def focused(n):
    return (n.get("name") == sys.argv[1] and n.get("focused")) or any(focused(c) for c in n.get("nodes", []) + n.get("floating_nodes", []))
sys.exit(0 if focused(json.load(sys.stdin)) else 1)' "Wayland $1"; then up=1; break; fi
        sleep 0.1
    done
    if [ "$up" = 0 ]; then
        kill "$pid"
        wait "$pid"
        verdict=bad said="no focused window"
        return
    fi
    # The keyboard focus reaches the window a moment after sway marks it focused, and the
    # compositor may drop the first key wtype sends as it takes wtype's keymap: a lone Ctrl goes
    # first, which the dialog ignores, and keys that found no window are sent again, up to four
    # times (a loaded machine may take seconds to hand the focus over).
    sleep 1
    local tries=0
    while kill -0 "$pid" 2>/dev/null && [ $tries -lt 4 ]; do
        # shellcheck disable=SC2086
        run WAYLAND_DISPLAY=wayland-1 wtype -s 300 -k Control_L $2 2>>"$work/wtype"
        tries=$((tries + 1))
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    done
    wait "$pid"
    local status=$?
    said="status $status (want $3), printed '$(cat "$work/out")' (want '$4'), said '$(cat "$work/err")'; wtype said '$(cat "$work/wtype")'"
    if [ "$status" = "$3" ] && [ "$(cat "$work/out")" = "$4" ] && [ ! -s "$work/err" ]; then
        verdict=ok said="status $status, printed '$4'"
    elif [ "$status" = 124 ] && [ ! -s "$work/out" ] && [ ! -s "$work/err" ]; then
        verdict=nokey
    else
        verdict=bad
    fi
}

# case_ WHAT KEYS WANT_STATUS WANT_OUTPUT. In full runs of the suite on the CI machine, one window
# in a few has been shown focused and then got none of the keys sent to it in 40 s, while the
# windows before and after it got theirs at once; it never happened here in runs alone or beside
# a loaded suite. A window that got no key at all is started once more, and says so; any other
# wrong ending fails at once.
case_() {
    attempt "$@"
    if [ "$verdict" = nokey ]; then
        echo "note: $1: no key reached the window in 40 s ($said); sway's seats:"
        run SWAYSOCK="$socket" swaymsg -t get_seats 2>&1 | head -n 20
        echo "note: $1: once more"
        attempt "$@"
    fi
    if [ "$verdict" = ok ]; then
        echo "ok: $1: $said"
    else
        echo "FAIL: $1: $said"
        failed=1
    fi
}
case_ "accept the day before" "-k Left -k Return" 0 1992-05-22
case_ "cancel" "-k Escape" 1 ""
case_ "a month step" "-k Next -k Return" 0 1992-06-23
[ "$failed" = 0 ] || { echo "sway's log:"; tail -n 40 "$work/sway.log"; }
exit $failed
