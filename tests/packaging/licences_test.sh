#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the checkout says whose it is and under which licence
# (`reuse lint`: an SPDX header, or .reuse/dep5 for a file that cannot carry
# one), and the places that name the project's licence agree with the
# licence of the top CMakeLists.txt: LICENSE holds its text, the metainfo's
# project_license and debian/copyright's "Files: *" paragraph name it.
#
#   licences_test.sh SOURCE_DIR
set -eu
source=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# reuse takes what git ignores from git; in a copy without git it would
# lint every build folder too.
if [ ! -e "$source/.git" ]; then
    echo "SKIP: $source is not a git checkout"
    exit 77
fi
reuse --root "$source" lint || fail "reuse lint found files without copyright or licence"

# The pattern's [:] keeps reuse from taking this line for a licence header.
licence=$(sed -n 's/^# SPDX-License-Identifier[:] //p' "$source/CMakeLists.txt")
[ -n "$licence" ] || fail "CMakeLists.txt names no licence"
cmp -s "$source/LICENSE" "$source/LICENSES/$licence.txt" ||
    fail "LICENSE is not the text of LICENSES/$licence.txt"

metainfo="$source/packaging/org.tavcalc.TavCalc.metainfo.xml"
project=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
[ "$project" = "$licence" ] || fail "the metainfo's project_license is '$project', not $licence"

# Debian's short name: GPL-3.0-or-later is GPL-3+.
debian=$(printf '%s' "$licence" | sed 's/\.0-or-later$/+/')
copyright="$source/debian/copyright"
all=$(awk '/^Files: \*$/ { on = 1; next } on && /^License:/ { print $2; exit }
    /^$/ { on = 0 }' "$copyright")
[ "$all" = "$debian" ] || fail "debian/copyright gives 'Files: *' the licence '$all', not $debian"
grep -q "^License: $debian\$" "$copyright" &&
    grep -qF "\"/usr/share/common-licenses/${debian%+}\"" "$copyright" ||
    fail "debian/copyright has no paragraph of $debian that points at its text"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $licence"
