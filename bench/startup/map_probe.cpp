// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Times one start of a program on an X display without a window manager:
// from just before the fork to the MapNotify of the program's first top-level
// window, and to the first drawing into it (its first DAMAGE event), both X
// events, so nothing is polled; then its resident memory once it is idle.
// Prints "MAP_MS PAINT_MS RSS_KIB TITLE" on one line and kills the program.
//
//   startup_map_probe PROGRAM [ARGUMENTS...]
//
// The program runs in the current folder with the current environment.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr auto kMapTimeout = std::chrono::seconds(20);
// Memory is read once the process has had this long after the map and its
// CPU time has stopped growing for kQuietFor (at most kIdleTimeout).
constexpr auto kSettle = milliseconds(1000);
constexpr auto kQuietFor = milliseconds(250);
constexpr auto kIdleTimeout = std::chrono::seconds(10);
constexpr auto kSample = milliseconds(25);

// A window may be gone by the time its properties are read: that is no
// reason to end the probe.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "startup_map_probe: %s\n", why.c_str());
    std::exit(1);
}

// User plus system time of the process, in clock ticks.
std::optional<long long> CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The command name in parentheses may hold blanks: fields count from its end.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) stime = std::stoll(field);
    }
    return utime + stime;
}

std::optional<long> RssKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return std::nullopt;
}

void WaitUntilIdle(pid_t pid) {
    std::this_thread::sleep_for(kSettle);
    const auto giveUp = Clock::now() + kIdleTimeout;
    auto last = CpuTicks(pid);
    auto quietSince = Clock::now();
    while (Clock::now() < giveUp) {
        std::this_thread::sleep_for(kSample);
        const auto now = CpuTicks(pid);
        if (!now) Fail("the program ended before it was idle");
        if (now != last) {
            last = now;
            quietSince = Clock::now();
        } else if (Clock::now() - quietSince >= kQuietFor) {
            return;
        }
    }
    Fail("the program did not become idle");
}

// The process that owns a window, from _NET_WM_PID (0 when not set).
long WindowPid(Display* display, Window window) {
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

std::string WindowTitle(Display* display, Window window) {
    XTextProperty text{};
    std::string title;
    if (XGetWMName(display, window, &text) && text.value) {
        title.assign(reinterpret_cast<const char*>(text.value), text.nitems);
        XFree(text.value);
    }
    return title;
}

pid_t Start(char** argv) {
    const pid_t pid = fork();
    if (pid < 0) Fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        execvp(argv[0], argv);
        std::fprintf(stderr, "startup_map_probe: %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

struct Shown {
    Window window = None;
    Clock::time_point mapped;
    std::optional<Clock::time_point> painted;
};

// Waits for the MapNotify of a top-level window of `pid` (a direct child of
// the root, as there is no window manager to reparent it) and for the first
// drawing into that window. Every window is watched for damage from its
// CreateNotify on, well before the program can draw into it.
Shown WaitForMapAndPaint(Display* display, int damageEvent, pid_t pid, Clock::time_point deadline) {
    const int fd = ConnectionNumber(display);
    Shown shown;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && shown.window == None &&
                       !event.xmap.override_redirect) {
                // A window without _NET_WM_PID is taken as the program's: the
                // display is the benchmark's own.
                const long owner = WindowPid(display, event.xmap.window);
                if (owner == 0 || owner == pid) {
                    shown.window = event.xmap.window;
                    shown.mapped = Clock::now();
                }
            } else if (event.type == damageEvent + XDamageNotify && shown.window != None) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (damage.drawable == shown.window) {
                    shown.painted = Clock::now();
                    return shown;
                }
            }
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            Fail("the program ended before it showed a window");
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            if (shown.window == None) Fail("no window was mapped in time");
            return shown; // mapped, but no drawing into it was seen
        }
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, static_cast<int>(std::min<long long>(left, 100)));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_map_probe PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) Fail("cannot open the display");
    XSetErrorHandler(IgnoreXError);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        Fail("the display has no DAMAGE extension");
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // The selection is in force at the server before the clock starts.
    XSync(display, False);

    const auto started = Clock::now();
    const pid_t pid = Start(argv + 1);
    const Shown shown = WaitForMapAndPaint(display, damageEvent, pid, started + kMapTimeout);

    WaitUntilIdle(pid);
    const auto rss = RssKib(pid);
    const std::string title = WindowTitle(display, shown.window);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (!rss) Fail("no VmRSS for the program");

    const auto ms = [started](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(t - started).count();
    };
    char painted[32] = "-";
    if (shown.painted) std::snprintf(painted, sizeof painted, "%.2f", ms(*shown.painted));
    std::printf("%.2f %s %ld %s\n", ms(shown.mapped), painted, *rss, title.c_str());
    return 0;
}
