#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed program started two ways on a virtual X screen (run under
# xvfb-run): from a shell it runs in the shell's folder and makes no data
# folder; through its desktop entry it runs in the user's data folder, which
# the launcher has made and given the shipped list, and its window has the
# class that the desktop entry names and carries the icon that it names, as
# the icon theme lookup finds it.
#
#   desktop_start_test.sh STAGE ICON_LOOKUP   (or the installation of $TAVCALC_PROGRAM)
set -eu
. "$(dirname "$0")/installation_under_test.sh"
icon_lookup=$2
program="$prefix/bin/tavcalc"
desktop="$prefix/share/applications/org.tavcalc.TavCalc.desktop"
work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
HOME="$work/home"
XDG_RUNTIME_DIR="$work/runtime"
mkdir "$HOME" "$work/shell"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_DATA_HOME
export HOME XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb
data="$HOME/.local/share/tavcalc"

# Waits up to 10 s for the about window, then checks what runs as $pid.
expect_running_in() {
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^About  Tav Calculator$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || fail "$1: no about window"
    [ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$program")" ] ||
        fail "$1: the process is $(readlink -f "/proc/$pid/exe"), not $program"
    [ "$(readlink "/proc/$pid/cwd")" = "$(cd "$2" && pwd -P)" ] ||
        fail "$1: the program runs in $(readlink "/proc/$pid/cwd"), not in $2"
}
stop() {
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}

cd "$work/shell"
"$program" &
pid=$!
expect_running_in "started from a shell" "$work/shell"
stop
[ -e "$HOME/.local" ] && fail "a start from a shell made a data folder"
[ -z "$(ls -A "$work/shell")" ] || fail "a start from a shell left files: $(ls -A "$work/shell")"

launcher=$(sed -n 's/^Exec=//p' "$desktop")
"$launcher" &
pid=$!
expect_running_in "started from the desktop" "$data"
cmp -s "$prefix/share/tavcalc/TAVCALC.DDF" "$data/TAVCALC.DDF" ||
    fail "the data folder did not get the shipped list"
# Docks and task bars match the window to its desktop entry by its class.
class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
xprop -id "$window" WM_CLASS | grep -qF ", \"$class\"" ||
    fail "the window's class is not the desktop entry's StartupWMClass '$class': $(xprop -id "$window" WM_CLASS)"
# X11 task bars show the window's own icon: the desktop entry's, image for image.
xprop -id "$window" -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON >"$work/window-icon"
folders=$(icon_folders "$work/theme") || fail "no icon theme to look the icon up in"
QT_QPA_PLATFORM=offscreen "$icon_lookup" "$folders" "$(sed -n 's/^Icon=//p' "$desktop")" \
    "$work/window-icon" || fail "the window's icon is not the desktop entry's"
stop
echo "PASS"
