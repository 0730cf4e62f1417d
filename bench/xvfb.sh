# Sourced by the bench scripts: starts a virtual X display that never resets (-noreset, as a
# desktop whose window manager stays connected) and keeps it until the script ends. The display
# is $XVFB_DISPLAY when set (e.g. 94), else the first free one. No TCP port, no D-Bus session.
xvfb_log=$(mktemp)
if [ -n "${XVFB_DISPLAY:-}" ]; then
  Xvfb ":$XVFB_DISPLAY" -noreset -nolisten tcp -screen 0 1024x768x24 2>"$xvfb_log" &
  xvfb_pid=$!
  export DISPLAY=":$XVFB_DISPLAY"
else
  exec {xvfb_fd}<> <(:)
  Xvfb -displayfd "$xvfb_fd" -noreset -nolisten tcp -screen 0 1024x768x24 2>"$xvfb_log" &
  xvfb_pid=$!
  read -r -t 10 -u "$xvfb_fd" xvfb_number || { cat "$xvfb_log" >&2; exit 1; }
  export DISPLAY=":$xvfb_number"
fi
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -f "$xvfb_log"' EXIT
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$xvfb_log" >&2; exit 1; }
  sleep 0.05
done
export DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1 GDK_BACKEND=x11 QT_QPA_PLATFORM=xcb
