# Sourced by the test scripts that start an X display of their own.
# free_display [FROM]: the first X display number that no server holds, counted from
# SORVEL_TEST_DISPLAY (":93" or "93") where it is set, else from FROM. Prints nothing when neither
# is given, for a caller that then lets Xvfb choose (-displayfd).
free_display()
{
    local n=${SORVEL_TEST_DISPLAY:-${1:-}}
    n=${n#:}
    [ -n "$n" ] || return 0
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    echo "$n"
}
