#!/bin/sh
# SPDX-License-Identifier: MIT
# The real program under valgrind's memcheck in a virtual X server, used as a person
# would: three choices, compute, About, a few ticks, a click on the background, Close.
# Fails on any invalid read or write and on any definite leak not suppressed as the
# system libraries' own.
set -u
program=$1
suppressions=$(dirname "$0")/sanitizers/valgrind.supp
if [ -z "${XVFB_INNER:-}" ]; then
    XVFB_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
log=$(mktemp)
valgrind --tool=memcheck --error-exitcode=3 --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --child-silent-after-fork=yes --suppressions="$suppressions" --num-callers=30 \
    --log-file="$log" "$program" &
pid=$!

window=$(timeout 120 xdotool search --sync --onlyvisible --name '^色环电阻计算器$' | head -n 1)
if [ -z "$window" ]; then
    echo "FAIL: the window did not appear under valgrind"
    kill "$pid"; cat "$log"; exit 1
fi
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "${3:-1}"; }
sleep 2
for left in 276 412 540; do   # each list: open, take the next item, close
    click "$left" 150 2
    xdotool key Down Return
    sleep 1
done
click 290 460      # compute
click 420 460 3    # About; the credit scrolls meanwhile
click 240 80       # the bare background dismisses it
click 550 460      # Close

i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 120 ]; do sleep 0.5; i=$((i + 1)); done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end after Close"
    kill "$pid"; cat "$log"; exit 1
fi
wait "$pid"
code=$?
grep -E 'ERROR SUMMARY|definitely lost' "$log"
if [ "$code" -ne 0 ]; then
    echo "FAIL: memcheck exit code $code"
    cat "$log"
    exit 1
fi
echo "PASS: no invalid access, no definite leak"
