// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a piece of a test in a child process of its own: a process that can be
// stopped part-way (FaultyFileSystem::StopAt), killed, or run beside another,
// as a second copy of the program would be.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace tav {

struct ChildEnd {
    bool timedOut = false; // killed by the parent after the time limit
    int status = -1;       // the exit status when it exited
    int signal = 0;        // the signal that ended it otherwise

    bool Exited(int withStatus) const { return !timedOut && signal == 0 && status == withStatus; }
};

// Starts body in a forked child, which ends with _exit(body()) (nothing of
// the test framework runs there).
pid_t StartChild(const std::function<int()>& body);

// Waits for the child; kills it with SIGKILL when it has not ended within limit.
ChildEnd WaitForChild(pid_t child, std::chrono::milliseconds limit);

// StartChild and WaitForChild.
ChildEnd RunInChild(const std::function<int()>& body,
                    std::chrono::milliseconds limit = std::chrono::seconds(20));

// The user nobody and its group, whose rights tests run as root give a child.
struct OtherUser {
    unsigned uid = 65534;
    unsigned gid = 65534;
};
OtherUser Nobody();

// RunInChild with the rights of `user` alone (no other groups): what another
// user of the machine can do. Only root can run it; the child exits with 99
// when the rights cannot be had.
ChildEnd RunAs(const OtherUser& user, const std::function<int()>& body,
               std::chrono::milliseconds limit = std::chrono::seconds(20));

// Runs body in a child and returns the short text (up to a pipe's 64 KiB) it
// returned, or nothing when the child did not end within limit or ended
// without a text.
std::optional<std::string>
TextFromChild(const std::function<std::string()>& body,
              std::chrono::milliseconds limit = std::chrono::seconds(20));

// A field of this process's /proc/self/status in kB ("VmRSS", "VmHWM" for
// the peak), or -1 where there is none.
long OwnStatusKb(std::string_view field);

} // namespace tav
