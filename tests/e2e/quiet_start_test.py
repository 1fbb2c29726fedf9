# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""A normal run of the real program writes nothing on standard error: a start,
the about window, the calculator window and File > "E&xit", once with
XDG_RUNTIME_DIR set and once from a shell without it (as after su or sudo).
Without it the program takes the user's runtime folder itself, before Qt
looks for one: here <TMPDIR>/runtime-<user>, where its single-instance lock
then lies. (On a machine with a login session's /run/user/<uid> it takes that
folder instead, and a Tav Calc running there refuses this start.)

    /usr/bin/python3 quiet_start_test.py --program PATH --list-file PATH
"""

import os
import pwd

from tavcalc_e2e import check, check_equal, exit_through_file_menu, main


def run_once(session, name, env, unset):
    errors = os.path.join(session.root, f"stderr-{name}.txt")
    program = session.start_program(env=env, unset=unset, stderr=errors)
    calculator = program.past_about()
    status = exit_through_file_menu(program, calculator)
    check_equal(status, 0, f"{name}: the exit status")
    with open(errors, errors="replace") as f:
        said = f.read()
    check(said == "", f"{name}: the program wrote to standard error: {said!r}")


def test(session):
    run_once(session, "with XDG_RUNTIME_DIR", env=None, unset=())

    temp = os.path.join(session.root, "tmp")
    os.mkdir(temp)
    session_folder = f"/run/user/{os.geteuid()}"
    run_once(session, "without XDG_RUNTIME_DIR", env={"TMPDIR": temp},
             unset=("XDG_RUNTIME_DIR",))
    if not os.path.isdir(session_folder):
        fallback = os.path.join(temp, "runtime-" + pwd.getpwuid(os.geteuid()).pw_name)
        check(os.path.isfile(os.path.join(fallback, "tavcalc.lock")),
              f"no single-instance lock in {fallback}: {os.listdir(temp)}")
        check_equal(oct(os.stat(fallback).st_mode & 0o777), oct(0o700),
                    f"the mode of {fallback}")


if __name__ == "__main__":
    main(test)
