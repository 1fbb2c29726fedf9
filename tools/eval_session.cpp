// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/eval_session.h"

#include "engine/engine.h"
#include "engine/number_text.h"
#include "text/cp437.h"
#include "tools/fault_caret.h"
#include "tools/finite_number.h"
#include "tools/line_reader.h"

#include <string>

namespace tav {
namespace {

// Turns each typed line into text appended to the caller's out and writes nothing to the terminal
// itself. Handle splits the input at line ends, HandleOne drops blank and overlong lines, and what
// is left goes to Command when it begins with a colon, otherwise to Evaluate. Angle mode and x
// live in the engine, so a command's change holds for the expressions after it. A false result
// travels up from Command through Handle to end the session.
constexpr std::string_view kHelp =
    "Type an expression and press Enter: 2 + 3, sin (30), \u221A 2 * \u03C0, 5!.\n"
    "Tab completes a name; \"pi\" and \"sqrt\" become \u03C0 and \u221A.\n"
    "Up and Down recall earlier lines; Ctrl+C drops the line; Ctrl+D ends.\n"
    "Commands:\n"
    "  :deg      trigonometric functions in degrees\n"
    "  :rad      trigonometric functions in radians\n"
    "  :x VALUE  the value of the name x; :x alone shows it\n"
    "  :help     this text\n"
    "  :quit     ends, as Ctrl+D does\n";

// Only spaces are cut: a line holding just a tab is not blank and reaches the engine.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string AngleModeText(const Engine& engine) {
    return engine.AngleMode == kDegrees ? "DEG: angles in degrees" : "RAD: angles in radians";
}

std::string XText(double x) {
    return "x = " + std::string(Trimmed(NumberText(x)));
}

} // namespace

bool IsBlankLine(std::string_view line) {
    return Trimmed(line).empty();
}

EvalSession::EvalSession(Engine& engine, SessionStyle style)
    : engine_(engine), style_(std::move(style)) {
    // The callback keeps a pointer to this session, so the destructor must take it out of the
    // engine, which has to outlive the session.
    engine_.SetFaultNotifier([this](std::string_view description) { fault_ = description; });
}

EvalSession::~EvalSession() {
    engine_.SetFaultNotifier({});
}

std::string EvalSession::Greeting() const {
    return std::string("tavcalc-eval " TAVCALC_VERSION ", ") +
           (engine_.AngleMode == kDegrees ? "DEG" : "RAD") + ". :help for help, Ctrl+D ends.\n";
}

bool EvalSession::Handle(std::string_view line, int columns, std::string& out) {
    for (;;) {
        const std::size_t end = line.find('\n');
        // A :quit drops the lines after it: of "1\n:quit\n2" only the 1 is evaluated. After a
        // final line end the last piece is empty and prints nothing.
        if (!HandleOne(line.substr(0, end), columns, out)) return false;
        if (end == std::string_view::npos) return true;
        line.remove_prefix(end + 1);
    }
}

bool EvalSession::HandleOne(std::string_view line, int columns, std::string& out) {
    // Cut before the length check, so the CR of a CR LF paste does not count towards the limit.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (IsBlankLine(line)) return true;
    if (line.size() > kMaxLineBytes) {
        Complain("This line is longer than " + std::to_string(kMaxLineBytes) +
                     " bytes, the most that tavcalc-eval reads as one expression.",
                 out);
        return true;
    }
    const std::string_view trimmed = Trimmed(line);
    if (trimmed.front() == ':') return Command(trimmed, out);
    // The untrimmed line goes on, so that ErrPos counts leading blanks too and the caret matches
    // the line shown.
    Evaluate(line, columns, out);
    return true;
}

bool EvalSession::Command(std::string_view line, std::string& out) {
    const std::size_t blank = line.find(' ');
    const std::string_view name = line.substr(0, blank);
    // ":x  5" gives the name ":x" and the value "5"; ":x5" has no blank and is an unknown name.
    const std::string_view value =
        blank == std::string_view::npos ? std::string_view() : Trimmed(line.substr(blank));
    const bool known =
        name == ":deg" || name == ":rad" || name == ":x" || name == ":help" || name == ":quit";
    if (!known) {
        Complain("Unknown command " + std::string(name) + "; :help lists the commands.", out);
        return true;
    }
    if (name != ":x" && !value.empty()) {
        Complain("The command " + std::string(name) + " takes no value.", out);
        return true;
    }
    if (name == ":quit") return false;
    if (name == ":help") {
        out += kHelp;
    } else if (name == ":deg" || name == ":rad") {
        engine_.AngleMode = name == ":deg" ? kDegrees : kRadians;
        Say(AngleModeText(engine_), out);
    } else if (value.empty()) {
        Say(XText(engine_.XValue), out);
    } else if (double x = 0; ParseFinite(value, x)) {
        engine_.XValue = x;
        Say(XText(x), out);
    } else {
        Complain("Not a finite number: " + std::string(value) + "; " + XText(engine_.XValue) +
                     " as before.",
                 out);
    }
    return true;
}

void EvalSession::Evaluate(std::string_view line, int columns, std::string& out) {
    // The notifier may fill fault_ during Evaluate; without this, an earlier fault would be
    // printed again under a later error.
    fault_.clear();
    const double v = engine_.Evaluate(Cp437FromUtf8(line));
    if (!engine_.ErrFlag) {
        out += style_.answer;
        out += Cp437ToUtf8(AnswerText(v));
        out += style_.reset;
        out += '\n';
        return;
    }
    const CaretLines shown = PointAt(line, engine_.ErrPos, columns);
    out += shown.line;
    out += '\n';
    // For an uncut ASCII line, ErrPos 5 gives column 4: four spaces, then the caret under the
    // fifth character.
    out += std::string(static_cast<std::size_t>(shown.column), ' ');
    out += style_.error;
    out += '^';
    out += style_.reset;
    out += '\n';
    Complain(engine_.ErrMsg, out);
    if (!fault_.empty()) Say(fault_, out);
}

void EvalSession::Say(std::string_view text, std::string& out) const {
    out += text;
    out += '\n';
}

void EvalSession::Complain(std::string_view text, std::string& out) const {
    out += style_.error;
    out += text;
    out += style_.reset;
    out += '\n';
}

} // namespace tav
