#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command in a virtual X server of the given size, as every check, screenshot and
# benchmark of the project does:
#
#   scripts/virtual-x.sh 1024x768 COMMAND [ARGUMENT…]
#
# The server never resets (-noreset). By default an X server resets when its last client
# leaves and for a moment refuses the next one, and the checks start and stop short-lived
# clients (xdotool, xprop, xrandr, a window manager) before and between the programs they
# drive: one run in four then failed with "could not connect to display".
set -eu
size=$1
shift
exec xvfb-run -a -s "-screen 0 ${size}x24 -noreset" "$@"
