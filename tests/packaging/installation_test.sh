#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed desktop files: the desktop entry passes desktop-file-validate
# and starts the installed launcher, which runs the installed program on the
# installed list file; the metainfo passes appstreamcli; the manual pages
# are compressed the Debian way and render without warnings; the icon is
# there at every hicolor size; tavcalc-eval works. The installed package also
# holds its copyright file, changelog and guide, and man finds its pages.
#
#   installation_test.sh STAGE    (or the installation of $TAVCALC_PROGRAM)
set -eu
. "$(dirname "$0")/installation_under_test.sh"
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
[ "$(sed -n 's/^Icon=//p' "$desktop")" = tavcalc ] || fail "the desktop entry's icon is not tavcalc"

# The icon at every hicolor size, each of its own size, and a scalable one.
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x$size/apps/tavcalc.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "$icon is not a $size x $size PNG"
done
svg="$prefix/share/icons/hicolor/scalable/apps/tavcalc.svg"
grep -q '<svg ' "$svg" 2>/dev/null || fail "$svg is missing or not SVG"

# The AppStream metainfo, which names the desktop entry.
metainfo="$prefix/share/metainfo/org.tavcalc.TavCalc.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate failed on $metainfo"
grep -qF '<launchable type="desktop-id">org.tavcalc.TavCalc.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name org.tavcalc.TavCalc.desktop"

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
