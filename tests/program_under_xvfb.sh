#!/bin/sh
# Starts the real program in a virtual X server, with no window manager: its window
# appears under its caption with the About window hidden, the message for two black
# leading bands stands in the middle of the screen, and Close ends the program.
set -u
program=$1
if [ -z "${XVFB_INNER:-}" ]; then
    XVFB_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null
    exit 1
}
"$program" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^色环电阻计算器$' | head -n 1)
[ -n "$window" ] || fail "no visible window captioned 色环电阻计算器"
[ -z "$(xdotool search --onlyvisible --name '^关于$')" ] || fail "the About window is visible at start"
sleep 0.5

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.5; }
# Black, black, brown, then compute.
for pick in "276 End" "412 End" "540 Home"; do
    set -- $pick
    click "$1" 150
    xdotool key "$2" Return
    sleep 0.3
done
click 300 460

box=$(timeout 10 xdotool search --sync --onlyvisible --name '^电阻计算器$' | head -n 1)
[ -n "$box" ] || fail "no message box captioned 电阻计算器"
eval "$(xdotool getwindowgeometry --shell "$box")"
centre_x=$((X + WIDTH / 2))
centre_y=$((Y + HEIGHT / 2))
off=$(( (centre_x - 512) * (centre_x - 512) + (centre_y - 384) * (centre_y - 384) ))
[ "$off" -le 64 ] || fail "the message box is centred at $centre_x, $centre_y, not 512, 384"
xdotool key Return
sleep 0.5

click 556 460   # Close
i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on Close"
wait "$pid" || fail "the program ended with an error"
echo "PASS: window, centred message box and Close in a real X server"
