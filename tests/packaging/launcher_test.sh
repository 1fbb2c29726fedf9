#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop launcher, in a test copy configured to start a stub program
# from STUB_ROOT/bin and to take the shipped list from STUB_ROOT/share: the
# data folder is created and gets the list on the first start, a later start
# keeps the user's list, and the program runs in that folder (exec'd, with
# its arguments and exit status).
#
#   launcher_test.sh STUB_ROOT SHIPPED_LIST
set -eu
root=$1
shipped=$2
launcher="$root/tavcalc-launch"
failures=0
work=""
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL [$case]: $*" >&2
    failures=$((failures + 1))
}
# A fresh home, runtime and shell folder, and the shipped list in place.
fresh() {
    case=$1
    [ -n "$work" ] && rm -rf "$work"
    work=$(mktemp -d)
    mkdir "$work/home" "$work/shell"
    HOME="$work/home"
    TAVCALC_STUB_LOG="$work/stub.log"
    export HOME TAVCALC_STUB_LOG
    unset XDG_DATA_HOME TAVCALC_STUB_STATUS
    mkdir -p "$root/share"
    cp "$shipped" "$root/share/TAVCALC.DDF"
    rm -f "$TAVCALC_STUB_LOG"
}
# Runs the launcher from the shell folder; its exit status goes to $status.
launch() {
    rm -f "$TAVCALC_STUB_LOG"
    status=0
    (cd "$work/shell" && exec "$launcher" "$@") || status=$?
}
logged() {
    sed -n "s/^$1 //p" "$TAVCALC_STUB_LOG" 2>/dev/null
}
# The first start in DATA: the folder holds the shipped list and nothing
# else, and the program ran there.
expect_first_start() {
    data=$1
    [ "$status" = 0 ] || fail "the launcher ended with status $status"
    [ -d "$data" ] || { fail "$data was not created"; return; }
    cmp -s "$shipped" "$data/TAVCALC.DDF" || fail "$data/TAVCALC.DDF is not the shipped list"
    [ "$(ls -A "$data")" = TAVCALC.DDF ] || fail "$data holds more than the list: $(ls -A "$data")"
    [ -w "$data/TAVCALC.DDF" ] || fail "the user's list is not writable"
    [ "$(logged cwd)" = "$(cd "$data" && pwd -P)" ] ||
        fail "the program ran in '$(logged cwd)', not in $data"
}

fresh xdg_data_home_first_start
XDG_DATA_HOME="$work/data/not/yet/there"
export XDG_DATA_HOME
launch
expect_first_start "$XDG_DATA_HOME/tavcalc"
[ -e "$HOME/.local" ] && fail "the default data folder was created as well"

fresh default_data_home_first_start
launch
expect_first_start "$HOME/.local/share/tavcalc"

fresh empty_xdg_data_home_is_the_default
XDG_DATA_HOME=""
export XDG_DATA_HOME
launch
expect_first_start "$HOME/.local/share/tavcalc"

fresh relative_xdg_data_home_is_ignored
XDG_DATA_HOME="relative/data"
export XDG_DATA_HOME
launch
expect_first_start "$HOME/.local/share/tavcalc"
[ -e "$work/shell/relative" ] && fail "a data folder was made under the shell's folder"

fresh second_start_keeps_the_users_files
launch
data="$HOME/.local/share/tavcalc"
printf 'the user list\r\n' >"$data/TAVCALC.DDF"
printf 'kept\r\n' >"$data/TAVCALC.KDF"
launch
[ "$status" = 0 ] || fail "the second start ended with status $status"
[ "$(cat "$data/TAVCALC.DDF")" = "$(printf 'the user list\r')" ] || fail "the second start replaced the user's list"
[ "$(cat "$data/TAVCALC.KDF")" = "$(printf 'kept\r')" ] || fail "the second start changed the kept file"
[ "$(logged cwd)" = "$(cd "$data" && pwd -P)" ] || fail "the second start ran in '$(logged cwd)'"

fresh lost_list_is_given_again
mkdir -p "$HOME/.local/share/tavcalc"
printf '7\r\n' >"$HOME/.local/share/tavcalc/TAVCALC.NMR"
launch
[ "$status" = 0 ] || fail "the launcher ended with status $status"
cmp -s "$shipped" "$HOME/.local/share/tavcalc/TAVCALC.DDF" || fail "the list was not given again"
[ "$(cat "$HOME/.local/share/tavcalc/TAVCALC.NMR")" = "$(printf '7\r')" ] || fail "the copy number changed"

fresh program_is_execd_with_arguments_and_status
TAVCALC_STUB_STATUS=3
export TAVCALC_STUB_STATUS
rm -f "$TAVCALC_STUB_LOG"
(cd "$work/shell" && exec "$launcher" "two words" second) &
launched=$!
status=0
wait "$launched" || status=$?
[ "$status" = 3 ] || fail "the program's status 3 came back as $status"
[ "$(logged pid)" = "$launched" ] || fail "the program was not exec'd by the launcher"
[ "$(logged arg)" = "$(printf 'two words\nsecond')" ] || fail "the arguments arrived as '$(logged arg)'"

fresh missing_shipped_list_fails_without_a_list
rm "$root/share/TAVCALC.DDF"
launch 2>/dev/null
[ "$status" != 0 ] || fail "the launcher succeeded without a shipped list"
[ -e "$TAVCALC_STUB_LOG" ] && fail "the program was started without a list"
[ -e "$HOME/.local/share/tavcalc/TAVCALC.DDF" ] && fail "a list was left in the data folder"
cp "$shipped" "$root/share/TAVCALC.DDF"
launch
expect_first_start "$HOME/.local/share/tavcalc"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
