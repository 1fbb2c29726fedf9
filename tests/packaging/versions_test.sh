#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# One version everywhere: the project's (CMake), the Debian changelog's, the
# newest release of the AppStream metainfo, and the footers of the manual
# pages (major.minor).
#
#   versions_test.sh VERSION SOURCE_DIR
set -eu
version=$1
source=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

changelog=$(sed -n '1s/^tavcalc (\([^)]*\)).*/\1/p' "$source/debian/changelog")
[ "$changelog" = "$version" ] ||
    fail "debian/changelog's newest entry is '$changelog', the project is $version"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "$source/packaging/org.tavcalc.TavCalc.metainfo.xml" | head -n 1)
[ "$release" = "$version" ] ||
    fail "the metainfo's newest release is '$release', the project is $version"
short=${version%.*}
for page in tavcalc.1 tavcalc-eval.1; do
    grep -q "^\\.TH .* \"Tav Calc $short\"" "$source/packaging/$page" ||
        fail "packaging/$page does not name Tav Calc $short in its .TH line"
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: $version"
