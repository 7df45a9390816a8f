# SPDX-License-Identifier: MIT
# Sourced by the checks that drive the real program in an X server: a user's clicks and
# picks, and waits for what each step needs instead of fixed pauses. The callers set
# $window, the calculator's X window, and $pid, the program.

# soon CONDITION [LIMIT]: whether a condition (a shell command) comes true within LIMIT
# seconds (5 unless given): windows appear, get their frames and move at the window
# manager's and the program's pace, slower still under valgrind.
soon() {
    local tries=$((${2:-5} * 10)) tried=0
    until eval "$1"; do
        [ $tried -ge $tries ] && return 1
        sleep 0.1
        tried=$((tried + 1))
    done
}

# stays CONDITION [LIMIT]: whether a condition holds throughout LIMIT seconds (1 unless
# given): a window that must not move, a program that must not end.
stays() {
    local tries=$((${2:-1} * 10)) tried=0
    while [ $tried -lt $tries ]; do
        eval "$1" || return 1
        sleep 0.1
        tried=$((tried + 1))
    done
}

# How many of the program's windows are shown: an open drop-down is one of them.
shown() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

# A left click at a point of the calculator window, in its own pixels.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# pick X Y KEY…: opens the list at X, Y, presses the keys in its drop-down and waits
# until the drop-down has closed again, each within SECONDS_PER_STEP seconds (5 unless
# set).
pick() {
    local x=$1 y=$2 before
    shift 2
    before=$(shown)
    click "$x" "$y"
    soon '[ "$(shown)" -gt "$before" ]' "${SECONDS_PER_STEP:-5}" || return 1
    xdotool key "$@"
    soon '[ "$(shown)" -eq "$before" ]' "${SECONDS_PER_STEP:-5}"
}
