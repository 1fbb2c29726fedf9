#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` into a folder installs exactly the expected files, the
# programs and the launcher executable.
#
#   stage_files_test.sh STAGE EXPECTED_LIST
set -eu
stage=$1
expected=$2
actual=$(cd "$stage" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(LC_ALL=C sort "$expected")
if [ "$actual" != "$wanted" ]; then
    echo "FAIL: installed files differ from the expected list (- expected, + installed):" >&2
    printf '%s\n' "$wanted" >"$stage.expected"
    printf '%s\n' "$actual" >"$stage.actual"
    diff -u "$stage.expected" "$stage.actual" >&2 || true
    exit 1
fi
for f in bin/tavcalc bin/tavcalc-eval libexec/tavcalc/tavcalc-launch; do
    [ -x "$stage/$f" ] || { echo "FAIL: $f is not executable" >&2; exit 1; }
done
for f in $(cd "$stage" && find share -type f); do
    [ -x "$stage/$f" ] && { echo "FAIL: $f is executable" >&2; exit 1; }
done
echo "PASS"
