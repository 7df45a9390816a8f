#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts the real program in a virtual X server, bare or under a window manager (the
# second argument, such as openbox), and uses it as a person would. Everywhere: its
# window appears under its caption with the About window hidden, the messages for a typed
# value three bands cannot show (several lines, the program's first box) and for two black
# leading bands stand in the middle of the screen, frame and all, and Close ends the
# program with status 0. Under a window manager also: both windows' frames stand at their
# stored places, the main window carries its icon, the About window comes to the front
# with the focus, closing it through the window manager only hides it, and closing the
# main window that way ends the program.
set -u
program=$1
manager=${2:-}
if [ -z "${XVFB_INNER:-}" ]; then
    XVFB_INNER=1 exec "$(dirname "$0")/../scripts/virtual-x.sh" 1024x768 "$0" "$@"
fi
. "$(dirname "$0")/x_helpers.sh"
fail() {
    echo "FAIL${manager:+ under $manager}: $*"
    kill "$pid" 2>/dev/null
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    exit 1
}
if [ -n "$manager" ]; then
    "$manager" >/dev/null 2>&1 &
    wm=$!
    # The manager is up once it names itself on the root window.
    soon "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'"
fi
"$program" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^色环电阻计算器$' | head -n 1)
[ -n "$window" ] || fail "no visible window captioned 色环电阻计算器"
[ -z "$(xdotool search --onlyvisible --name '^关于$')" ] || fail "the About window is visible at start"

# The frame of a window as "left top width height": its client area as X knows it, grown
# by the frame extents its window manager reports (none without one).
frame() {
    info=$(xwininfo -id "$1")
    x=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
    y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(echo "$info" | awk '/Width:/ {print $2}')
    h=$(echo "$info" | awk '/Height:/ {print $2}')
    set -- $(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,) 0 0 0 0
    echo "$((x - $1)) $((y - $3)) $((w + $1 + $2)) $((h + $3 + $4))"
}
frame_at() { # the frame of window $1 stands at $2, $3
    set -- "$1" "$2" "$3" $(frame "$1")
    [ "$4" -eq "$2" ] && [ "$5" -eq "$3" ]
}
at() {
    soon "frame_at $1 $2 $3" || fail "a frame stands at $(frame "$1" | cut -d' ' -f1-2), not $2, $3"
}
centred() { # the frame of window $1 is centred on the 1024 x 768 screen within 2 px
    set -- $(frame "$1")
    off_x=$(($1 + $3 / 2 - 512))
    off_y=$(($2 + $4 / 2 - 384))
    [ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ]
}

if [ -n "$manager" ]; then
    at "$window" 98 7
    # The icon comes a moment after the first paint; the window manager shows it.
    has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (16 x 16)'; }
    soon has_icon || fail "the window has no 16 px icon for the window manager"
    click 428 460 # About
    about=$(timeout 10 xdotool search --sync --onlyvisible --name '^关于$' | head -n 1)
    [ -n "$about" ] || fail "the About button showed no About window"
    at "$about" 288 196
    active() { [ "$(($(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')))" -eq "$about" ]; }
    soon active || fail "the About window is not the active window"
    in_front() {
        [ "$(($(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/.*, //')))" -eq "$about" ]
    }
    soon in_front || fail "the About window is not in front"
    wmctrl -i -c "$about" # as its title bar's close button does
    soon '[ -z "$(xdotool search --onlyvisible --name "^关于$")" ]' ||
        fail "the About window is still shown"
    # A program that wrongly ended would have done so by now.
    stays 'kill -0 "$pid" 2>/dev/null' || fail "closing the About window ended the program"
fi

# A message box captioned 电阻计算器 is up; it must come to stand in the middle, frame
# and all, once it is framed and has laid out its text, stay there, and go with Return.
message_centred() {
    box=$(timeout 10 xdotool search --sync --onlyvisible --name '^电阻计算器$' | head -n 1)
    [ -n "$box" ] || fail "no message box captioned 电阻计算器 for $1"
    soon 'centred "$box"' ||
        fail "the message box for $1 is centred $off_x, $off_y px away from the screen's centre"
    stays 'centred "$box"' ||
        fail "the message box for $1 moved $off_x, $off_y px away from the screen's centre"
    xdotool key Return
    soon '[ -z "$(xdotool search --onlyvisible --name "^电阻计算器$")" ]' ||
        fail "Return did not dismiss the message box for $1"
}

# A typed value three bands cannot show: the program's first message box, of several lines.
click 436 296
xdotool type --delay 100 103
xdotool key Return
message_centred "the value 103"

# Black, black, brown, then compute.
pick 276 150 End Return || fail "the first list did not open and close"
pick 412 150 End Return || fail "the second list did not open and close"
pick 540 150 Home Return || fail "the third list did not open and close"
click 300 460
message_centred "two black leading bands"

if [ -n "$manager" ]; then
    wmctrl -i -c "$window" # closing the main window through the window manager
else
    click 556 460 # Close
fi
soon '! kill -0 "$pid" 2>/dev/null' || fail "the program did not end when its window closed"
wait "$pid" || fail "the program ended with an error"
[ -n "${wm:-}" ] && kill "$wm"
echo "PASS: the real program in a real X server${manager:+ under $manager}"
