#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures, in a virtual X server, the time from a user's input to the repaint that shows its
# result for each interaction the interaction probe drives, the program as it was at one
# revision against the program as it is (or as it was at another), in shuffled pairs
# (BENCH_ROUNDS, 30 by default; BENCH_REPEATS of each interaction in each launch, 20 by
# default), and prints a table of the medians and of the ratios within pairs. bench/run.sh
# runs it last; alone, it builds what it needs:
#
#   BENCH_BEFORE_REV=REVISION [BENCH_AFTER_REV=REVISION] bench/interactions.sh [--instructions]
#
# With --instructions it counts instead, under callgrind, each interaction's instructions
# over the same span, in fewer pairs (BENCH_ROUNDS, 3 by default; BENCH_REPEATS, 10): the
# counts hardly move from one launch to the next, as times do.
#
# The program after is the working tree's build unless BENCH_AFTER_REV names a revision. A
# revision's program is built from its own sources, in a folder of its own in the build tree
# named by its commit, so that a second run builds nothing more; the probe is always the
# working tree's.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=--interactions
if [ "${1:-}" = --instructions ]; then
    mode=--interaction-instructions
    export BENCH_ROUNDS=${BENCH_ROUNDS:-3}
elif [ $# -gt 0 ]; then
    echo "usage: $0 [--instructions]" >&2
    exit 2
fi
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth qt6-base-private-dev valgrind
cmake --preset default >/dev/null
cmake --build --preset default --target resistor-calculator bench_interaction_probe

# Builds the calculator as it was at a revision and prints the path of the program.
build_revision() {
    local commit folder
    commit=$(git rev-parse --verify "$1^{commit}")
    folder=$PWD/build/revision-$commit
    # Taken anew where an earlier run stopped before the sources were all there.
    if [ ! -e "$folder/extracted" ]; then
        rm -rf "$folder"
        mkdir -p "$folder/src"
        git archive "$commit" | tar -x -C "$folder/src"
        touch "$folder/extracted"
    fi
    (cd "$folder/src" && cmake --preset default >/dev/null &&
        cmake --build --preset default --target resistor-calculator) >&2
    echo "$folder/src/build/resistor-calculator"
}

before_rev=$(git rev-parse --verify "${BENCH_BEFORE_REV:-main}^{commit}")
before=$(build_revision "$before_rev")
if [ -n "${BENCH_AFTER_REV:-}" ]; then
    after_rev=$(git rev-parse --verify "$BENCH_AFTER_REV^{commit}")
    after=$(build_revision "$after_rev")
else
    after_rev="the working tree ($(git rev-parse --short HEAD)$(git diff --quiet HEAD -- . ||
        echo ', changed'))"
    after=$PWD/build/resistor-calculator
fi

# The X server on one core and the programs on another, as for the start-up.
pin=()
if [ "$(nproc)" -ge 2 ]; then
    pin=(taskset -c 0)
    export BENCH_PIN="taskset -c 1"
fi
echo "Before: $before_rev"
echo "After: $after_rev"
"${pin[@]}" scripts/virtual-x.sh 1024x768 /usr/bin/python3 bench/measure.py "$mode" \
    "$before" "$after" "$PWD/build/bench/libbench_interaction_probe.so"
