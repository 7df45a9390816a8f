#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the check of what Orca says in its own D-Bus session and virtual X server.
set -eu
here=$(dirname "$0")
exec dbus-run-session -- "$here/../scripts/virtual-x.sh" 1024x768 \
    /usr/bin/python3 "$here/orca.py" "$@"
