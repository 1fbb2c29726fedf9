# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program's start on a real X server: the about window comes first,
the calculator window only once it is closed, with the program's 32 x 32
icon; a second start, while the about window or the calculator window is up,
shows its refusal box and ends with status 0 when the box is answered, and
the first start keeps its window, expression and display, read through the
accessibility tree; the refusal box stands in the middle of the screen.
Every window of one size says so to a window manager (size and Motif hints).
Once the first start is killed (SIGKILL), a new start is not refused and ends
through File > "E&xit" with status 0.

    /usr/bin/python3 start_up_test.py --program PATH --list-file PATH
"""

import os
import re
import signal
import subprocess

from tavcalc_e2e import (ABOUT, CALCULATOR, caret_of, center_of, check, check_equal, click,
                         exit_through_file_menu, find_one, focus_window, keys, main, print_tree,
                         pyatspi, text_of, wait_equal, walk, x_window, xdotool)

REFUSAL_BOX = "Tav Calc"
REFUSAL = " The Tav Calculator is already turned ON ! "
# The Motif hints' bits: functions, and decorations.
RESIZE, MAXIMIZE = 0x2, 0x10
RESIZE_HANDLES, MAXIMIZE_BOX = 0x4, 0x40


def xwininfo_root():
    info = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True, timeout=15,
                          check=True).stdout
    return re.search(r"Window id: (0x[0-9a-f]+)", info).group(1)


def refused_start(session, first, window_kept):
    """A second start: its refusal box, answered with Enter, and its exit
    status; the first start goes on with its window."""
    second = session.start_program()
    box = second.window(REFUSAL_BOX)
    seen = walk(box)
    print_tree(seen, f"the refusal box of a start while {window_kept!r} is up")
    check([s.name for s in seen if s.role == pyatspi.ROLE_LABEL and "showing" in s.states]
          == [REFUSAL],
          "the refusal box does not say " + repr(REFUSAL))
    check(box.getRole() == pyatspi.ROLE_ALERT, "the refusal box is not an alert")
    box_id = x_window(REFUSAL_BOX)
    check_fixed_size(box_id, "the refusal box")
    # The calculator it belongs to is another program's: the box stands in
    # the screen's middle.
    x, y, width, height = geometry_of(box_id)
    _, _, screen_width, screen_height = geometry_of(xwininfo_root())
    check(abs(2 * x + width - screen_width) <= 2 and abs(2 * y + height - screen_height) <= 2,
          f"the refusal box at {x}, {y} ({width} x {height}) is not in the middle of the "
          f"{screen_width} x {screen_height} screen")
    check(first.window_now(window_kept) is not None, f"the first start's {window_kept!r} went away")
    focus_window(REFUSAL_BOX)
    keys("Return")
    check_equal(second.wait_end(), 0, "the refused start's exit status")
    check(first.running(), "the refused start ended the first one")


def xprop_lines(window_id, *names):
    result = subprocess.run(["xprop", "-id", window_id, *names], capture_output=True, text=True,
                            timeout=15)
    check(result.returncode == 0, f"xprop failed: {result.stderr.strip()}")
    return result.stdout


def check_fixed_size(window_id, what):
    """A window of one size says so: the same minimum and maximum size, and
    Motif hints that allow neither resizing nor maximising."""
    said = xprop_lines(window_id, "_MOTIF_WM_HINTS", "WM_NORMAL_HINTS")
    motif = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (.*)", said)
    check(motif is not None, f"{what} has no Motif hints: {said!r}")
    flags, functions, decorations = (int(v, 0) for v in motif.group(1).split(",")[:3])
    check(flags & 1 and functions & (RESIZE | MAXIMIZE) == 0,
          f"{what} lets the window manager resize or maximise it: functions {functions:#x}")
    check(flags & 2 and decorations & (RESIZE_HANDLES | MAXIMIZE_BOX) == 0,
          f"{what} asks for resize handles or a maximise box: decorations {decorations:#x}")
    low = re.search(r"minimum size: (\d+) by (\d+)", said)
    high = re.search(r"maximum size: (\d+) by (\d+)", said)
    check(low is not None and high is not None and low.groups() == high.groups(),
          f"{what}'s size hints are not one size: {said!r}")


def geometry_of(window_id):
    """x, y, width and height of an X window on the screen (no window manager)."""
    info = subprocess.run(["xwininfo", "-id", window_id], capture_output=True, text=True,
                          timeout=15, check=True).stdout
    value = {k.strip(): v.strip() for k, _, v in
             (line.partition(":") for line in info.splitlines()) if v}
    return tuple(int(value[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                         "Width", "Height"))


def icon_sizes(window_id):
    """The sizes that the X window's _NET_WM_ICON holds, as xprop names them."""
    result = subprocess.run(["xprop", "-id", window_id, "_NET_WM_ICON"], capture_output=True,
                            text=True, timeout=15)
    check(result.returncode == 0, f"xprop failed: {result.stderr.strip()}")
    return [line.strip() for line in result.stdout.splitlines() if line.strip().startswith("Icon (")]


