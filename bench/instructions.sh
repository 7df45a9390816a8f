#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Counts, with callgrind, the instructions the calculator and the floor of its look each
# run from their start to their first complete paint, in a virtual X server of the
# benchmark's size, and prints the two totals. The count does not move with the machine's
# load, as the times do, so one run of each says what a change cost at start-up:
#
#   bench/instructions.sh [CALCULATOR [FLOOR]]
#
# The two programs default to the build tree's; the probe ends each at its first complete
# paint, so that the count covers the start-up and nothing after it.
set -euo pipefail
cd "$(dirname "$0")/.."
calculator=$(realpath "${1:-build/resistor-calculator}")
floor=$(realpath "${2:-build/bench/bench_floor_window}")
probe=$PWD/build/bench/libbench_first_paint_probe.so
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

count() {
    local name=$1 binary=$2
    # The probe goes into the program alone, not into the X server.
    scripts/virtual-x.sh 1024x768 env BENCH_OUT=/dev/null BENCH_STOP_AT_PAINT=1 \
        LD_PRELOAD="$probe" valgrind --tool=callgrind --trace-children=yes \
        --callgrind-out-file="$out/$name.%p" "$binary" >/dev/null 2>"$out/$name.log"
    # Each process callgrind followed wrote a file of its own. Without a session bus the
    # toolkit forks to start one (dbus-launch), and the fork's file repeats the program's
    # counts up to that moment; the program's own is the process valgrind started, the one
    # its log names with the command.
    local pid total
    pid=$(sed -n 's/^==\([0-9]*\)== Command: .*/\1/p' "$out/$name.log" | head -n 1)
    total=$(sed -n 's/^summary: //p' "$out/$name.$pid")
    awk -v name="$name" -v total="$total" \
        'BEGIN { printf "%s: %d instructions (%.1f million)\n", name, total, total / 1e6 }'
}

count calculator "$calculator"
count floor "$floor"
