# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The shared helper of the end-to-end tests: a virtual X server, a private
session bus with the accessibility bus, the real program in a fresh working
folder, its accessibility tree (pyatspi) and real X key and mouse events
(xdotool).

Written for the system Python (/usr/bin/python3), which holds Debian's
pyatspi bindings. A test script imports this module first: when the script
is not yet inside its own session bus, the import starts it again under
dbus-run-session with a runtime folder of its own, so that the session bus
and the accessibility bus (started on demand by at-spi2-core's launcher,
with its socket in that folder) belong to this one run. Each session
has its own Xvfb (a free display, from -displayfd) and its own runtime
folder, so that no other start of the program refuses this one. There is no
window manager: a test gives a window the keyboard with focus_window().

    from tavcalc_e2e import CALCULATOR, focus_window, keys, main

    def test(session):
        program = session.start_program()
        calculator = program.past_about()   # waits for each window
        focus_window(CALCULATOR)
        keys("2", "KP_Add", "3", "Return")

    main(test)

Which program and list file (the first set wins):
    TAVCALC_PROGRAM, TAVCALC_LIST_FILE  environment, absolute paths
    --program, --list-file              the build's defaults, from CMake
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile


def _run_in_own_bus():
    """Runs this script again inside a session bus of its own, with a
    runtime folder of its own: the accessibility bus keeps its socket there
    ($XDG_RUNTIME_DIR/at-spi/bus). Without one it takes ~/.cache/at-spi/bus,
    the same path for every run of the user, and a run that starts at the
    same time takes the socket over, so that a program started later joins
    the other run's bus."""
    runtime = tempfile.mkdtemp(prefix="tavcalc-e2e-bus-")
    env = dict(os.environ, TAVCALC_E2E_BUS="1", XDG_RUNTIME_DIR=runtime)
    child = subprocess.Popen(
        ["dbus-run-session", "--", sys.executable, os.path.abspath(sys.argv[0])] + sys.argv[1:],
        env=env)
    for stop in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(stop, lambda number, frame: child.send_signal(number))
    status = child.wait()
    shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(status if status >= 0 else 128 - status)


# Before pyatspi is imported: a private session bus for this run.
if os.environ.get("TAVCALC_E2E_BUS") != "1":
    _run_in_own_bus()

import argparse
import re
import time
import traceback

import pyatspi
from gi.repository import Atspi, GLib

DEFAULT_TIMEOUT = 10.0
# Characters that tests type beyond the US layout, as keysyms of one key each
# (unshifted, shifted).
EXTRA_KEYSYMS = ["eacute Eacute", "Greek_OMEGA", "EuroSign"]
POLL = 0.05

# The titles of the windows that more than one test reaches.
ABOUT = "About  Tav Calculator"
CALCULATOR = "T a v  Calculator"
GRAPH = "Tav Calc Graph"
# The welcome window: its caption is a blank, its accessible name the scheme's.
SCHEME_WELCOME = "Money Chain of Tav Calculator"
LIST_WINDOW = "Make Money for You"
ENTRY_WINDOW = "Entering A New Distributer Information"


class Failure(AssertionError):
    pass


class Skip(Exception):
    """Raised by a test that cannot run here (a program it needs is missing):
    the script ends with status 77, which CMake counts as skipped."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: {actual!r}, expected {expected!r}")


def read_log(path):
    """A text file that a program writes as it goes (a log, its standard
    error), as it is now: "" while it is not there."""
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def wait_for(probe, what, timeout=DEFAULT_TIMEOUT):
    """Polls probe() until it gives a true value, and returns that value."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        pump_events()
        try:
            value = probe()
            if value:
                return value
        except (GLib.Error, RuntimeError, LookupError) as error:
            last_error = error  # a node that went away while it was read
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Failure(f"timed out after {timeout:g} s waiting for {what}{detail}")
        time.sleep(POLL)


def wait_equal(read, expected, what, timeout=DEFAULT_TIMEOUT):
    """Polls read() until it gives expected; a timeout names the last value."""
    last = []

    def probe():
        last[:] = [read()]
        return last[0] == expected
    try:
        wait_for(probe, what, timeout)
    except Failure:
        seen = repr(last[0]) if last else "nothing"
        raise Failure(f"{what}: {seen}, expected {expected!r} (waited {timeout:g} s)") from None


# --- The accessibility tree ---------------------------------------------------

