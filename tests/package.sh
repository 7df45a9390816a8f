#!/bin/sh
# Makes the .deb from the build folder, unpacks it and checks what a desktop needs of
# it: the binary starts, the launcher entry and the metainfo validate, the entry's icon
# exists at 16, 32 and 48 px, and the package depends on Qt, on a CJK font and on Qt's
# translations.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build"
cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root"
fail() { echo "FAIL: $*"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "$depends" | grep -q 'libqt6widgets6' || fail "no dependency on Qt Widgets"
echo "$depends" | grep -q 'fonts-wqy-microhei | fonts-noto-cjk' || fail "no CJK font"
echo "$depends" | grep -q 'qt6-translations-l10n' || fail "no translations of Qt's texts"

binary=$work/root/usr/bin/resistor-calculator
[ -x "$binary" ] || fail "no binary"
# Started offscreen, it must still be running after two seconds.
QT_QPA_PLATFORM=offscreen timeout 2 "$binary" && fail "the program ended by itself"
[ $? -eq 124 ] || fail "the program did not start"

entry=$work/root/usr/share/applications/net.varnelo.ResistorCalculator.desktop
desktop-file-validate "$entry" || fail "desktop entry"
grep -qx 'Name=电阻计算器' "$entry" || fail "entry name"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 32 48; do
    png=$work/root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
    [ -f "$png" ] || fail "no $size px icon"
    file "$png" | grep -q "$size x $size" || fail "$png is not $size px"
done
appstreamcli validate --no-net \
    "$work/root/usr/share/metainfo/net.varnelo.ResistorCalculator.metainfo.xml" || fail "metainfo"
echo "PASS: $(basename "$deb")"
