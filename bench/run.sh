#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds what the benchmark needs and measures, in a virtual X server, the calculator
# against a bare Qt window with the same controls: start to first complete paint, peak
# memory, and the processor time while the About credit scrolls. Prints a table.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target resistor-calculator bench_bare_window bench_first_paint_probe
exec xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/python3 bench/measure.py \
    "$PWD/build/resistor-calculator" "$PWD/build/bench/bench_bare_window" \
    "$PWD/build/bench/libbench_first_paint_probe.so"
