# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""A monkey in a box: the real program, as user nobody, gets random keys and
clicks for a while in whatever window it shows, and now and then a known
way into a window it has not been in yet (the graph window and its "Save
Image" dialog, the scheme's windows, the maintenance window). The program
runs in a box (box.py): a private mount namespace in which everything but
its throwaway home, working, temporary and runtime folders is read-only, with
a session bus of its own and a print server that is not there.

It checks: the program never ends but by "E&xit" or its close box (then it
is started again), with status 0; it writes nothing on standard error; at
the end every window can be left (its close box, Esc or Enter), the last
one ending the program; and no file outside the working folder changed: the
throwaway home and temporary folder with a user's files in them (the only
new entries allowed there are the PNG images and folders that the monkey
saves and makes in the Save Image dialog), a folder of nobody's outside the
box, and a sample of the system's files.

The seed is printed; TAVCALC_MONKEY_SEED replays a run (the timing of the
program may still make it differ), TAVCALC_MONKEY_SECONDS sets how long the
monkey plays (40 s by default).

    /usr/bin/python3 monkey_test.py --program PATH --list-file PATH

Skips (status 77) when not run as root (only root can become nobody and
make the box), when Xvfb, unshare, setpriv or dbus-run-session is missing,
or when the box cannot be built here.
"""

import collections
import ctypes
import ctypes.util
import glob
import hashlib
import os
import pwd
import random
import shutil
import stat
import subprocess
import sys
import tempfile
import time

from tavcalc_e2e import ABOUT, CALCULATOR, ENTRY_WINDOW, GRAPH, LIST_WINDOW, Failure, Skip, \
    check, main, read_log

HERE = os.path.dirname(os.path.abspath(__file__))
BOX = os.path.join(HERE, "box.py")
USER = "nobody"

WELCOME = " "  # the scheme's welcome window has a blank caption
HOW = '" How to Make Money with This Program ? "'
PROFIT = '" Disributer\'s Profits Example "'
MAINTENANCE = "Distributers List Maintenance"
SAVE_IMAGE = "Save Image"

# --- The X server, seen as a window manager would -----------------------------


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
                ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("screen", ctypes.c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


IS_VIEWABLE = 2
CLIENT_MESSAGE = 33
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class Window:
    def __init__(self, wid, title, x, y, width, height, popup):
        self.id, self.title, self.popup = wid, title, popup
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        kind = "popup" if self.popup else "window"
        return f"{kind} {self.title!r} ({self.width}x{self.height})"


class XServer:
    """The top-level windows in stacking order, and the close box (the
    WM_DELETE_WINDOW message a window manager sends), through libX11."""

    def __init__(self, display):
        x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                           ctypes.POINTER(XWindowAttributes)]
        x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                 ctypes.POINTER(ctypes.c_char_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(XEvent)]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # A window can go between two requests: its errors are not fatal here.
        self._ignore = ERROR_HANDLER(lambda display, error: 0)
        x.XSetErrorHandler(self._ignore)
        self.x = x
        self.display = x.XOpenDisplay(display.encode())
        check(self.display, f"cannot open the display {display}")
        self.root = x.XDefaultRootWindow(self.display)
        self.protocols = x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        self.delete = x.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)

    def windows(self):
        """The viewable top-level windows, bottom first."""
        x = self.x
        x.XSync(self.display, 0)
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not x.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                            ctypes.byref(children), ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            x.XFree(children)
        found = []
        for wid in ids:
            attributes = XWindowAttributes()
            if not x.XGetWindowAttributes(self.display, wid, ctypes.byref(attributes)):
                continue
            if attributes.map_state != IS_VIEWABLE:
                continue
            name = ctypes.c_char_p()
            title = ""
            if x.XFetchName(self.display, wid, ctypes.byref(name)) and name.value is not None:
                title = name.value.decode("utf-8", "replace")
                x.XFree(name)
            found.append(Window(wid, title, attributes.x, attributes.y, attributes.width,
                                attributes.height, bool(attributes.override_redirect)))
        return found

    def close_box(self, window):
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window.id
        event.xclient.message_type = self.protocols
        event.xclient.format = 32
        event.xclient.data[0] = self.delete
        event.xclient.data[1] = 0  # CurrentTime
        self.x.XSendEvent(self.display, window.id, 0, 0, ctypes.byref(event))
        self.x.XFlush(self.display)

    def close(self):
        self.x.XCloseDisplay(self.display)


# --- Input --------------------------------------------------------------------

LETTERS = list("abcdefghijklmnopqrstuvwxyz")
DIGITS = list("0123456789")
PLAIN_KEYS = (LETTERS + DIGITS + [
    "space", "Return", "KP_Enter", "Escape", "Tab", "shift+Tab", "BackSpace", "Delete",
    "shift+Delete", "Insert", "Home", "End", "Left", "Right", "Up", "Down", "Page_Up",
    "Page_Down", "plus", "minus", "asterisk", "slash", "parenleft", "parenright", "period",
    "comma", "numbersign", "eacute", "asciicircum", "exclam", "KP_Add", "KP_Subtract",
    "KP_Multiply", "KP_Divide", "KP_Decimal", "KP_0", "KP_5", "Menu", "shift+F10"] +
    [f"F{n}" for n in range(1, 13)])
# No Ctrl+Alt: on some X servers Ctrl+Alt+Backspace ends the server.
CHORD_KEYS = ([f"alt+{k}" for k in LETTERS + DIGITS] + [f"ctrl+{k}" for k in LETTERS + DIGITS] +
              [f"shift+{k}" for k in LETTERS + ["Left", "Right", "Home", "End"]])


def key(name):
    xdotool("key", "--clearmodifiers", name)


def xdotool(*args):
    subprocess.run(["xdotool", *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=15)


def click_at(window, x, y, button=1, repeat=1):
    xdotool("mousemove", str(window.x + x), str(window.y + y), "click", "--repeat", str(repeat),
            "--delay", "60", str(button))


def px(twips):
    return twips // 15


# Known ways into windows, from the window that has them: (the window it
# leads to, what to do). A click's place is the design's, in twips.
EXCURSIONS = {
    CALCULATOR: [
        (ABOUT, [("keys", ["alt+a", "t"])]),
        ("Examples", [("keys", ["alt+h", "e"])]),
        (WELCOME, [("keys", ["alt+a", "m"])]),
        (GRAPH, [("keys", ["alt+g", "x", "Return"])]),
    ],
    GRAPH: [
        # The drawing area's context menu: "Copy Image", "Save Image…".
        (SAVE_IMAGE, [("click", 120 + 3750, 180 + 2300, 3), ("keys", ["Down", "Down", "Return"])]),
    ],
    WELCOME: [(LIST_WINDOW, [("keys", ["alt+o"])])],
    LIST_WINDOW: [
        (HOW, [("click", 240 + 1147, 5820 + 400, 1)]),
        (ENTRY_WINDOW, [("click", 5160 + 1267, 5820 + 400, 1)]),
        (MAINTENANCE, [("keys", ["numbersign", "eacute"])]),
    ],
    HOW: [(PROFIT, [("click", 2160 + 1507, 6000 + 217, 1)])],
    MAINTENANCE: [
        ("Tav Calc", [("click", 2460 + 1057, 2580 + 187, 1)]),  # "Print Kept Dist"
    ],
}


class Monkey:
    def __init__(self, x, seed):
        self.x = x
        self.random = random.Random(seed)
        self.visited = collections.Counter()
        self.log = collections.deque(maxlen=60)
        self.focused = None

    def top(self):
        windows = self.x.windows()
        return windows[-1] if windows else None

    def focus(self, window):
        if not window.popup and self.focused != window.id:
            xdotool("windowfocus", str(window.id))
            self.focused = window.id

    def act(self):
        window = self.top()
        if window is None:
            time.sleep(0.05)
            return
        self.visited[window.title] += 1
        self.focus(window)
        r = self.random.random()
        if r < 0.06 and self.excursion(window):
            return
        if r < 0.50:
            name = self.random.choice(PLAIN_KEYS if self.random.random() < 0.7 else CHORD_KEYS)
            self.note(window, f"key {name}")
            key(name)
        elif r < 0.55:
            text = "".join(self.random.choice(LETTERS + DIGITS + list(" .-+*/()"))
                           for _ in range(self.random.randint(1, 8)))
            self.note(window, f"type {text!r}")
            xdotool("type", "--delay", "20", text)
        elif r < 0.90:
            x = self.random.randrange(max(window.width, 1))
            y = self.random.randrange(max(window.height, 1))
            button, repeat = self.random.choice([(1, 1)] * 10 + [(1, 2)] * 2 + [(3, 1)] * 2 +
                                                [(2, 1), (4, 1), (5, 1)])
            self.note(window, f"click {button}x{repeat} at {x},{y}")
            click_at(window, x, y, button, repeat)
        elif r < 0.96:
            x1, y1 = (self.random.randrange(max(window.width, 1)),
                      self.random.randrange(max(window.height, 1)))
            x2, y2 = (self.random.randrange(max(window.width, 1)),
                      self.random.randrange(max(window.height, 1)))
            self.note(window, f"drag {x1},{y1} to {x2},{y2}")
            xdotool("mousemove", str(window.x + x1), str(window.y + y1), "mousedown", "1",
                    "mousemove", str(window.x + (x1 + x2) // 2), str(window.y + (y1 + y2) // 2),
                    "mousemove", str(window.x + x2), str(window.y + y2), "mouseup", "1")
        elif window.title != CALCULATOR or self.random.random() < 0.1:
            # Seldom the calculator's: that ends the program.
            self.note(window, "close box")
            self.x.close_box(window)
        time.sleep(0.02)

    def excursion(self, window):
        ways = [way for way in EXCURSIONS.get(window.title, [])
                if self.visited[way[0]] == 0] or EXCURSIONS.get(window.title, [])
        if not ways:
            return False
        target, steps = self.random.choice(ways)
        self.note(window, f"the way to {target!r}")
        for step in steps:
            if step[0] == "keys":
                for name in step[1]:
                    key(name)
                    time.sleep(0.1)
            else:
                click_at(window, px(step[1]), px(step[2]), step[3])
                time.sleep(0.3)
        time.sleep(0.3)
        return True

    def note(self, window, what):
        self.log.append(f"{window.title!r}: {what}")


# --- The box ------------------------------------------------------------------

SESSION_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=RUNTIME</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

def snapshot(roots, limit=4000):
    """The entries under the roots, at most `limit` a root: for a file its
    mode, owner, size, time and (when small) a digest of its bytes, for a
    folder its mode and owner (what it holds is listed itself)."""
    seen = {}
    for root in roots:
        count = 0
        for folder, dirs, files in os.walk(root):
            dirs.sort()
            for name in sorted(dirs + files):
                path = os.path.join(folder, name)
                try:
                    st = os.lstat(path)
                except OSError:
                    continue
                if stat.S_ISDIR(st.st_mode):
                    seen[path] = (st.st_mode, st.st_uid)
                else:
                    seen[path] = (st.st_mode, st.st_uid, st.st_size, st.st_mtime_ns,
                                  digest_of(path, st))
                count += 1
                if count >= limit:
                    break
            if count >= limit:
                break
        if not os.path.exists(root):
            seen[root] = None
    return seen


def digest_of(path, st):
    if not stat.S_ISREG(st.st_mode) or st.st_size > 1 << 16:
        return None
    try:
        with open(path, "rb") as f:
            return hashlib.sha256(f.read()).hexdigest()
    except OSError:
        return None


PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def saved_by_the_user(path):
    """What the user may make with the Save Image dialog in a folder of his:
    a new folder, or a PNG image."""
    if os.path.isdir(path) and not os.path.islink(path):
        return True
    try:
        with open(path, "rb") as f:
            return os.path.isfile(path) and f.read(8) == PNG_SIGNATURE
    except OSError:
        return False


def differences(before, after, users_folders):
    """The entries that changed or went, and those that came but for what
    the user saved in his own folders; and those the user saved."""
    wrong = [p for p in before if before[p] != after.get(p)]
    saved = []
    for path in after:
        if path in before:
            continue
        mine = any(path.startswith(folder + os.sep) for folder in users_folders)
        (saved if mine and saved_by_the_user(path) else wrong).append(path)
    return sorted(wrong), sorted(saved)


class Box:
    """The throwaway folders, owned by nobody, and the command that starts
    the program in them."""

    def __init__(self, session):
        self.session = session
        self.user = pwd.getpwnam(USER)
        self.root = tempfile.mkdtemp(prefix="tavcalc-monkey-")
        os.chmod(self.root, 0o755)
        self.folders = {}
        for name, mode in (("home", 0o700), ("work", 0o755), ("tmp", 0o700),
                           ("runtime", 0o700), ("log", 0o755)):
            path = os.path.join(self.root, name)
            os.mkdir(path, mode)
            os.chown(path, self.user.pw_uid, self.user.pw_gid)
            self.folders[name] = path
        listing = os.path.join(self.folders["work"], "TAVCALC.DDF")
        shutil.copyfile(session.list_file, listing)
        os.chown(listing, self.user.pw_uid, self.user.pw_gid)
        # A user's files in the home and the temporary folder, which the Save
        # Image dialog reaches (none of them an image it shows).
        self.plant(self.folders["home"], [".profile", "Documents/letter.txt",
                                          "Documents/old/notes.txt", "Pictures/sine.gif"])
        self.plant(self.folders["tmp"], ["cache/data.bin"])
        # A folder of nobody's outside the box, which nobody could change
        # if the box did not hold.
        self.outside = tempfile.mkdtemp(prefix="tavcalc-monkey-outside-")
        self.plant(self.outside, ["plot.png", "folder/notes.txt", "folder/inner/deep.txt"])
        # The session bus's socket in the runtime folder: the usual one's is
        # in /tmp, which is read-only in the box.
        self.bus_config = os.path.join(self.root, "session-bus.conf")
        with open(self.bus_config, "w") as f:
            f.write(SESSION_BUS_CONFIG.replace("RUNTIME", self.folders["runtime"]))
        self.starts = 0

    def plant(self, root, names):
        """Files of nobody's (and their folders) under root."""
        for name in names:
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(f"{name}\n")
        for folder, dirs, files in os.walk(root):
            for entry in [folder] + [os.path.join(folder, n) for n in dirs + files]:
                os.chown(entry, self.user.pw_uid, self.user.pw_gid)

    def command(self, argv):
        f = self.folders
        env = {"PATH": "/usr/bin:/bin", "HOME": f["home"], "USER": USER, "LOGNAME": USER,
               "LANG": "C.UTF-8", "DISPLAY": self.session.env["DISPLAY"],
               "XDG_RUNTIME_DIR": f["runtime"], "TMPDIR": f["tmp"], "QT_QPA_PLATFORM": "xcb",
               # No print server: printing fails with a message instead of
               # reaching a real printer.
               "CUPS_SERVER": os.path.join(f["runtime"], "no-print-server")}
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        return (["unshare", "--mount", "--propagation", "private", "--", "/usr/bin/python3",
                 BOX, "--user", USER, "--writable", self.root] +
                [f"--env={k}={v}" for k, v in env.items()] + ["--", *argv])

    def run(self, argv):
        return subprocess.run(self.command(argv), capture_output=True, text=True, timeout=60)

    def probe(self, program):
        """Proves the box: nobody can run the program and write inside the
        box, and cannot write outside it, before the monkey comes in."""
        script = ('test -x "$1" || { echo "cannot run $1"; exit 3; }; '
                  'touch "$2/probe" || exit 4; rm "$2/probe"; '
                  'for place in "$3" /tmp /var/tmp; do '
                  '  if touch "$place/tavcalc-monkey-probe" 2>/dev/null; then '
                  '    rm -f "$place/tavcalc-monkey-probe"; echo "wrote $place"; exit 5; fi; '
                  'done')
        result = self.run(["/bin/sh", "-c", script, "sh", program, self.folders["work"],
                           self.outside])
        if result.returncode == 77:
            raise Skip(f"the box cannot be built here: {result.stderr.strip()}")
        if result.returncode != 0 and "unshare" in result.stderr:
            raise Skip(f"no private mount namespace here: {result.stderr.strip()}")
        if result.returncode == 3:
            raise Skip(f"user {USER} cannot run the program: {result.stdout.strip()}")
        check(result.returncode == 0,
              f"the box does not hold (status {result.returncode}): "
              f"{result.stdout.strip()} {result.stderr.strip()}")

    def start(self, program):
        """Starts the program in the box, under a session bus of its own."""
        self.starts += 1
        log = self.folders["log"]
        self.errors = os.path.join(log, f"stderr-{self.starts}.txt")
        self.status = os.path.join(log, f"status-{self.starts}.txt")
        script = 'cd "$1" && "$2" 2>"$3"; echo $? >"$4"'
        argv = ["dbus-run-session", f"--config-file={self.bus_config}", "--", "/bin/sh", "-c",
                script, "sh", self.folders["work"], program, self.errors, self.status]
        bus_log = os.path.join(self.session.root, f"bus-{self.starts}.txt")
        return self.session.start_helper(self.command(argv), stderr=bus_log)

    def ended(self):
        """The program's exit status once it has ended, else None."""
        text = read_log(self.status).strip()
        return int(text) if text.isdigit() else None

    def said(self):
        return read_log(self.errors)

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)
        shutil.rmtree(self.outside, ignore_errors=True)


