#!/usr/bin/env bash
# The real clock far from today: the probe runs under faketime and must print the faked date
# and time. Usage: far_dates.sh PROBE
set -uo pipefail
probe=$1
export TZ=UTC
# faketime is preloaded ahead of a sanitizer build's runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
failed=0
check() {  # faketime time, expected output
  local got
  got=$(faketime -f "$1" "$probe") || { echo "FAIL: $1: probe exited with $?"; failed=1; return; }
  if [ "$got" = "$2" ]; then echo "ok: $1 -> $got"; else echo "FAIL: $1: got '$got', expected '$2'"; failed=1; fi
}
check '2262-04-12 12:00:00' '2262-04-12 12:00:00'
check '9999-12-31 23:59:59' '9999-12-31 23:59:59'
check '1600-01-01 00:00:00' '1600-01-01 00:00:00'
check '0001-01-01 00:00:00' '0001-01-01 00:00:00'
check '1677-09-21 00:12:43' '1677-09-21 00:12:43'
# A second before 1970 with a fraction: the clock runs slowly from its start, so the reading
# stays inside the last second of 1969.
check '@1969-12-31 23:59:59 x0.05' '1969-12-31 23:59:59'
check '@1969-07-20 20:17:40 x0.05' '1969-07-20 20:17:40'
# Past the calendar's end the clock reads as its last second (faketime's -f cannot parse a
# five-digit year; the absolute form can).
got=$(faketime '10000-03-01 00:00:00' "$probe") || { echo "FAIL: year 10000: probe exited with $?"; failed=1; }
if [ "${got:-}" = '9999-12-31 23:59:59' ]; then echo "ok: year 10000 -> $got"; else echo "FAIL: year 10000: got '${got:-}'"; failed=1; fi
exit $failed
