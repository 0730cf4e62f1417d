# Shared by the scripts in tests/install/: failing with a message, a virtual X display of our own,
# and running a program on it as a user would, with keys pressed by xdotool.

fail()
{
    echo "FAILED: $*" >&2
    exit 1
}

. "$(dirname "${BASH_SOURCE[0]}")/../support/display.sh"

# Starts Xvfb (never resetting, like a desktop) on the first free number from SORVEL_TEST_DISPLAY
# or from 90, sets $display and stops it again when the script ends.
start_xvfb()
{
    display=$(free_display 90)
    Xvfb ":$display" -noreset -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        xdpyinfo -display ":$display" >/dev/null 2>&1 && return 0
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb could not start on :$display"
        sleep 0.1
    done
    fail "Xvfb on :$display did not answer"
}

# drive WHAT WANT_STATUS WANT_STDOUT WANT_TITLE KEYS COMMAND...
# Runs COMMAND on the display, waits for its window, checks its title on the display
# (_NET_WM_NAME), presses KEYS in it, and checks the exit status and what it printed.
drive()
{
    local what=$1 want_status=$2 want_out=$3 want_title=$4 keys=$5
    shift 5
    local out
    out=$(mktemp)
    # In the sanitizer build: what Qt's accessibility bridge leaves at exit, named by the slow
    # unwinder, the only one that reaches through Qt's frames to the frame the suppression names.
    local asan=${ASAN_OPTIONS:-} lsan=${LSAN_OPTIONS:-}
    if [ -n "$asan" ]; then
        asan="$asan:fast_unwind_on_malloc=0"
        lsan="${lsan:+$lsan:}suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../support" && pwd)/lsan_a11y.supp"
    fi
    # Started directly (not under timeout), so that $! is the program that owns the window.
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: ASAN_OPTIONS="$asan" LSAN_OPTIONS="$lsan" \
        "$@" >"$out" 2>"$out.err" &
    local pid=$!
    # Away from the test's output, which would otherwise stay open until the sleep ends.
    (sleep 60; kill "$pid" 2>/dev/null) >/dev/null 2>&1 &
    local watchdog=$!
    local window
    window=$(DISPLAY=":$display" timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1) || true
    if [ -z "$window" ]; then
        kill "$pid" 2>/dev/null || true
        cat "$out.err" >&2
        fail "$what: no window came up"
    fi
    local title
    title=$(xprop -display ":$display" -id "$window" -notype _NET_WM_NAME)
    local shown="_NET_WM_NAME = \"$want_title\""
    [ -n "$want_title" ] || shown="_NET_WM_NAME = "  # how xprop shows an empty value
    [ "$title" = "$shown" ] || fail "$what: the title on the display is '$title', not \"$want_title\""
    # Keys go to the window with the input focus, as typed: wait until the dialog has it.
    DISPLAY=":$display" xdotool windowfocus --sync "$window" 2>/dev/null || true
    for _ in $(seq 50); do
        [ "$(DISPLAY=":$display" xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
        sleep 0.1
    done
    sleep 0.3
    # shellcheck disable=SC2086
    DISPLAY=":$display" xdotool key --delay 100 $keys
    local status=0
    wait "$pid" || status=$?
    kill "$watchdog" 2>/dev/null || true
    local got
    got=$(cat "$out")
    [ "$status" = "$want_status" ] || { cat "$out.err" >&2; fail "$what: exit status $status, not $want_status (printed '$got')"; }
    [ "$got" = "$want_out" ] || fail "$what: printed '$got', not '$want_out'"
    rm -f "$out" "$out.err"
    echo "ok: $what"
}
