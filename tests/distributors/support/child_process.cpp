// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/distributors/support/child_process.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tav {

// Runs test code in forked children, so that a body can change user, be stopped or hang without
// taking the calling process with it. The child works on a copy of its parent's memory and hands
// back an exit status, or text through a pipe. Each child started must go to WaitForChild, which
// collects it. _exit skips the parent's exit handlers and a second flush of its copied stdio
// buffers.
pid_t StartChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) _exit(body());
    return child;
}

ChildEnd WaitForChild(pid_t child, std::chrono::milliseconds limit) {
    ChildEnd end;
    // After a failed fork, waitpid would take -1 as any child, and kill as every process it may
    // signal.
    if (child < 0) return end;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) return end;
        // Checked after the poll, so a child that has already ended is not counted as late, even
        // with a limit of 0.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            end.timedOut = true;
            return end;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (WIFEXITED(status)) end.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

ChildEnd RunInChild(const std::function<int()>& body, std::chrono::milliseconds limit) {
    return WaitForChild(StartChild(body), limit);
}

OtherUser Nobody() {
    OtherUser user;
    if (const passwd* entry = ::getpwnam("nobody")) {
        user.uid = entry->pw_uid;
        user.gid = entry->pw_gid;
    }
    return user;
}

ChildEnd RunAs(const OtherUser& user, const std::function<int()>& body,
               std::chrono::milliseconds limit) {
    return RunInChild(
        [&] {
            // Groups go first: once root's user ID is given up, they can no longer be changed. A
            // failed switch ends the child with 99 before body runs.
            if (::setgroups(0, nullptr) != 0 || ::setresgid(user.gid, user.gid, user.gid) != 0 ||
                ::setresuid(user.uid, user.uid, user.uid) != 0)
                return 99;
            return body();
        },
        limit);
}

std::optional<std::string> TextFromChild(const std::function<std::string()>& body,
                                         std::chrono::milliseconds limit) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = StartChild([&] {
        ::close(fds[0]);
        const std::string text = body();
        std::size_t sent = 0;
        while (sent < text.size()) {
            // One write may take only part of the text.
            const ssize_t n = ::write(fds[1], text.data() + sent, text.size() - sent);
            if (n <= 0) return 1;
            sent += static_cast<std::size_t>(n);
        }
        return 0;
    });
    ::close(fds[1]);
    const ChildEnd end = WaitForChild(child, limit);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    if (!end.Exited(0)) return std::nullopt;
    return text;
}

long OwnStatusKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // The colon stops a field from matching a longer name. For "VmRSS", "VmRSS:  1234 kB" gives
    // 1234: stol skips the blanks and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

} // namespace tav
