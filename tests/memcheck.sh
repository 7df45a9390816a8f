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
    XVFB_INNER=1 exec "$(dirname "$0")/../scripts/virtual-x.sh" 1024x768 "$0" "$@"
fi
. "$(dirname "$0")/x_helpers.sh"
log=$(mktemp)
valgrind --tool=memcheck --error-exitcode=3 --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --child-silent-after-fork=yes --suppressions="$suppressions" --num-callers=30 \
    --log-file="$log" "$program" &
pid=$!

fail() {
    echo "FAIL: $*"
    kill "$pid"; cat "$log"; exit 1
}
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^色环电阻计算器$' | head -n 1)
[ -n "$window" ] || fail "the window did not appear under valgrind"
# Everything takes many times longer under valgrind.
SECONDS_PER_STEP=60
for left in 276 412 540; do # each list: open, take the next item, close
    pick "$left" 150 Down Return || fail "the list at $left did not open and close"
done
click 290 460 # compute
click 420 460 # About
about=$(timeout 60 xdotool search --sync --onlyvisible --name '^关于$' | head -n 1)
[ -n "$about" ] || fail "the About button showed no About window"
sleep 2 # the credit scrolls meanwhile
click 240 80 # the bare background dismisses it
soon '[ -z "$(xdotool search --onlyvisible --name "^关于$")" ]' 60 ||
    fail "a click on the background left the About window shown"
click 550 460 # Close

soon '! kill -0 "$pid" 2>/dev/null' 60 || fail "the program did not end after Close"
wait "$pid"
code=$?
grep -E 'ERROR SUMMARY|definitely lost' "$log"
if [ "$code" -ne 0 ]; then
    echo "FAIL: memcheck exit code $code"
    cat "$log"
    exit 1
fi
echo "PASS: no invalid access, no definite leak"
