# SPDX-License-Identifier: MIT
# Sourced by run.sh and test.sh: the Debian packages the project needs, and the step
# that installs the missing ones.

# Building and running the calculator: the toolkit, the face the layout was fitted with and
# a font for the Chinese texts, and Qt's translations of its own texts.
BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools
    libgtest-dev
    fonts-dejavu-core fonts-wqy-microhei qt6-translations-l10n
)
# Running every test: the formatter, a virtual X server, a window manager and ways to
# find and close windows in it and to split its screen into monitors, another widget
# style and the desktops' ways of saying "dark" (qt6ct, GNOME's through the GTK theme and
# its settings daemon), a headless Wayland compositor with XWayland and Qt's Wayland
# plugin, clang with its fuzzer runtime, valgrind, the tools that make and check the
# Debian package, the accessibility bus with its Python client, the Orca screen reader,
# and Qt's platform interface, through which a test switches on what the toolkit tells a
# screen reader. Every name is one that Debian 12 and Debian 13 both have.
TEST_PACKAGES=(
    git clang-format
    xvfb xauth xdotool x11-utils x11-xserver-utils openbox wmctrl
    adwaita-qt6 qt6ct qt6-gtk-platformtheme xsettingsd
    weston xwayland qt6-wayland
    clang libclang-rt-dev
    valgrind
    dpkg-dev file desktop-file-utils appstream lintian
    dbus at-spi2-core python3-pyatspi orca
    qt6-base-private-dev
)

# Installs whatever of the named packages is missing: as root with apt-get, otherwise
# by printing the exact command and failing.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
    else
        echo "Missing Debian packages. Install them with:"
        echo "  sudo apt-get install ${missing[*]}"
        exit 1
    fi
}
