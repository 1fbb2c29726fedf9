// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The prompt's side of tavcalc-eval without the terminal: what is printed for
// each line typed. An answer as the calculator's display shows it (" 5."), an
// error as the line again with a "^" under the fault and the message below,
// and the commands :rad, :deg, :x, :help and :quit. The line editor around it
// is tools/terminal_face.h.
#pragma once

#include <string>
#include <string_view>

namespace tav {

class Engine;

// Terminal attributes around the parts of the output; all empty for none.
struct SessionStyle {
    std::string answer; // the display text of an answer
    std::string error;  // the caret and the message of an error
    std::string reset;  // back to plain text
};

class EvalSession {
public:
    // The engine's angle mode and x are those of the command line; the
    // session changes them with its commands.
    EvalSession(Engine& engine, SessionStyle style);
    ~EvalSession();
    EvalSession(const EvalSession&) = delete;
    EvalSession& operator=(const EvalSession&) = delete;

    // The first line at the start.
    std::string Greeting() const;

    // Appends to out what a line prints (nothing for a blank line); a line
    // that holds line ends, as a paste can, is taken as one line after the
    // other. Returns false when the line ends the session (:quit). columns
    // is the terminal's width, 0 when unknown.
    bool Handle(std::string_view line, int columns, std::string& out);

private:
    bool HandleOne(std::string_view line, int columns, std::string& out);
    bool Command(std::string_view line, std::string& out);
    void Evaluate(std::string_view line, int columns, std::string& out);
    void Say(std::string_view text, std::string& out) const;
    void Complain(std::string_view text, std::string& out) const;

    Engine& engine_;
    SessionStyle style_;
    std::string fault_; // the description of a run-time fault, while one is printed
};

// True for a line that holds nothing but blanks: it is not evaluated and not
// kept in the history.
bool IsBlankLine(std::string_view line);

} // namespace tav
