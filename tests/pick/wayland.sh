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
trap 'kill "$sway_pid" 2>/dev/null; wait "$sway_pid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -S "$runtime/wayland-1" ] && break; sleep 0.1; done
[ -S "$runtime/wayland-1" ] || { cat "$work/sway.log"; echo "FAIL: sway did not start"; exit 1; }
socket=$(ls "$runtime"/sway-ipc.*.sock)
failed=0

# case WHAT KEYS WANT_STATUS WANT_OUTPUT
case_() {
    run WAYLAND_DISPLAY=wayland-1 DBUS_SESSION_BUS_ADDRESS=disabled: timeout 40 "$pick" --title="Wayland $1" \
        --day=23 --month=5 --year=1992 --date-format=%F >"$work/out" 2>"$work/err" &
    local pid=$!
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
    [ "$up" = 1 ] || { echo "FAIL: $1: no focused window"; failed=1; kill "$pid"; wait "$pid"; return; }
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
    if [ "$status" = "$3" ] && [ "$(cat "$work/out")" = "$4" ] && [ ! -s "$work/err" ]; then
        echo "ok: $1: status $status, printed '$4'"
    else
        echo "FAIL: $1: status $status (want $3), printed '$(cat "$work/out")' (want '$4'), said '$(cat "$work/err")'; wtype said '$(cat "$work/wtype" 2>/dev/null)'"
        failed=1
    fi
}
# The first window after sway starts has once, in a full run of the suite, been given no key in
# 40 s while the later ones got theirs at once: a first dialog takes keys until it ends, and only
# says what happened. On a failure below, sway's log says what it saw.
case_ "warm-up" "-k Return" 0 1992-05-23
[ "$failed" = 0 ] || echo "  (not counted: the warm-up only shows what the first window got)"
failed=0
case_ "accept the day before" "-k Left -k Return" 0 1992-05-22
case_ "cancel" "-k Escape" 1 ""
case_ "a month step" "-k Next -k Return" 0 1992-06-23
[ "$failed" = 0 ] || { echo "sway's log:"; tail -n 40 "$work/sway.log"; }
exit $failed
