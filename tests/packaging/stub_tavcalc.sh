#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Stands in for the program behind a test copy of the launcher: writes its
# process number, its working folder and its arguments to $TAVCALC_STUB_LOG
# and ends with status $TAVCALC_STUB_STATUS (default 0).
{
    echo "pid $$"
    echo "cwd $(pwd -P)"
    for arg in "$@"; do echo "arg $arg"; done
} >"$TAVCALC_STUB_LOG"
exit "${TAVCALC_STUB_STATUS:-0}"