def window_under(x, y):
    """The id of the top-level X window that shows at a point of the screen."""
    shell = xdotool("mousemove", str(x), str(y), "getmouselocation", "--shell")
    return dict(line.split("=", 1) for line in shell.split())["WINDOW"]


def about_again_on_top(program, calculator):
    """The about window, shown again by the "Tav Calc " button, comes up over
    the calculator window (there is no window manager to raise it), modal."""
    click(find_one(calculator, "the about button", role=pyatspi.ROLE_PUSH_BUTTON, name="about"))
    about = program.window(ABOUT)
    about_id = x_window(ABOUT)
    x, y = center_of(about)
    check_equal(window_under(x, y), about_id, "the window on top at the about window's middle")
    focus_window(CALCULATOR)
    keys("7")
    expr = find_one(calculator, "the expression", role=pyatspi.ROLE_TEXT, name="Expression")
    check_equal(text_of(expr), "", "expr while the about window is up")
    focus_window(ABOUT)
    keys("alt+o")
    program.wait_gone(ABOUT)


def test(session):
    first = session.start_program()

    about = first.window(ABOUT)
    about_id = x_window(ABOUT)  # mapped on the X server, not only in the tree
    check_fixed_size(about_id, "the about window")
    check(first.window_now(CALCULATOR) is None, "the calculator window is up before the about window closed")
    refused_start(session, first, ABOUT)
    check_equal(x_window(ABOUT), about_id, "the first start's about window after the refused start")
    focus_window(ABOUT)
    keys("alt+o")
    calculator = first.window(CALCULATOR)
    first.wait_gone(ABOUT)
    check(about.name == ABOUT, "the about window left the tree instead of being hidden")
    check_fixed_size(x_window(CALCULATOR), "the calculator window")
    sizes = icon_sizes(x_window(CALCULATOR))
    check("Icon (32 x 32):" in sizes, f"the calculator window has no 32 x 32 icon: {sizes}")

    expr = find_one(calculator, "the expression", role=pyatspi.ROLE_TEXT, name="Expression")
    answer = find_one(calculator, "the answer", role=pyatspi.ROLE_LABEL, name="0.")
    focus_window(CALCULATOR)
    keys("7", "KP_Multiply", "6", "Return", "Left")
    wait_equal(lambda: answer.name, " 42.", "the display")
    wait_equal(lambda: caret_of(expr), 4, "the caret after Left")
    before = (text_of(expr), caret_of(expr), answer.name)
    check_equal(before, ("7 * 6", 4, " 42."), "the first start's state")

    refused_start(session, first, CALCULATOR)
    check_equal((text_of(expr), caret_of(expr), answer.name), before,
                "the first start's expression, caret and display after the refused start")
    check(first.window_now(CALCULATOR) is not None, "the first start lost its window")
    # And it still takes keys.
    focus_window(CALCULATOR)
    keys("ctrl+c", "9", "Return")
    wait_equal(lambda: answer.name, " 9.", "the first start's display")

    # Killed, the first start leaves nothing that refuses the next one.
    os.kill(first.pid, signal.SIGKILL)
    check_equal(first.wait_end(), -signal.SIGKILL, "the killed start's exit status")
    third = session.start_program()
    third.window(ABOUT)
    check(third.window_now(REFUSAL_BOX) is None, "the start after SIGKILL was refused")
    calculator = third.past_about()
    about_again_on_top(third, calculator)
    check_equal(exit_through_file_menu(third, calculator), 0,
                "the exit status of the start after SIGKILL")


if __name__ == "__main__":
    main(test)
