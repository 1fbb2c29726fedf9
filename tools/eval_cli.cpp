// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/eval_cli.h"

#include "engine/engine.h"
#include "engine/number_text.h"
#include "text/cp437.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tav {
namespace {

constexpr const char* kUsage =
    "usage: tavcalc-eval [--rad] [--x VALUE] [--] [EXPRESSION...]\n"
    "       tavcalc-eval -h | --help | --version\n"
    "Evaluates each EXPRESSION, or each line of standard input when none is given.\n"
    "  --rad       trigonometric functions in radians (default: degrees)\n"
    "  --x VALUE   the value of the name x, a finite number (default 0)\n"
    "Prints \"ok<TAB>VALUE<TAB>DISPLAY\" or \"error<TAB>CODE<TAB>POS<TAB>MESSAGE\" per input.\n";

// A finite number: from_chars also reads "nan" and "inf", which x cannot be.
bool ParseFinite(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() &&
           std::isfinite(value);
}

// Exit 1, saying why unless the reader went away (a broken pipe, which other
// Unix tools leave unsaid too).
int Failed(std::ostream& err, const char* what, int error) {
    if (error != EPIPE) {
        err << "tavcalc-eval: cannot " << what;
        if (error != 0) err << ": " << std::generic_category().message(error);
        err << '\n';
    }
    return 1;
}

// Writes text; 0, or the exit status of a failed write.
int Write(std::ostream& out, std::ostream& err, std::string_view text) {
    errno = 0;
    out << text;
    if (!out) return Failed(err, "write the output", errno);
    return 0;
}

int Flush(std::ostream& out, std::ostream& err) {
    errno = 0;
    out.flush();
    if (!out) return Failed(err, "write the output", errno);
    return 0;
}

void EvaluateOne(Engine& engine, std::string_view utf8, std::string& line) {
    const std::string text = Cp437FromUtf8(utf8);
    const double v = engine.Evaluate(text);
    line.clear();
    if (engine.ErrFlag) {
        line += "error\t";
        line += std::to_string(engine.ErrCode);
        line += '\t';
        line += std::to_string(engine.ErrPos);
        line += '\t';
        line += engine.ErrMsg;
    } else {
        char number[40];
        std::snprintf(number, sizeof number, "%.17g", v);
        line += "ok\t";
        line += number;
        line += '\t';
        line += Cp437ToUtf8(AnswerText(v));
    }
    line += '\n';
}

} // namespace

int RunEvalCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err) {
    Engine engine;
    engine.AngleMode = kDegrees;
    std::vector<std::string_view> expressions;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" && !optionsEnded) {
            if (const int failed = Write(out, err, kUsage)) return failed;
            return Flush(out, err);
        }
        if (optionsEnded || arg.size() < 2 || arg.substr(0, 2) != "--") {
            expressions.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--rad") {
            engine.AngleMode = kRadians;
        } else if (arg == "--x" || arg.substr(0, 4) == "--x=") {
            std::string_view value;
            if (arg == "--x") {
                if (i + 1 >= argc) {
                    err << "tavcalc-eval: --x needs a value\n" << kUsage;
                    return 2;
                }
                value = argv[++i];
            } else {
                value = arg.substr(4);
            }
            if (!ParseFinite(value, engine.XValue)) {
                err << "tavcalc-eval: not a finite number for --x: " << value << '\n' << kUsage;
                return 2;
            }
        } else if (arg == "--help") {
            if (const int failed = Write(out, err, kUsage)) return failed;
            return Flush(out, err);
        } else if (arg == "--version") {
            if (const int failed = Write(out, err, "tavcalc-eval " TAVCALC_VERSION "\n"))
                return failed;
            return Flush(out, err);
        } else {
            err << "tavcalc-eval: unknown option " << arg << '\n' << kUsage;
            return 2;
        }
    }
    engine.SetFaultNotifier(
        [&err](std::string_view description) { err << "tavcalc-eval: " << description << '\n'; });

    std::string line;
    if (!expressions.empty()) {
        for (std::string_view e : expressions) {
            EvaluateOne(engine, e, line);
            if (const int failed = Write(out, err, line)) return failed;
        }
    } else {
        std::string input;
        for (;;) {
            errno = 0;
            const bool got = static_cast<bool>(std::getline(in, input));
            const int error = errno;
            // Reading flushes the output first when the two are tied.
            if (!out) return Failed(err, "write the output", error);
            if (!got) {
                // The end of the input, or a read that failed (a folder, a device error).
                if (in.bad()) {
                    Flush(out, err);
                    return Failed(err, "read the input", error);
                }
                break;
            }
            if (!input.empty() && input.back() == '\r') input.pop_back();
            EvaluateOne(engine, input, line);
            if (const int failed = Write(out, err, line)) return failed;
        }
    }
    return Flush(out, err);
}

} // namespace tav
