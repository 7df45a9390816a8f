#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds what the benchmark needs and measures, in a virtual X server, the calculator
# against the floor of its look (the same controls given the layout's fonts and colours
# directly) and a bare Qt window: launch to the first window mapped and to its first
# complete paint, and the peak memory then and two seconds after the map, in rounds
# shuffled within each (BENCH_ROUNDS, 30 by default); then the processor time while the
# About credit scrolls (BENCH_SCROLL_SECONDS, 30). Prints a table of medians of the
# ratios within rounds. Then, under a headless weston with XWayland, what asking the
# compositor for its outputs' scales adds to the calculator's start-up on a Wayland
# session, in shuffled pairs against the same start told to use X11. Then, under a headless
# sway at scale 2, which draws windows' frames itself, the calculator's native start against
# the same start without Qt's own frames and with them left to Qt, in shuffled rounds. Last,
# in a virtual X server again (bench/interactions.sh), the time from a user's input to the
# repainted window, the program as it was at a revision (BENCH_BEFORE_REV) against the
# program as it is, in shuffled pairs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool weston xwayland sway
cmake --preset default >/dev/null
cmake --build --preset default --target resistor-calculator bench_floor_window \
    bench_bare_window bench_first_paint_probe
# The X server on one core and the programs on another, where there are two: the rounds
# then vary far less than when both share whichever core is free.
pin=()
if [ "$(nproc)" -ge 2 ]; then
    pin=(taskset -c 0)
    export BENCH_PIN="taskset -c 1"
fi
probe=$PWD/build/bench/libbench_first_paint_probe.so
"${pin[@]}" scripts/virtual-x.sh 1024x768 /usr/bin/python3 bench/measure.py \
    "$PWD/build/resistor-calculator" "$PWD/build/bench/bench_floor_window" \
    "$PWD/build/bench/bench_bare_window" "$probe"

# What the question to a Wayland compositor costs at start-up: on a Wayland session with
# XWayland whose one output does not scale, so that either way the program ends on X11.
runtime=$(mktemp -d)
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime "${pin[@]}" weston --backend=headless-backend.so --xwayland \
    --socket=bench --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" ${sway:-} 2>/dev/null; wait; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    grep -q 'xserver listening on display' "$runtime/weston.log" && break
    sleep 0.1
done
display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=bench DISPLAY=$display XDG_SESSION_TYPE=wayland \
    /usr/bin/python3 bench/measure.py --wayland-probe "$PWD/build/resistor-calculator" "$probe"

# Natively under a compositor that draws windows' frames: sway at scale 2 with XWayland, as
# a desktop runs it. Sway refuses to run as root; there, it and the programs measured run
# as nobody.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown nobody "$runtime"
fi
# Sway tells its Wayland socket and XWayland's display to what it starts.
cat >"$runtime/sway.conf" <<EOF
output HEADLESS-1 resolution 2048x1536 scale 2
xwayland enable
exec printenv WAYLAND_DISPLAY DISPLAY >$runtime/sway-session
EOF
XDG_RUNTIME_DIR=$runtime WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" "${pin[@]}" sway -c "$runtime/sway.conf" >"$runtime/sway.log" 2>&1 &
sway=$!
for _ in $(seq 100); do
    [ -s "$runtime/sway-session" ] && [ "$(wc -l <"$runtime/sway-session")" = 2 ] && break
    sleep 0.1
done
{ read -r socket; read -r sway_display; } <"$runtime/sway-session"
"${as_user[@]}" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" DISPLAY="$sway_display" \
    XDG_SESSION_TYPE=wayland /usr/bin/python3 bench/measure.py --wayland-frames \
    "$PWD/build/resistor-calculator" "$probe"

# From a user's input to the repainted window, the program as it was against the program
# as it is; with the compositors gone, which would otherwise share the X server's core.
kill "$compositor" "$sway" 2>/dev/null || true
wait || true
bench/interactions.sh
