#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed desktop files: the desktop entry passes desktop-file-validate
# and starts the installed launcher, which runs the installed program on the
# installed list file; the metainfo passes appstreamcli; the manual pages
# are compressed the Debian way and render without warnings; the icon is
# there at every hicolor size and as SVG under the application's id, which
# the desktop entry names, and the icon theme lookup finds it; tavcalc-eval
# works. The installed package also holds its copyright file, changelog and
# guide, and man finds its pages.
#
#   installation_test.sh STAGE ICON_LOOKUP   (or the installation of $TAVCALC_PROGRAM)
set -eu
. "$(dirname "$0")/installation_under_test.sh"
icon_lookup=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
tab=$(printf '\t')

# The programs.
for f in bin/tavcalc bin/tavcalc-eval; do
    [ -x "$prefix/$f" ] || fail "$prefix/$f is missing or not executable"
done
answer=$("$prefix/bin/tavcalc-eval" '2 + 3') || fail "tavcalc-eval failed"
[ "$answer" = "ok${tab}5${tab} 5." ] || fail "tavcalc-eval '2 + 3' printed '$answer'"

# The shipped list: ten records of 210 bytes.
list="$prefix/share/tavcalc/TAVCALC.DDF"
if [ -f "$list" ]; then
    [ "$(wc -c <"$list")" -eq 2100 ] || fail "$list is not 2100 bytes long"
else
    fail "$list is missing"
fi

# The desktop entry, and the launcher it starts.
desktop="$prefix/share/applications/org.tavcalc.TavCalc.desktop"
said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$said" ] || fail "desktop-file-validate: $said"
launcher=$(sed -n 's/^Exec=//p' "$desktop")
case "$launcher" in
"$prefix"/*) ;;
*) fail "Exec=$launcher is not a program of $prefix" ;;
esac
if [ -x "$launcher" ]; then
    sh -n "$launcher" || fail "$launcher is not a valid shell script"
    grep -qF "exec \"$prefix/bin/tavcalc\"" "$launcher" ||
        fail "$launcher does not start $prefix/bin/tavcalc"
    grep -qF "\"$list\"" "$launcher" || fail "$launcher does not copy $list"
    grep -q '@TAVCALC_' "$launcher" && fail "$launcher keeps a placeholder"
else
    fail "the launcher $launcher is missing or not executable"
fi

# The icon, named after the application's id (the desktop entry's name), at
# every hicolor size, each of its own size, and a scalable one; the icon
# theme lookup finds each size under that name. The theme's index comes from
# the system's hicolor theme, as on a desktop.
app_id=$(basename "$desktop" .desktop)
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon_name" = "$app_id" ] || fail "the desktop entry's icon is '$icon_name', not $app_id"
sizes="16 22 24 32 48 64 128 256"
for size in $sizes; do
    icon="$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "$icon is not a $size x $size PNG"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
grep -q '<svg ' "$svg" 2>/dev/null || fail "$svg is missing or not SVG"
theme=$(mktemp -d)
if folders=$(icon_folders "$theme"); then
    wanted=$(for size in $sizes; do echo "${size}x$size"; done)
    if ! found=$(QT_QPA_PLATFORM=offscreen "$icon_lookup" "$folders" "$icon_name"); then
        fail "the icon theme lookup does not find $icon_name: $found"
    elif [ "$found" != "$wanted" ]; then
        fail "the icon theme lookup finds $icon_name at the sizes $(echo $found), not $(echo $wanted)"
    fi
else
    fail "no icon theme to look the icon up in"
fi
rm -rf "$theme"

# The AppStream metainfo, which names the desktop entry and the programs.
metainfo="$prefix/share/metainfo/org.tavcalc.TavCalc.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate failed on $metainfo"
grep -qF '<launchable type="desktop-id">org.tavcalc.TavCalc.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name org.tavcalc.TavCalc.desktop"
# It provides exactly the installation's programs (a software centre offers the
# package for a command that it lacks).
provided=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo" | LC_ALL=C sort)
installed=$(ls "$prefix/bin" | grep '^tavcalc' | LC_ALL=C sort)
[ "$provided" = "$installed" ] ||
    fail "the metainfo provides the binaries $(echo $provided), the installation holds $(echo $installed)"

# The manual pages: gzip with the highest level and no time stamp (bytes 4 to
# 7 hold the time, byte 8 is 2 for the highest level), rendered without
# warnings, with their NAME lines.
for page in "tavcalc - scientific calculator" "tavcalc-eval - evaluate"; do
    name=${page%% *}
    man="$prefix/share/man/man1/$name.1.gz"
    if [ -f "$man" ]; then
        header=$(od -A n -t x1 -N 9 "$man" | tr -d ' \n')
        [ "$header" = 1f8b08000000000002 ] || fail "$man is not gzip -9n (header $header)"
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$man" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$name(1) renders with warnings: $warnings"
        LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$man" 2>/dev/null | grep -qF "$page" ||
            fail "$name(1) renders without its NAME line \"$page\""
    else
        fail "$man is missing"
    fi
done

# What only the Debian package holds: the copyright file, the changelog and
# the guide, and man finds the pages by name.
if [ -n "${TAVCALC_PROGRAM:-}" ]; then
    doc="$prefix/share/doc/tavcalc"
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$doc/copyright" 2>/dev/null || fail "$doc/copyright is missing or not machine-readable"
    zcat "$doc/changelog.gz" 2>/dev/null | head -n 1 | grep -q '^tavcalc (' ||
        fail "$doc/changelog.gz is missing or not a Debian changelog"
    grep -q '^# Tav Calc' "$doc/guide.md" 2>/dev/null || fail "$doc/guide.md is missing"
    if [ "$prefix" = /usr ]; then
        for name in tavcalc tavcalc-eval; do
            [ "$(man -w "$name" 2>/dev/null)" = "/usr/share/man/man1/$name.1.gz" ] ||
                fail "man $name does not find /usr/share/man/man1/$name.1.gz"
        done
    fi
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
