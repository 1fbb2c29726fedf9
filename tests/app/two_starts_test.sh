#!/bin/sh
# The real program started twice on a virtual X screen (run under xvfb-run):
# the second start is refused with its message box and ends with status 0
# once the box is answered, while the first goes on; after the first is
# killed with SIGKILL a new start is not refused, and File > Exit ends it
# with status 0. Also checks the calculator window's 32 x 32 icon.
#
#   two_starts_test.sh PATH/TO/tavcalc
set -eu
program=$1
work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill -9 "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
# A private runtime folder: the guard of a Tav Calc running on this machine
# is not this test's.
XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# The id of the visible window with exactly this title, waiting up to 10 s.
window() {
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
keys() {
    xdotool windowfocus --sync "$1"
    shift
    xdotool key --delay 50 "$@"
}
# Waits up to 10 s for a child process to end; its exit status goes to $status.
wait_for() {
    i=0
    while kill -0 "$1" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    kill -0 "$1" 2>/dev/null && fail "process $1 did not end"
    if wait "$1"; then status=0; else status=$?; fi
}

"$program" &
first=$!
pids="$first"
about=$(window "About  Tav Calculator")
[ -n "$about" ] || fail "the first start shows no about window"

"$program" &
second=$!
pids="$pids $second"
box=$(window "Tav Calc")
[ -n "$box" ] || fail "the second start shows no refusal box"
keys "$box" Return
wait_for "$second"
[ "$status" = 0 ] || fail "the refused start ended with status $status, not 0"
kill -0 "$first" 2>/dev/null || fail "the refused start ended the first one"
[ "$(window "About  Tav Calculator")" = "$about" ] || fail "the first one lost its about window"

# The first goes on to the calculator window, which shows the program's icon.
keys "$about" alt+o
calculator=$(window "T a v  Calculator")
[ -n "$calculator" ] || fail "no calculator window after the about window"
xprop -id "$calculator" _NET_WM_ICON | grep -q "Icon (32 x 32)" ||
    fail "the calculator window has no 32 x 32 icon"

# Killed, the first leaves nothing that refuses the next start.
kill -9 "$first"
wait_for "$first"
"$program" &
third=$!
pids="$pids $third"
about=$(window "About  Tav Calculator")
[ -n "$about" ] || fail "the start after SIGKILL shows no about window"
[ -z "$(xdotool search --onlyvisible --name '^Tav Calc$' 2>/dev/null)" ] ||
    fail "the start after SIGKILL was refused"
keys "$about" alt+o
calculator=$(window "T a v  Calculator")
[ -n "$calculator" ] || fail "no calculator window after SIGKILL and a new start"
keys "$calculator" alt+f
sleep 0.5
xdotool key x
wait_for "$third"
[ "$status" = 0 ] || fail "File > Exit ended the program with status $status, not 0"
echo "PASS"
