#!/bin/sh
# SPDX-License-Identifier: MIT
# The real program started as a Wayland desktop starts it (WAYLAND_DISPLAY, DISPLAY for
# XWayland, XDG_SESSION_TYPE=wayland, no QT_QPA_PLATFORM), under a headless weston with
# XWayland on: with the output at scale 2 it runs natively, its window drawn in buffers
# of twice the pixels; at scale 1 it runs through X11, where its windows stand at their
# places, and so it does when the compositor it is told of takes the connection and never
# answers. What it does is read from its Wayland protocol log and from the X server.
set -u
program=$1
here=$(dirname "$0")
. "$here/x_helpers.sh"
runtime=$(mktemp -d)
chmod 700 "$runtime"
# Where XWayland's socket goes; a fresh system may not have made it yet.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL at scale $scale: $*"
    failures=$((failures + 1))
}

# An X display's socket that was not there before weston started.
new_x_socket() {
    ls /tmp/.X11-unix 2>/dev/null | grep -x 'X[0-9]*' | grep -v -x -F -f "$runtime/sockets-before" |
        head -n 1
}

# start_at SCALE: weston on a socket of its own, and the program as a desktop starts it.
start_at() {
    scale=$1
    socket=wayland-test-$scale
    log=$runtime/weston-$scale.log
    # XWayland's display is the X socket that weston adds (it starts the server itself
    # only when a client first connects).
    ls /tmp/.X11-unix >"$runtime/sockets-before" 2>/dev/null
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --scale="$scale" \
        --width=1024 --height=768 --xwayland --socket="$socket" --idle-time=0 >"$log" 2>&1 &
    compositor=$!
    if ! soon "[ -S '$runtime/$socket' ] && [ -n \"\$(new_x_socket)\" ]" 20; then
        cat "$log"
        fail "weston did not start with XWayland"
        return 1
    fi
    display=:$(new_x_socket | sed 's/^X//')
    trace=$runtime/program-$scale.log
    env -i PATH="$PATH" HOME="${HOME:-/root}" LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" \
        XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" DISPLAY="$display" WAYLAND_DEBUG=1 \
        "$program" 2>"$trace" &
    app=$!
}

stop() {
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    kill "$compositor" 2>/dev/null
    wait "$compositor" 2>/dev/null
    app= compositor=
}

# The protocol log names an object interface@id, or interface#id from libwayland 1.22 on.
titled_natively() { grep -q -E 'xdg_toplevel[@#][0-9]+\.set_title\("色环电阻计算器"\)' "$trace"; }
on_x() { [ -n "$(DISPLAY=$display xdotool search --name '^色环电阻计算器$' 2>/dev/null)" ]; }

if start_at 2; then
    soon titled_natively 20 || fail "no native window titled 色环电阻计算器"
    # Drawn at twice the pixels: a buffer scale of 2, or, where the compositor offers
    # fractional scales, a preferred scale of 240/120.
    grep -q -E 'wl_surface[@#][0-9]+\.set_buffer_scale\(2\)|preferred_scale\(240\)' "$trace" ||
        fail "the window's buffers are not drawn at scale 2"
    on_x && fail "the program runs through X11"
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    if [ "$failures" -gt 0 ]; then
        echo "-- what the program said and asked of the compositor:"
        grep -v -E '^\[' "$trace" | tail -n 10
        grep -E 'set_title|buffer_scale|preferred_scale|wl_output' "$trace" | head -n 10
    fi
    stop
fi

if start_at 1; then
    soon on_x 20 || fail "no window titled 色环电阻计算器 on XWayland's display $display"
    titled_natively && fail "the program runs natively"
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null

    # A compositor that takes the connection and never answers: the program gives up on
    # it and starts through X11 all the same.
    scale=silent
    python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen()
clients = []
while True:
    clients.append(server.accept()[0])
' "$runtime/silent" &
    silent=$!
    soon "[ -S '$runtime/silent' ]" 5 || fail "the silent compositor did not start"
    env -i PATH="$PATH" HOME="${HOME:-/root}" LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" \
        XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=silent DISPLAY="$display" "$program" 2>/dev/null &
    app=$!
    soon on_x 10 || fail "no window on XWayland's display $display past a silent compositor"
    kill "$silent" 2>/dev/null
    stop
fi

[ "$failures" -eq 0 ] &&
    echo "PASS: natively at scale 2, through X11 at scale 1 and past a silent compositor"
[ "$failures" -eq 0 ]