# --- The test -----------------------------------------------------------------

def wait_for_window(x, title, process, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if any(w.title == title for w in x.windows()):
            return
        check(process.poll() is None, f"the program ended before the window {title!r}")
        time.sleep(0.1)
    raise Failure(f"no window {title!r} after {timeout} s")


def check_quiet(box, run):
    said = box.said()
    check(said == "", f"run {run}: the program wrote to standard error:\n{said}")


def leave_every_window(x, box, launcher, monkey):
    """Leaves the windows from the top down, each by its close box, or Esc,
    or Enter; the last one ends the program."""
    tries = collections.Counter()
    ways = ["close box", "Escape", "Return", "alt+o"]
    deadline = time.monotonic() + 40
    while box.ended() is None:
        check(time.monotonic() < deadline, "the windows could not all be left within 40 s: "
              f"{x.windows()}")
        window = monkey.top()
        if window is None:
            time.sleep(0.1)
            continue
        attempt = tries[window.id]
        check(attempt < len(ways), f"{window} cannot be left: not by {', '.join(ways)}")
        tries[window.id] += 1
        way = ways[attempt]
        print(f"leaving {window} by {way}", flush=True)
        if way == "close box":
            x.close_box(window)
        else:
            monkey.focused = None
            monkey.focus(window)
            key(way)
        for _ in range(30):
            time.sleep(0.1)
            if box.ended() is not None or window.id not in [w.id for w in x.windows()]:
                break
    launcher.wait(20)


def test(session):
    if os.geteuid() != 0:
        raise Skip(f"the monkey runs the program as user {USER}, which only root can become")
    for tool in ("unshare", "setpriv", "dbus-run-session", "xdotool"):
        if shutil.which(tool) is None:
            raise Skip(f"{tool} is missing")
    seed = int(os.environ.get("TAVCALC_MONKEY_SEED") or random.SystemRandom().randrange(10**9))
    seconds = float(os.environ.get("TAVCALC_MONKEY_SECONDS") or 40)
    print(f"seed {seed} (replay: TAVCALC_MONKEY_SEED={seed}), {seconds:g} s", flush=True)

    box = Box(session)
    try:
        box.probe(session.program_path)
        # A sample of the system's files that what else runs on the machine
        # does not change while this test runs (print tests add queues in
        # /etc, package tests install programs, Python caches its modules).
        watched = [box.folders["home"], box.folders["tmp"], box.outside, "/etc/fonts",
                   "/usr/share/fonts", "/usr/share/X11"] + glob.glob("/usr/lib/*/qt6/plugins")
        before = snapshot(watched)

        x = XServer(session.env["DISPLAY"])
        monkey = Monkey(x, seed)
        launcher = box.start(session.program_path)
        wait_for_window(x, ABOUT, launcher)
        started = time.monotonic()
        actions = 0
        while time.monotonic() - started < seconds:
            status = box.ended()
            if status is not None:
                launcher.wait(20)
                check(status == 0, f"run {box.starts}: the program ended with status {status}; "
                      "the last actions:\n  " + "\n  ".join(monkey.log) +
                      f"\nstandard error:\n{box.said()}")
                check_quiet(box, box.starts)
                print(f"run {box.starts} ended with status 0 after "
                      f"{monkey.log[-1] if monkey.log else 'nothing'}", flush=True)
                launcher = box.start(session.program_path)
                wait_for_window(x, ABOUT, launcher)
                continue
            monkey.act()
            actions += 1

        print(f"{actions} actions in {time.monotonic() - started:.0f} s, {box.starts} start(s); "
              "actions a window:", flush=True)
        for title, count in monkey.visited.most_common():
            print(f"  {count:5d}  {title!r}", flush=True)
        try:
            leave_every_window(x, box, launcher, monkey)
        except Failure:
            print("the last actions:\n  " + "\n  ".join(monkey.log), flush=True)
            raise
        status = box.ended()
        check(status == 0, f"the program ended with status {status}\n{box.said()}")
        check_quiet(box, box.starts)
        x.close()

        after = snapshot(watched)
        changed, saved = differences(before, after, [box.folders["home"], box.folders["tmp"]])
        for path in saved:
            print(f"saved by the monkey in the dialog: {path}", flush=True)
        check(not changed, "files outside the working folder changed:\n  " + "\n  ".join(changed))
        for name in ("work", "runtime"):
            print(f"{name} folder afterwards: " +
                  ", ".join(sorted(os.listdir(box.folders[name]))), flush=True)
    finally:
        box.remove()


if __name__ == "__main__":
    if shutil.which("Xvfb") is None:
        print("SKIP: Xvfb is missing", flush=True)
        sys.exit(77)
    main(test)
