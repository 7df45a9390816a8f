#!/bin/sh
# SPDX-License-Identifier: MIT
# Renders the window and launcher icons from the SVG (needs rsvg-convert, from
# Debian's librsvg2-bin). Run it after changing the SVG and commit the PNGs.
set -eu
cd "$(dirname "$0")"
for size in 16 32 48; do
    rsvg-convert --width "$size" --height "$size" resistor-calculator.svg \
        --output "$size/resistor-calculator.png"
done
