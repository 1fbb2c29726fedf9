#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs a command in a box, as root inside a mount namespace of its own:

    unshare --mount --propagation private -- /usr/bin/python3 box.py \\
        --user nobody --writable DIR [--writable DIR ...] \\
        [--env NAME=VALUE ...] -- COMMAND [ARG ...]

In this namespace (and nowhere else) every mount is made read-only, except
the given folders, which are mounted on themselves first and stay writable,
and /dev/shm, which becomes a fresh empty one. Then the command runs as the
given user (its own group, no other groups, no new privileges), with only the
given environment. Ends with 77 when the box cannot be built (a mount that
fails), otherwise with the command's status.
"""

import argparse
import os
import pwd
import subprocess
import sys

CANNOT_BUILD = 77


def mount(*args):
    result = subprocess.run(["mount", *args], capture_output=True, text=True)
    if result.returncode != 0:
        print(f"box: mount {' '.join(args)}: {result.stderr.strip()}", file=sys.stderr)
        sys.exit(CANNOT_BUILD)


def mount_points():
    """This namespace's mount points, parents first (octal escapes undone)."""
    with open("/proc/self/mountinfo") as f:
        points = [line.split()[4].encode().decode("unicode_escape") for line in f]
    return sorted(set(points), key=lambda p: (p.count("/"), p))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--user", required=True)
    parser.add_argument("--writable", action="append", default=[])
    parser.add_argument("--env", action="append", default=[])
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no command")
    if os.geteuid() != 0:
        print("box: must start as root (inside unshare --mount)", file=sys.stderr)
        sys.exit(CANNOT_BUILD)
    user = pwd.getpwnam(options.user)

    writable = [os.path.realpath(folder) for folder in options.writable]
    for folder in writable:
        mount("--bind", folder, folder)
    mount("-t", "tmpfs", "-o", "mode=1777,size=16m,nosuid,nodev", "tmpfs", "/dev/shm")
    keep = set(writable) | {"/dev/shm"}
    for point in mount_points():
        if point not in keep:
            mount("-o", "remount,bind,ro", point)

    environment = dict(item.split("=", 1) for item in options.env)
    os.execvpe("setpriv", ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                           "--clear-groups", "--no-new-privs", "--", *command], environment)


if __name__ == "__main__":
    main()
