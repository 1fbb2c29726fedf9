# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""A normal run of the real program writes nothing on standard error: a start,
the about window, the calculator window and File > "E&xit", once with
XDG_RUNTIME_DIR set and once from a shell without it (as after su or sudo).
Without it the program takes the user's runtime folder itself, before Qt
looks for one: here <TMPDIR>/runtime-<user>, where its single-instance lock
then lies. (On a machine with a login session's /run/user/<uid> it takes that
folder instead, and a Tav Calc running there refuses this start.)
The print system's library is not loaded by such a run. A start on a machine
whose font configuration lacks the Liberation faces says so in one line,
naming the faces and their Debian package.

    /usr/bin/python3 quiet_start_test.py --program PATH --list-file PATH
"""

import os
import pwd
import subprocess

from tavcalc_e2e import Skip, check, check_equal, exit_through_file_menu, main


def run_once(session, name, env, unset):
    """A start to the calculator window and File > Exit; what the program
    wrote on standard error."""
    errors = os.path.join(session.root, f"stderr-{name}.txt")
    program = session.start_program(env=env, unset=unset, stderr=errors)
    calculator = program.past_about()
    with open(f"/proc/{program.pid}/maps") as f:
        loaded = f.read()
    check("libcups" not in loaded, f"{name}: the print system's library is loaded at start")
    status = exit_through_file_menu(program, calculator)
    check_equal(status, 0, f"{name}: the exit status")
    with open(errors, errors="replace") as f:
        return f.read()


def quiet_run(session, name, env, unset):
    said = run_once(session, name, env, unset)
    check(said == "", f"{name}: the program wrote to standard error: {said!r}")


def config_without_liberation(session):
    """A font configuration of every folder of installed faces but those
    that hold a Liberation face."""
    listed = subprocess.run(["fc-list", "--format", "%{family[0]}\t%{file}\n"],
                            capture_output=True, text=True, timeout=30, check=True).stdout
    folders, liberation = set(), set()
    for line in listed.splitlines():
        family, _, path = line.partition("\t")
        folders.add(os.path.dirname(path))
        if family.startswith("Liberation"):
            liberation.add(os.path.dirname(path))
    if not liberation:
        raise Skip("the Liberation faces are not installed here")
    path = os.path.join(session.root, "fonts.conf")
    with open(path, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                "<fontconfig>\n")
        for folder in sorted(folders - liberation):
            f.write(f"  <dir>{folder}</dir>\n")
        f.write(f"  <cachedir>{os.path.join(session.root, 'font-cache')}</cachedir>\n"
                "</fontconfig>\n")
    return path


def test(session):
    quiet_run(session, "with XDG_RUNTIME_DIR", env=None, unset=())

    temp = os.path.join(session.root, "tmp")
    os.mkdir(temp)
    session_folder = f"/run/user/{os.geteuid()}"
    quiet_run(session, "without XDG_RUNTIME_DIR", env={"TMPDIR": temp},
              unset=("XDG_RUNTIME_DIR",))
    if not os.path.isdir(session_folder):
        fallback = os.path.join(temp, "runtime-" + pwd.getpwuid(os.geteuid()).pw_name)
        check(os.path.isfile(os.path.join(fallback, "tavcalc.lock")),
              f"no single-instance lock in {fallback}: {os.listdir(temp)}")
        check_equal(oct(os.stat(fallback).st_mode & 0o777), oct(0o700),
                    f"the mode of {fallback}")

    said = run_once(session, "without the Liberation faces",
                    env={"FONTCONFIG_FILE": config_without_liberation(session)}, unset=())
    check_equal(said, 'tavcalc: the fonts "Liberation Sans" and "Liberation Serif" are missing, '
                "so texts are drawn in another face; install the Debian package "
                "fonts-liberation2\n", "standard error without the Liberation faces")


if __name__ == "__main__":
    main(test)
