// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/tools/pty_session.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace tav::test {

// Starts a program on a pseudo-terminal and drives it from the master end. Send writes keys there;
// output is taken in by ReadSome, which WaitFor and WaitForExit call and which appends to shown_,
// so nothing new appears there between waits. waited_ marks the end of the last match, and the
// next WaitFor searches from there. child_ stays positive until WaitForExit has reaped the
// process, which tells the destructor whether there is still one to kill.
PtySession::PtySession(const std::string& program, const std::vector<std::string>& args,
                       const std::vector<std::string>& env, unsigned short columns) {
    // The pointers lead into the caller's strings, which outlive their use here. execve needs both
    // arrays to end in a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    winsize size{};
    size.ws_row = 24;
    size.ws_col = columns;
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) throw std::runtime_error("forkpty failed");
    if (child_ == 0) {
        // execve returns only when it fails. _exit then leaves the child without running the exit
        // handlers or flushing the buffers copied from the test process.
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
}

PtySession::~PtySession() {
    // After a reaped exit child_ is -1, and kill with -1 would signal every process it is allowed
    // to.
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
}

void PtySession::Send(std::string_view keys) {
    while (!keys.empty()) {
        // write may take just part of the keys; the rest goes out in the next round.
        const ssize_t n = write(master_, keys.data(), keys.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("cannot write to the terminal");
        keys.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool PtySession::ReadSome(std::chrono::milliseconds timeout) {
    pollfd p{master_, POLLIN, 0};
    // False stands for a timeout, an error and the program's end alike; callers cannot tell them
    // apart.
    if (poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return false;
    char buf[4096];
    const ssize_t n = read(master_, buf, sizeof buf);
    // EIO: the program has ended and closed the terminal's last end.
    if (n <= 0) return false;
    shown_.append(buf, static_cast<std::size_t>(n));
    return true;
}

bool PtySession::WaitFor(std::string_view text, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Each round searches again from waited_, so a text split over two reads is still found.
        const std::size_t at = shown_.find(text, waited_);
        if (at != std::string::npos) {
            waited_ = at + text.size();
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadSome(left)) return false;
    }
}

int PtySession::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child_, &status, WNOHANG);
        if (done == child_) {
            // The pid may be reused once reaped, so it is forgotten first; then the output still
            // held by the terminal is drained into shown_.
            child_ = -1;
            while (ReadSome(std::chrono::milliseconds(0))) {
            }
            // A death by signal is told apart as in a shell: signal 9 gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        // On -1 child_ stays set, and the process is killed when the PtySession is destroyed. The
        // sleep below keeps the loop from spinning when reads fail at once.
        if (std::chrono::steady_clock::now() > deadline) return -1;
        // Reading keeps the program from blocking on a full terminal.
        if (!ReadSome(std::chrono::milliseconds(20))) usleep(20000);
    }
}

std::string WithoutEscapes(std::string_view text) {
    std::string out;
    // Each branch leaves i on the last byte of a sequence and the loop's ++i steps past it: in
    // "\x1b[31m^" the scan stops at the m, and the ^ is kept.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\x1b') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '[') {
            // CSI: parameters and intermediates up to a final byte from @ to ~.
            i += 2;
            while (i < text.size() && (text[i] < 0x40 || text[i] > 0x7E))
                ++i;
        } else if (i + 1 < text.size() && (text[i + 1] == '(' || text[i + 1] == ')')) {
            i += 2; // a character set: ESC ( B
        } else {
            ++i; // ESC = , ESC > and the like
        }
    }
    return out;
}

std::vector<std::string> PtySession::Lines() const {
    // The one empty line to begin with makes back() valid. Text that ends in a newline therefore
    // yields a last, empty line.
    std::vector<std::string> lines(1);
    for (const char c : WithoutEscapes(shown_)) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

} // namespace tav::test
