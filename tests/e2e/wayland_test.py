# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program on Wayland, under Weston, with Qt's Wayland plugin:

- In Weston's X11 mode, on this session's Xvfb with a French (AZERTY)
  layout, real X key events reach it through the compositor, and the keys
  act by their places as on X11: the digit row gives digits, the keypad's
  keys are the keypad's. The same keys go to the program on X11 (xcb) first,
  and give the same expressions and answers.
- In Weston's headless mode it starts natively on Wayland, quietly (nothing
  on standard error but the protocol log that the test asks for), names its
  desktop file to the compositor as its app id, and weston-screenshooter
  shows its about window.

Skips where Weston or Qt's Wayland plugin is missing.

    /usr/bin/python3 wayland_test.py --program PATH --list-file PATH
"""

import glob
import os
import re
import shutil
import subprocess

from tavcalc_e2e import (ABOUT, CALCULATOR, Skip, caret_of, check, check_equal,
                         exit_through_file_menu, find_one, focus_window, image_pixels, keys, main,
                         pyatspi, read_log, text_of, wait_equal, wait_for, xdotool)

DESKTOP_FILE_NAME = "org.tavcalc.TavCalc"
SCREEN = (1024, 768)
# A line of libwayland's protocol log (WAYLAND_DEBUG): "[ 800826.079]  -> ...".
PROTOCOL_LINE = re.compile(r"^\[\s*\d+\.\d+\] ")
# The about window's light grey and the teal of its title.
GREY, TEAL = (192, 192, 192), (0, 128, 128)

# Keys of a French layout by their names there; their places are those of
# the US 1, 2, 3, 4, 5, 9 and 0 of the digit row. Each case starts from an
# empty expression ("&CALC"): the keys, the expression, the last key, and the
# display after it.
CASES = [
    ("the digit row gives digits", ["ampersand", "KP_Add", "eacute"], "1 + 2", "equal", " 3."),
    ("the keypad's operators", ["quotedbl", "KP_Multiply", "apostrophe", "KP_Subtract",
                                "parenleft", "KP_Divide", "ampersand"],
     "3 * 4 - 5 / 1", "KP_Enter", " 7."),
    ("Shift on the digit row's 9 and 0", ["shift+ccedilla", "ampersand", "KP_Add", "eacute",
                                          "shift+agrave"], "(1 + 2)", "Return", " 3."),
]


class Weston:
    """One Weston on its own socket in the session's runtime folder."""

    def __init__(self, session, name, backend_arguments):
        self.socket = f"tavcalc-e2e-{name}"
        self.log = os.path.join(session.root, f"weston-{name}.log")
        config = os.path.join(session.root, f"weston-{name}.ini")
        with open(config, "w") as f:
            # No on-screen keyboard (weston-keyboard): it would take the keys.
            f.write("[core]\nidle-time=0\n\n[input-method]\npath=\n")
        self.process = session.start_helper(
            ["weston", *backend_arguments, "--use-pixman", "--debug",
             f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", f"--socket={self.socket}",
             f"--config={config}", f"--log={self.log}"],
            stdout=self.log + ".out", stderr=self.log + ".out")
        path = os.path.join(session.runtime, self.socket)

        def probe():
            check(self.process.poll() is None,
                  f"Weston ended with status {self.process.returncode}: {self.log_text()[-2000:]}")
            return os.path.exists(path)
        wait_for(probe, f"Weston's socket {self.socket}", timeout=20)
        self.env = {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": self.socket}

    def log_text(self):
        return read_log(self.log)

    def screenshot(self, session, folder):
        """The output as weston-screenshooter takes it (a PNG file)."""
        os.makedirs(folder)
        result = subprocess.run(["weston-screenshooter"], cwd=folder, capture_output=True,
                                text=True, timeout=30,
                                env={**session.env, "WAYLAND_DISPLAY": self.socket})
        shots = glob.glob(os.path.join(folder, "*.png"))
        check(result.returncode == 0 and len(shots) == 1,
              f"weston-screenshooter failed ({result.returncode}): {result.stderr.strip()}")
        return shots[0]

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def read_text(path):
    with open(path, errors="replace") as f:
        return f.read()


def headless_start(session):
    weston = Weston(session, "headless", ["--backend=headless-backend.so"])
    errors = os.path.join(session.root, "wayland-stderr.txt")
    program = session.start_program(env={**weston.env, "WAYLAND_DEBUG": "client"}, stderr=errors)
    about = program.window(ABOUT)
    check(about is not None, "no about window on Wayland")

    # The protocol log shows the app id and the title that the compositor got.
    def app_id():
        return f'set_app_id("{DESKTOP_FILE_NAME}")' in read_text(errors)
    wait_for(app_id, f"the app id {DESKTOP_FILE_NAME} in the Wayland protocol log")
    check(f'set_title("{ABOUT}")' in read_text(errors), "the about window's title did not "
          "reach the compositor")

    # Painted: the window's light grey and the title's teal are on the screen.
    def painted():
        shot = weston.screenshot(session, os.path.join(session.root, f"shot-{len(shots)}"))
        shots.append(shot)
        rows = image_pixels(shot)
        counts = {GREY: 0, TEAL: 0}
        for row in rows:
            for pixel in row:
                if pixel in counts:
                    counts[pixel] += 1
        sizes.append((len(rows[0]) if rows else 0, len(rows)))
        return counts[GREY] > 100000 and counts[TEAL] > 500
    shots, sizes = [], []
    wait_for(painted, "the about window on Weston's screen")
    check_equal(sizes[-1], SCREEN, "the screenshot's size")
    print(f"screenshot of the about window on Wayland: {shots[-1]}", flush=True)

    # Quiet: nothing on standard error but the protocol log.
    program.process.kill()
    program.wait_end()
    others = [line for line in read_text(errors).splitlines() if not PROTOCOL_LINE.match(line)]
    check(not others, "the program wrote to standard error on Wayland: " + " / ".join(others))
    weston.stop()


def type_cases(platform, program, calculator, give_keyboard):
    expr = find_one(calculator, "the expression", role=pyatspi.ROLE_TEXT, name="Expression")
    answer = find_one(calculator, "the display", role=pyatspi.ROLE_LABEL, name="0.")
    for name, typed, expression, last, display in CASES:
        what = f"{platform}, {name}"
        print(f"case: {what}", flush=True)
        give_keyboard()
        keys("alt+c")
        wait_equal(lambda: (text_of(expr), answer.name), ("", "0."), f"{what}: a fresh start")
        keys(*typed)
        wait_equal(lambda: (text_of(expr), caret_of(expr)), (expression, len(expression)),
                   f"{what}: the expression")
        keys(last)
        wait_equal(lambda: answer.name, display, f"{what}: the display after {last}")


def keys_on_both_platforms(session):
    if shutil.which("setxkbmap") is None:
        raise Skip("setxkbmap is not installed (Debian: x11-xkb-utils)")
    subprocess.run(["setxkbmap", "-display", session.env["DISPLAY"], "fr"], check=True,
                   timeout=15)

    # X11: the program on the session's Xvfb itself.
    program = session.start_program()
    calculator = program.past_about()
    type_cases("X11", program, calculator, lambda: focus_window(CALCULATOR))
    check_equal(exit_through_file_menu(program, calculator), 0, "X11: the exit status")

    # Wayland: Weston as a window of the Xvfb, which takes its keymap from
    # the X server and passes the X key events on.
    weston = Weston(session, "x11", ["--backend=x11-backend.so"])

    def weston_windows():
        # xdotool's search by name does not find Weston's window (titled
        # "Weston Compositor - screen0"); its search by class does.
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--class",
                               "^Weston Compositor$"],
                              capture_output=True, text=True, timeout=15).stdout.split()
    weston_window = wait_for(weston_windows, "Weston's window on the X server")[0]

    def give_keyboard():
        xdotool("windowfocus", "--sync", weston_window)

    program = session.start_program(env=weston.env)
    program.window(ABOUT)
    give_keyboard()
    keys("Return")
    calculator = program.window(CALCULATOR)
    type_cases("Wayland", program, calculator, give_keyboard)
    # Killed, not ended: Qt's Wayland plugin leaves memory of libwayland and
    # xkbcommon unreleased at exit, which a sanitizer build reports.
    program.process.kill()
    program.wait_end()
    weston.stop()


def test(session):
    if shutil.which("weston") is None or shutil.which("weston-screenshooter") is None:
        raise Skip("Weston is not installed (Debian: weston)")
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        raise Skip("Qt's Wayland platform plugin is not installed (Debian: qt6-wayland)")
    keys_on_both_platforms(session)
    headless_start(session)


if __name__ == "__main__":
    main(test)
