# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the installation tests: sets $prefix to the installation under
# test, the one that holds $TAVCALC_PROGRAM when that is set (an installed
# package), else the stage given as $1 (this build installed into a folder).
# A TAVCALC_PROGRAM outside an installation (a build's binary) skips the test.
# Defines icon_folders.
if [ -n "${TAVCALC_PROGRAM:-}" ]; then
    prefix=$(dirname "$(dirname "$TAVCALC_PROGRAM")")
    if [ ! -e "$prefix/share/applications/org.tavcalc.TavCalc.desktop" ]; then
        echo "SKIP: $TAVCALC_PROGRAM is not part of an installation"
        exit 77
    fi
else
    prefix=$1
fi
echo "installation under test: $prefix"

# The icon folders in which a desktop would look up the installation's icons:
# its own, and for the theme's index, which the hicolor theme's package
# holds, a copy of the system's in the folder $1. Fails without that index.
icon_folders() {
    index=/usr/share/icons/hicolor/index.theme
    if [ ! -f "$index" ]; then
        echo "$index is missing: the hicolor icon theme is not installed" >&2
        return 1
    fi
    mkdir -p "$1/hicolor"
    cp "$index" "$1/hicolor/"
    echo "$prefix/share/icons:$1"
}
