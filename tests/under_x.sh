#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test program in a virtual X server of its own, set up as a desktop would be:
#   under_x.sh [--monitors] [--xsettings THEME | --qt6ct SCHEME] PROGRAM [ARGUMENTS]
# --monitors splits a 2048 x 768 screen into two monitors side by side, the right one
# primary, so that the program's windows, which stand at the left, are not on the primary
# monitor. --xsettings runs an XSETTINGS daemon that tells GTK, and Qt's GTK theme with it,
# the theme THEME; the program finds its settings file in XSETTINGS_FILE and the daemon
# in XSETTINGSD_PID, to change the theme and make the daemon announce it (SIGHUP).
# --qt6ct gives the program qt6ct as its platform theme, with the colour scheme file
# SCHEME, in a settings folder of its own; the program finds qt6ct's settings file in
# QT6CT_CONF, to change the scheme there as qt6ct's own settings window does.
set -eu
monitors= theme= scheme=
while [ $# -gt 0 ]; do
    case $1 in
    --monitors) monitors=1; shift ;;
    --xsettings) theme=$2; shift 2 ;;
    --qt6ct) scheme=$2; shift 2 ;;
    *) break ;;
    esac
done
if [ -z "${UNDER_X_INNER:-}" ]; then
    size=1024x768
    [ -n "$monitors" ] && size=2048x768
    UNDER_X_INNER=1 exec "$(dirname "$0")/../scripts/virtual-x.sh" "$size" "$0" \
        ${monitors:+--monitors} ${theme:+--xsettings "$theme"} ${scheme:+--qt6ct "$scheme"} "$@"
fi
if [ -n "$monitors" ]; then
    # The left monitor takes the server's one output, so that Qt sees no third screen
    # overlapping the two; the star makes the right one primary.
    xrandr --setmonitor left 1024/271x768/203+0+0 screen
    xrandr --setmonitor '*right' 1024/271x768/203+1024+0 none
fi
if [ -n "$theme" ]; then
    work=$(mktemp -d)
    trap 'kill "$XSETTINGSD_PID" 2>/dev/null; rm -rf "$work"' EXIT
    export XSETTINGS_FILE=$work/xsettingsd.conf
    echo "Net/ThemeName \"$theme\"" >"$XSETTINGS_FILE"
    xsettingsd -c "$XSETTINGS_FILE" >"$work/xsettingsd.log" 2>&1 &
    export XSETTINGSD_PID=$!
    i=0 # the daemon is up once it owns the screen's settings selection
    while ! grep -q 'Took ownership' "$work/xsettingsd.log" && [ $i -lt 50 ]; do
        sleep 0.1
        i=$((i + 1))
    done
    "$@"
    exit
fi
if [ -n "$scheme" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir "$work/qt6ct"
    export XDG_CONFIG_HOME=$work QT_QPA_PLATFORMTHEME=qt6ct QT6CT_CONF=$work/qt6ct/qt6ct.conf
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\n' "$scheme" >"$QT6CT_CONF"
    "$@"
    exit
fi
exec "$@"
