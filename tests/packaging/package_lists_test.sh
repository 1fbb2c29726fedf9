#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The package lists agree: what debian/control builds with and depends on is
# in the [program] section that scripts/run installs; what builds and checks
# the package is in the [tests] section; no package is in both sections.
#
#   package_lists_test.sh SOURCE_DIR
set -eu
source=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
program=$("$source/scripts/setup" --list program)
all=$("$source/scripts/setup" --list)
[ -n "$program" ] || fail "the [program] section is empty"
tests=$(printf '%s\n' "$all" | sed "1,$(printf '%s\n' "$program" | wc -l)d")
[ -n "$tests" ] || fail "the [tests] section is empty"

# The package names of a field of debian/control, continuation lines
# included, without versions, substitutions and debhelper-compat.
field() {
    awk -v name="$1:" '
        $1 == name { on = 1; sub(/^[^:]*:/, ""); print; next }
        on && /^[ \t]/ { print; next }
        { on = 0 }' "$source/debian/control" |
        tr ',' '\n' | sed -e 's/(.*)//' -e 's/\[.*\]//' -e 's/[ \t]//g' |
        grep -v -e '^$' -e '^\${' -e '^debhelper-compat$' || true
}
in_list() {
    printf '%s\n' "$2" | grep -qx "$1"
}
for p in $(field Build-Depends) $(field Depends) $(field Recommends); do
    in_list "$p" "$program" || fail "debian/control names $p, which the [program] section lacks"
done
for p in debhelper dpkg-dev lintian; do
    in_list "$p" "$tests" || fail "the [tests] section lacks $p, which builds or checks the package"
done
for p in $program; do
    in_list "$p" "$tests" && fail "$p is in both sections"
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS"
