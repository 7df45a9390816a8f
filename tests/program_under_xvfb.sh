#!/bin/sh
# Starts the real program in a virtual X server and waits for its window to appear
# under its caption, with the About window not shown.
set -u
program=$1
if [ -z "${XVFB_INNER:-}" ]; then
    XVFB_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
"$program" &
pid=$!
found=""
i=0
while [ $i -lt 100 ]; do
    if xdotool search --onlyvisible --name '^色环电阻计算器$' >/dev/null 2>&1; then
        found=yes
        break
    fi
    sleep 0.1
    i=$((i + 1))
done
about=$(xdotool search --onlyvisible --name '^关于$' 2>/dev/null)
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [ -z "$found" ]; then
    echo "FAIL: no visible window captioned 色环电阻计算器 within 10 s"
    exit 1
fi
if [ -n "$about" ]; then
    echo "FAIL: the About window is visible at start"
    exit 1
fi
echo "PASS: the calculator window appeared under its caption"
