#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures, in a virtual X server, the time from a user's input to the repainted window for
# each interaction the interaction probe drives, the program as it was at a revision against
# the program as it is, in shuffled pairs (BENCH_ROUNDS, 30 by default; BENCH_REPEATS of
# each interaction in each launch, 20 by default), and prints a table of the medians and
# of the ratios within pairs. bench/run.sh runs it last; alone, it builds what it needs:
#
#   BENCH_BEFORE_REV=REVISION bench/interactions.sh
#
# The program as it was is built from that revision's own sources, in a folder of its own
# in the build tree; the sources are taken anew only when the revision is another, so that
# a second run builds nothing more.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth qt6-base-private-dev
cmake --preset default >/dev/null
cmake --build --preset default --target resistor-calculator bench_interaction_probe

before_rev=$(git rev-parse --verify "${BENCH_BEFORE_REV:-main~0}^{commit}")
before=$PWD/build/before
if [ "$(cat "$before/revision" 2>/dev/null)" != "$before_rev" ]; then
    rm -rf "$before"
    mkdir -p "$before/src"
    git archive "$before_rev" | tar -x -C "$before/src"
    echo "$before_rev" >"$before/revision"
fi
(cd "$before/src" && cmake --preset default >/dev/null &&
    cmake --build --preset default --target resistor-calculator)

# The X server on one core and the programs on another, as for the start-up.
pin=()
if [ "$(nproc)" -ge 2 ]; then
    pin=(taskset -c 0)
    export BENCH_PIN="taskset -c 1"
fi
echo "Before: $before_rev"
"${pin[@]}" scripts/virtual-x.sh 1024x768 /usr/bin/python3 bench/measure.py --interactions \
    "$before/src/build/resistor-calculator" "$PWD/build/resistor-calculator" \
    "$PWD/build/bench/libbench_interaction_probe.so"
