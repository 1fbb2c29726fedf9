# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""A real screen reader, Orca, with the real program: Orca runs on this
test's own accessibility bus with speech and braille off and its debug log in
a file, where it writes every utterance it would speak. The test closes the
about window and types with real X key events; Orca has to say the
calculator window, the expression box, the answer and each error message.
Orca's settings are its own (a folder of the session): its laptop layout, so
that the keypad's keys reach the program instead of being Orca's commands.
Skips where Orca is not installed.

    /usr/bin/python3 screen_reader_test.py --program PATH --list-file PATH
"""

import json
import os
import re
import shutil
import threading
import tty

from tavcalc_e2e import (ABOUT, CALCULATOR, Failure, Skip, check, focus_window, keys, main,
                         wait_for)

# Orca's log line once it listens to events and keys (Orca 43).
ORCA_READY = "ORCA: Startup complete notification made"
# What Orca prints when it finds another Orca process of the user.
OTHER_ORCA = "Another screen reader process is already running"
# "12:49:15.628520 - SPEECH OUTPUT: '5.'{'established': False}"
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{.*\})?$")

# Keys typed into the calculator window, and what Orca says at the end. The
# keypad's "+" is the plus sign; Ctrl+C clears between the cases.
CASES = [
    ("an answer", ["2", "KP_Add", "3", "Return"], "5."),
    ("a missing factor", ["ctrl+c", "2", "KP_Add", "shift+0", "Return"],
     "Missing a Factor or Term."),
    ("a parenthesis without its opening", ["ctrl+c", "2", "shift+0", "Return"],
     "Close Parenthesis without open one."),
]


class OrcaLog:
    """Orca's debug log, read as Orca writes it, and its utterances in order.

    Orca writes the log through a Python file, which holds back up to 8 KB
    unless the file is a terminal: so the log goes to a pseudo-terminal, and
    a thread copies what comes out of it into a file and a list of lines."""

    def __init__(self, path):
        self.path = path
        self.read = 0  # utterances already matched
        self._lines = []
        self._partial = b""
        self._lock = threading.Lock()
        self._master, self._terminal = os.openpty()
        tty.setraw(self._terminal)  # "\n" stays "\n"
        self.terminal = os.ttyname(self._terminal)
        threading.Thread(target=self._copy, daemon=True).start()

    def _copy(self):
        with open(self.path, "wb") as copy:
            while True:
                try:
                    chunk = os.read(self._master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                copy.write(chunk)
                copy.flush()
                with self._lock:
                    *complete, self._partial = (self._partial + chunk).split(b"\n")
                    self._lines += [line.decode("utf-8", "replace") for line in complete]

    def lines(self):
        with self._lock:
            return list(self._lines)

    def utterances(self):
        found = []
        for line in self.lines():
            match = UTTERANCE.search(line)
            if match:
                found.append(match.group(1))
        return found

    def wait_ready(self, orca, output, timeout=30):
        """Waits for Orca's ready line; a failure shows the end of its log
        and of its output."""
        def printed():
            try:
                with open(output, errors="replace") as f:
                    return f.read().strip()
            except FileNotFoundError:
                return ""

        def tail():
            return f"log: {' / '.join(self.lines()[-5:])}; output: {printed()[-2000:]}"

        def probe():
            if orca.poll() is not None and OTHER_ORCA in printed():
                raise Skip("another Orca of this user runs on this machine, and Orca "
                           "starts only once a user")
            check(orca.poll() is None, f"Orca ended with status {orca.returncode}; {tail()}")
            return any(ORCA_READY in line for line in self.lines())
        try:
            wait_for(probe, "Orca to start", timeout)
        except Failure as failure:
            raise Failure(f"{failure}; {tail()}") from None

    def wait_said(self, expected, what, starts=False, timeout=15):
        """Waits for an utterance after those matched before, equal to
        expected (or starting with it)."""
        def probe():
            later = self.utterances()[self.read:]
            for i, said in enumerate(later):
                if said == expected or (starts and said.startswith(expected)):
                    self.read += i + 1
                    return True
            return False
        try:
            wait_for(probe, what, timeout)
        except Failure:
            said = self.utterances()[self.read:]
            raise Failure(f"Orca did not say {expected!r} for {what}; it said since: {said}") \
                from None


def write_settings(folder):
    """Orca's settings: no speech, no braille, the laptop keyboard layout."""
    os.makedirs(folder)
    settings = {
        "general": {"enableSpeech": False, "enableBraille": False, "keyboardLayout": 2},
        "profiles": {"default": {"profile": ["Default", "default"]}},
        "pronunciations": {}, "keybindings": {},
    }
    with open(os.path.join(folder, "user-settings.conf"), "w") as f:
        json.dump(settings, f)


def test(session):
    orca_path = shutil.which("orca")
    if orca_path is None:
        raise Skip("Orca is not installed (Debian: orca)")
    prefs = os.path.join(session.root, "orca")
    write_settings(prefs)
    log = OrcaLog(os.path.join(session.root, "orca.log"))
    output = os.path.join(session.root, "orca.out")
    # Orca looks for other Orcas of the user by process name, on any display
    # and bus, and refuses to start beside one (--replace would kill it):
    # started through its interpreter, it is not found by another test's
    # Orca. It still refuses where a user's own Orca runs.
    with open(orca_path, "rb") as script:
        shebang = script.readline().decode().strip()
    interpreter = shebang[2:].split() if shebang.startswith("#!") else []
    orca = session.start_helper(
        interpreter + [orca_path, "--disable", "speech", "--disable", "braille",
                       "--user-prefs", prefs, "--debug-file", log.terminal],
        stdout=output, stderr=output)
    try:
        log.wait_ready(orca, output)

        program = session.start_program()
        program.window(ABOUT)
        log.wait_said("About  Tav Calculator dialog", "the about window", starts=True)
        focus_window(ABOUT)
        keys("Return")
        program.window(CALCULATOR)
        # No window manager activates the new window: the test gives it the
        # keyboard, as a desktop would.
        focus_window(CALCULATOR)
        log.wait_said("T a v  Calculator frame.", "the calculator window")
        log.wait_said("Expression text.", "the expression box")

        for name, typed, said in CASES:
            print(f"case: {name}", flush=True)
            keys(*typed)
            log.wait_said(said, name)
    finally:
        print("--- what Orca said ---")
        print("\n".join(log.utterances()))
        print("--- end of what Orca said ---", flush=True)


if __name__ == "__main__":
    main(test)
