#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The keyboard tables of docs/guide.md and packaging/tavcalc.1 are printed by
# tavcalc-key-table from the program's own keyboard map. This script puts its
# output between the marker lines of both files, or checks that they hold it.
#
#   docs/guide/key_tables.sh --write TOOL    # after a change of the key map
#   docs/guide/key_tables.sh --check TOOL    # the test: exit 1 on a difference
#
# TOOL is the built tavcalc-key-table, e.g. build-dev/docs/guide/tavcalc-key-table.
set -eu
[ $# -eq 2 ] && { [ "$1" = --write ] || [ "$1" = --check ]; } || {
    echo "usage: key_tables.sh --write|--check TOOL" >&2
    exit 2
}
mode=$1
tool=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# splice FILE FORMAT BEGIN END: FILE with the lines between the line that
# starts with BEGIN and the next that starts with END replaced by the tool's
# output in FORMAT.
splice() {
    file=$1 format=$2 begin=$3 end=$4
    "$tool" "$format" >"$work/table"
    # The markers come through the environment: awk -v would read the
    # backslash of the roff comment as an escape.
    BEGIN_MARK=$begin END_MARK=$end TABLE=$work/table awk '
        BEGIN { begin = ENVIRON["BEGIN_MARK"]; end = ENVIRON["END_MARK"]; table = ENVIRON["TABLE"] }
        index($0, begin) == 1 && !inside { print; while ((getline line < table) > 0) print line;
                                           inside = 1; found_begin = 1; next }
        index($0, end) == 1 && inside { inside = 0; found_end = 1 }
        !inside { print }
        END { if (!found_begin || !found_end) exit 3 }' "$here/$file" >"$work/spliced" || {
        echo "key_tables: $file lacks the marker lines \"$begin\" and \"$end\"" >&2
        exit 1
    }
    if cmp -s "$work/spliced" "$here/$file"; then
        echo "$file: the key tables match the key map"
    elif [ "$mode" = --write ]; then
        cp "$work/spliced" "$here/$file"
        echo "$file: the key tables are written"
    else
        echo "FAIL: the key tables of $file differ from the key map (- the file, + the map):" >&2
        diff -u "$here/$file" "$work/spliced" >&2 || true
        echo "Run: docs/guide/key_tables.sh --write $tool" >&2
        status=1
    fi
}

splice docs/guide.md --markdown "<!-- begin: tavcalc-key-table" "<!-- end: tavcalc-key-table"
splice packaging/tavcalc.1 --man '.\" begin: tavcalc-key-table' '.\" end: tavcalc-key-table'
exit $status
