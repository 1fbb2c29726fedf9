// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A program run on a pseudo-terminal of its own, as a person at a terminal
// would run it: keys are written to it, and what it shows is read back.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace tav::test {

class PtySession {
public:
    // Starts program with args on a terminal of the given width, with exactly
    // the environment env ("NAME=value").
    PtySession(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& env, unsigned short columns = 80);
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    void Send(std::string_view keys);
    // Reads until what was shown since the last wait holds text; false after
    // the timeout or when the program ends first.
    bool WaitFor(std::string_view text,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits for the program to end and returns its exit status, or -1 when it
    // did not end by itself within the timeout (it is killed then).
    int WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Everything shown so far, as the terminal got it.
    const std::string& shown() const { return shown_; }
    // The same without escape sequences and carriage returns, as lines.
    std::vector<std::string> Lines() const;

private:
    bool ReadSome(std::chrono::milliseconds timeout);

    int master_ = -1;
    pid_t child_ = -1;
    std::string shown_;
    std::size_t waited_ = 0; // where the next WaitFor starts to look
};

// Text without the terminal's escape sequences (CSI and two-byte ones).
std::string WithoutEscapes(std::string_view text);

} // namespace tav::test