def pump_events():
    """Lets the accessibility events that have arrived reach their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def state_names(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def has_state(node, state):
    return node.getState().contains(state)


def text_interface(node):
    try:
        return node.queryText()
    except NotImplementedError:
        return None


def text_of(node):
    """The text of a node with the text interface (a text box), else its name."""
    text = text_interface(node)
    if text is None:
        return node.name
    return text.getText(0, -1)


def caret_of(node):
    text = text_interface(node)
    check(text is not None, f"{describe(node)} has no text interface")
    return text.caretOffset


def children(node):
    result = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT)


class Seen:
    """One node as one walk of the tree saw it."""

    def __init__(self, node, depth):
        self.node = node
        self.depth = depth
        self.role = node.getRole()
        self.role_name = node.getRoleName()
        self.name = node.name
        self.description = node.description
        self.states = state_names(node)
        self.text = self.caret = None
        if self.role in TEXT_ROLES:
            text = text_interface(node)
            if text is not None:
                self.text, self.caret = text.getText(0, -1), text.caretOffset

    def line(self):
        shown = sorted(self.states - {"enabled", "sensitive", "visible"})
        line = f"{'  ' * self.depth}[{self.role_name}] {self.name!r}"
        if self.description:
            line += f" desc={self.description!r}"
        line += f" {{{' '.join(shown)}}}"
        if self.text is not None:
            line += f" text={self.text!r} caret={self.caret}"
        return line


def walk(root, depth=0):
    """The root and everything under it, read once."""
    seen = [Seen(root, depth)]
    for child in children(root):
        seen += walk(child, depth + 1)
    return seen


def find_all(root, role=None, name=None, showing=None, predicate=None):
    """The nodes under root that fit; one walk reads only roles and names."""
    found = []

    def visit(node):
        for child in children(node):
            if (role is None or child.getRole() == role) and \
                    (name is None or child.name == name) and \
                    (showing is None or has_state(child, pyatspi.STATE_SHOWING) == showing) and \
                    (predicate is None or predicate(child)):
                found.append(child)
            visit(child)
    visit(root)
    return found


def find_one(root, what, **criteria):
    found = find_all(root, **criteria)
    check(len(found) == 1, f"{len(found)} nodes for {what} in {describe(root)}")
    return found[0]


def describe(node):
    try:
        return f"[{node.getRoleName()}] {node.name!r}"
    except GLib.Error:
        return "[gone]"


def print_tree(seen, title):
    """Prints a walk: role, name, description, states, and for text boxes
    their text and caret."""
    print(f"--- accessibility tree: {title} ---")
    print("\n".join(s.line() for s in seen))
    print(f"--- end of {title} ---", flush=True)


def unnamed_focusable(seen):
    """The focusable controls of a walk that a screen reader cannot name."""
    return [s for s in seen if "focusable" in s.states and not s.name.strip()]


def extents_of(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def center_of(node):
    x, y, width, height = extents_of(node)
    check(width > 0 and height > 0, f"{describe(node)} has no extents on the screen")
    return x + width // 2, y + height // 2


class EventLog:
    """Records accessibility events of the given types (while pumped)."""

    def __init__(self, *event_types):
        self.events = []
        self._types = event_types
        pyatspi.Registry.registerEventListener(self._record, *event_types)

    def _record(self, event):
        try:
            source_name = event.source.name
            source_role = event.source.getRole()
        except GLib.Error:
            source_name, source_role = None, None
        self.events.append((event.type, source_role, source_name, event.detail1))

    def clear(self):
        pump_events()
        self.events = []

    def wait(self, what, match, timeout=DEFAULT_TIMEOUT):
        return wait_for(lambda: [e for e in self.events if match(*e)], what, timeout)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, *self._types)


# --- X input ----------------------------------------------------------------

def xdotool(*args, timeout=15):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True,
                            timeout=timeout)
    check(result.returncode == 0,
          f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout


def x_window(title, timeout=DEFAULT_TIMEOUT):
    """The X window id of the one visible window with exactly this title."""
    pattern = "^" + "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in title) + "$"

    def probe():
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                                capture_output=True, text=True, timeout=15)
        ids = result.stdout.split()
        return ids[0] if len(ids) == 1 else None
    return wait_for(probe, f"the X window {title!r}", timeout)


def focus_window(title):
    """Gives the keyboard to a window: there is no window manager to do it."""
    window_id = x_window(title)
    xdotool("windowfocus", "--sync", window_id)
    return window_id


def keys(*names):
    xdotool("key", "--delay", "40", *names)


def type_text(text):
    xdotool("type", "--delay", "30", text)


def click(node):
    x, y = center_of(node)
    # One connection keeps the move before the click. (No --sync: this
    # xdotool waits for ever when the pointer is already there.)
    xdotool("mousemove", str(x), str(y), "click", "1")


def screenshot(x, y, width, height):
    """The pixels of a screen area, as rows of (r, g, b)."""
    return pixels_of(subprocess.run(
        ["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage",
         "-depth", "8", "ppm:-"], capture_output=True, timeout=30, check=True).stdout)


def image_pixels(path):
    """The pixels of an image file (PNG, ...), as rows of (r, g, b)."""
    return pixels_of(subprocess.run(["convert", path, "-depth", "8", "ppm:-"],
                                    capture_output=True, timeout=30, check=True).stdout)


def pixels_of(data):
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    check(header is not None, "the picture is not an 8-bit binary PPM")
    w, h = int(header.group(1)), int(header.group(2))
    rest = data[header.end():]
    rows = []
    for row in range(h):
        line = rest[row * w * 3:(row + 1) * w * 3]
        rows.append([tuple(line[i:i + 3]) for i in range(0, len(line), 3)])
    return rows


# --- The session ------------------------------------------------------------

def _descends_from(pid, ancestor):
    while pid > 1:
        if pid == ancestor:
            return True
        try:
            with open(f"/proc/{pid}/stat") as stat:
                pid = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            return False
    return False


class Program:
    """One start of the program, and its node in the accessibility tree."""

    def __init__(self, process):
        self.process = process
        self._app = None

    @property
    def pid(self):
        return self.process.pid

    def app(self, timeout=DEFAULT_TIMEOUT):
        """The program's application node (the process or one it started)."""
        def probe():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in children(desktop):
                try:
                    if _descends_from(app.get_process_id(), self.pid):
                        return app
                except GLib.Error:
                    continue
            return None
        if self._app is None:
            self._app = wait_for(probe, f"the program (pid {self.pid}) on the accessibility bus",
                                 timeout)
        return self._app

    def window(self, title, timeout=DEFAULT_TIMEOUT):
        """The showing top-level window of this title, once it is there."""
        def probe():
            check(self.running(), f"the program ended (status {self.process.returncode}) "
                  f"before the window {title!r} showed")
            return self.window_now(title)
        return wait_for(probe, f"the window {title!r}", timeout)

    def window_now(self, title):
        for window in children(self.app()):
            if window.name == title and has_state(window, pyatspi.STATE_SHOWING):
                return window
        return None

    def wait_gone(self, title, timeout=DEFAULT_TIMEOUT):
        wait_for(lambda: self.window_now(title) is None, f"the window {title!r} to go",
                 timeout)

    def wait_end(self, timeout=DEFAULT_TIMEOUT):
        """The exit status once the process has ended."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program (pid {self.pid}) did not end within {timeout:g} s")

    def running(self):
        return self.process.poll() is None

    def past_about(self):
        """Answers the about window with Enter ("&Ok" is its default button)
        and returns the calculator window that follows it."""
        self.window(ABOUT)
        focus_window(ABOUT)
        keys("Return")
        return self.window(CALCULATOR)


def exit_through_file_menu(program, calculator):
    """File > "E&xit" with real keys, once the menu is open; the exit status."""
    focus_window(CALCULATOR)
    keys("alt+f")
    file_menu = find_one(calculator, "the File menu", role=pyatspi.ROLE_MENU_ITEM, name="File")
    exit_item = find_one(file_menu, "Exit", role=pyatspi.ROLE_MENU_ITEM, name="Exit")
    wait_for(lambda: has_state(exit_item, pyatspi.STATE_SHOWING), "the File menu open")
    keys("x")
    return program.wait_end()


def open_list_window(program, on_welcome=None):
    """The scheme's list window, opened from the calculator window: the
    scheme's entry of the About menu, then "OK" in the welcome window (which
    on_welcome, if given, sees first)."""
    focus_window(CALCULATOR)
    keys("alt+a")
    type_text("m")
    welcome = program.window(SCHEME_WELCOME)
    if on_welcome is not None:
        on_welcome(welcome)
    click(find_one(welcome, "OK", role=pyatspi.ROLE_PUSH_BUTTON, name="OK"))
    return program.window(LIST_WINDOW)


class Session:
    """A virtual X server, a fresh working folder with a copy of the list
    file, and the programs started in it; everything is ended and removed
    when the session closes, also after a failure."""

    def __init__(self, program, list_file, options):
        self.program_path = program
        self.list_file = list_file
        self.options = options
        self.root = tempfile.mkdtemp(prefix="tavcalc-e2e-")
        self.work = os.path.join(self.root, "work")
        os.mkdir(self.work)
        shutil.copyfile(list_file, os.path.join(self.work, "TAVCALC.DDF"))
        # A private runtime folder: the single-instance guard of another run
        # (or of a Tav Calc used on this machine) is not this test's.
        runtime = os.path.join(self.root, "runtime")
        os.mkdir(runtime, 0o700)
        home = os.path.join(self.root, "home")
        os.mkdir(home)
        self.home = home
        self.runtime = runtime
        self.programs = []
        self.helpers = []
        self.xvfb = None
        self.env = dict(os.environ)
        self.env.update(XDG_RUNTIME_DIR=runtime, HOME=home, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY", "QT_ACCESSIBILITY", "NO_AT_BRIDGE"):
            self.env.pop(name, None)
        self._start_xvfb()
        os.environ.update(DISPLAY=self.env["DISPLAY"], XDG_RUNTIME_DIR=runtime)
        # Read every property afresh: a cached one may lag behind the program.
        Atspi.Accessible.set_cache_mask(pyatspi.Registry.getDesktop(0), Atspi.Cache.NONE)

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n"):
            check(time.monotonic() < deadline and self.xvfb.poll() is None,
                  "the virtual X server did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        check(number.strip().isdigit(), "the virtual X server gave no display number")
        self.env["DISPLAY"] = ":" + number.decode().strip()
        self._add_keysyms()

    def _add_keysyms(self):
        """Gives the characters beyond the US layout that the tests type a key
        of their own, before any program starts. Otherwise xdotool binds a
        spare key for each such character while it types it and unbinds it
        at once: a program that reads the changed key map only after that
        (a slow sanitizer build) gets no character."""
        if shutil.which("xmodmap") is None:
            return
        xmodmap = ["xmodmap", "-display", self.env["DISPLAY"]]
        table = subprocess.run(xmodmap + ["-pke"], capture_output=True, text=True, timeout=15,
                               check=True).stdout
        free = [int(line.split()[1]) for line in table.splitlines()
                if line.startswith("keycode") and len(line.split()) == 3 and
                int(line.split()[1]) > 8]
        check(len(free) >= len(EXTRA_KEYSYMS), "the virtual X server has no spare key codes")
        for code, keysyms in zip(free, EXTRA_KEYSYMS):
            subprocess.run(xmodmap + ["-e", f"keycode {code} = {keysyms}"], timeout=15,
                           check=True)

    def start_program(self, env=None, unset=(), stderr=None):
        """Starts the program in the working folder; env adds to the
        session's environment, unset takes names out of it, and stderr, a
        file name, takes the program's standard error."""
        process = self.start_helper([self.program_path], env=env, unset=unset, stderr=stderr,
                                    cwd=self.work)
        program = Program(process)
        self.programs.append(program)
        return program

    def start_helper(self, argv, env=None, unset=(), stdout=None, stderr=None, cwd=None):
        """Starts another program (a screen reader, a compositor) in a
        process group of its own, which the session ends when it closes."""
        environment = dict(self.env)
        environment.update(env or {})
        for name in unset:
            environment.pop(name, None)
        outputs = [open(name, "wb") if name else None for name in (stdout, stderr)]
        try:
            process = subprocess.Popen(argv, cwd=cwd or self.root, env=environment,
                                       stdout=outputs[0], stderr=outputs[1],
                                       start_new_session=True)
        finally:
            for output in outputs:
                if output:
                    output.close()
        self.helpers.append(process)
        return process

    def path(self, name):
        return os.path.join(self.work, name)

    def read_file(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def close(self):
        for process in [program.process for program in self.programs] + self.helpers:
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                pass
        if self.xvfb is not None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
        shutil.rmtree(self.root, ignore_errors=True)


def main(test, extra_options=()):
    """Runs test(session) and reports: exit status 0 on success, 1 on failure,
    77 when the test raised Skip."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", help="the build's tavcalc (TAVCALC_PROGRAM wins)")
    parser.add_argument("--list-file", help="the build's TAVCALC.DDF (TAVCALC_LIST_FILE wins)")
    for option, help_text in extra_options:
        parser.add_argument(option, help=help_text)
    options = parser.parse_args()
    program = os.environ.get("TAVCALC_PROGRAM") or options.program
    list_file = os.environ.get("TAVCALC_LIST_FILE") or options.list_file
    if not program or not os.path.isabs(program) or not os.access(program, os.X_OK):
        print(f"FAIL: no program to run: {program!r}", file=sys.stderr)
        return sys.exit(1)
    if not list_file or not os.path.isfile(list_file):
        print(f"FAIL: no list file: {list_file!r}", file=sys.stderr)
        return sys.exit(1)
    print(f"program: {program}\nlist file: {list_file}", flush=True)
    started = time.monotonic()
    session = None
    try:
        session = Session(program, list_file, options)
        test(session)
    except Skip as reason:
        print(f"SKIP: {reason}", flush=True)
        status = 77
    except Exception:
        traceback.print_exc()
        print(f"FAIL after {time.monotonic() - started:.1f} s", file=sys.stderr, flush=True)
        status = 1
    else:
        print(f"PASS in {time.monotonic() - started:.1f} s", flush=True)
        status = 0
    finally:
        if session is not None:
            session.close()
    sys.exit(status)
