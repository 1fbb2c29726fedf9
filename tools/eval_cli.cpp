// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/eval_cli.h"

#include "engine/engine.h"
#include "engine/number_text.h"
#include "text/cp437.h"
#include "tools/finite_number.h"
#include "tools/line_reader.h"

#include <cerrno>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tav {
namespace {

std::string Usage() {
    return "usage: tavcalc-eval [--rad] [--x VALUE] [--batch | --interactive] [--] "
           "[EXPRESSION...]\n"
           "       tavcalc-eval -h | --help | --version\n"
           "Evaluates each EXPRESSION, or each line of standard input when none is given;\n"
           "at a terminal, with no EXPRESSION, it prompts for lines (:help says more).\n"
           "  --rad          trigonometric functions in radians (default: degrees)\n"
           "  --x VALUE      the value of the name x, a finite number (default 0)\n"
           "  --batch        the lines below also at a terminal\n"
           "  --interactive  the prompt also without a terminal\n"
           "Prints \"ok<TAB>VALUE<TAB>DISPLAY\" or \"error<TAB>CODE<TAB>POS<TAB>MESSAGE\" per "
           "input;\n"
           "a line longer than " +
           std::to_string(kMaxLineBytes) + " bytes is not evaluated and has CODE 0.\n";
}

// The line printed for an input line longer than the reader's limit: an
// error line with code 0, which no expression has, and no position.
std::string TooLongLine() {
    return "error\t0\t0\tLine Too Long, maximum " + std::to_string(kMaxLineBytes) + " bytes\n";
}

// Exit 1, saying why unless the reader went away (a broken pipe, which other
// Unix tools leave unsaid too).
int Failed(std::ostream& err, const char* what, int error) {
    if (error != EPIPE) {
        err << "tavcalc-eval: cannot " << what;
        // An error of 0 means that the stream failed without leaving a reason in errno.
        if (error != 0) err << ": " << std::generic_category().message(error);
        err << '\n';
    }
    return 1;
}

// Writes text; 0, or the exit status of a failed write.
int Write(std::ostream& out, std::ostream& err, std::string_view text) {
    // Cleared first, so that a failed write does not report an errno left by some earlier call.
    errno = 0;
    out << text;
    if (!out) return Failed(err, "write the output", errno);
    return 0;
}

// Text that Write put into the stream's buffer may reach the system only here, so a full disk can
// show up now although every Write gave 0.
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
        // 17 significant digits are enough to read the same double back. The longest such text,
        // like -1.7976931348623157e+308, has 24 characters and fits the buffer.
        std::snprintf(number, sizeof number, "%.17g", v);
        line += "ok\t";
        line += number;
        line += '\t';
        line += Cp437ToUtf8(AnswerText(v));
    }
    line += '\n';
}

// What the command line asks for.
struct Options {
    enum class Face { Chosen, Batch, Interactive };
    Face face = Face::Chosen;
    std::vector<std::string_view> expressions;
};

// Reads the options into the engine and opts; -1 to go on, or the exit status
// of a command line that is done (help, version) or bad.
int ParseOptions(int argc, const char* const* argv, Engine& engine, Options& opts,
                 std::ostream& out, std::ostream& err) {
    const auto usageError = [&err](std::string_view why) {
        err << "tavcalc-eval: " << why << '\n' << Usage();
        return 2;
    };
    const auto print = [&out, &err](std::string_view text) {
        if (const int failed = Write(out, err, text)) return failed;
        return Flush(out, err);
    };
    bool optionsEnded = false;
    bool faceGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" && !optionsEnded) return print(Usage());
        if (optionsEnded || arg.size() < 2 || arg.substr(0, 2) != "--") {
            opts.expressions.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--rad") {
            engine.AngleMode = kRadians;
        } else if (arg == "--x" || arg.substr(0, 4) == "--x=") {
            std::string_view value;
            if (arg == "--x") {
                if (i + 1 >= argc) return usageError("--x needs a value");
                value = argv[++i];
            } else {
                value = arg.substr(4);
            }
            if (!ParseFinite(value, engine.XValue))
                return usageError("not a finite number for --x: " + std::string(value));
        } else if (arg == "--batch" || arg == "--interactive") {
            const auto face = arg == "--batch" ? Options::Face::Batch : Options::Face::Interactive;
            if (faceGiven && face != opts.face)
                return usageError("--batch and --interactive exclude each other");
            faceGiven = true;
            opts.face = face;
        } else if (arg == "--help") {
            return print(Usage());
        } else if (arg == "--version") {
            return print("tavcalc-eval " TAVCALC_VERSION "\n");
        } else {
            return usageError("unknown option " + std::string(arg));
        }
    }
    if (opts.face == Options::Face::Interactive && !opts.expressions.empty())
        return usageError("--interactive takes its expressions at the prompt");
    return -1;
}

// Each line of the input, evaluated; a line longer than the reader's limit
// gets its error line as soon as the limit is passed, so that an endless line
// is answered too (at once when the output is tied to the input, as
// standard output is to standard input).
int EvaluateLines(Engine& engine, std::istream& in, std::ostream& out, std::ostream& err) {
    LineReader reader(in);
    std::string line;
    for (;;) {
        errno = 0;
        const LineReader::Got got = reader.Next();
        const int error = errno;
        // Reading flushes the output first when the two are tied.
        if (!out) return Failed(err, "write the output", error);
        if (got == LineReader::Got::End) {
            // The end of the input, or a read that failed (a folder, a device error).
            if (in.bad()) {
                Flush(out, err);
                return Failed(err, "read the input", error);
            }
            return Flush(out, err);
        }
        if (got == LineReader::Got::TooLong) {
            if (const int failed = Write(out, err, TooLongLine())) return failed;
            continue;
        }
        EvaluateOne(engine, reader.line(), line);
        if (const int failed = Write(out, err, line)) return failed;
    }
}

} // namespace

int RunEvalCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err, const InteractiveFace& interactive) {
    Engine engine;
    engine.AngleMode = kDegrees;
    Options opts;
    if (const int done = ParseOptions(argc, argv, engine, opts, out, err); done >= 0) return done;

    const bool prompt =
        opts.face == Options::Face::Interactive ||
        (opts.face == Options::Face::Chosen && opts.expressions.empty() && interactive.atTerminal);
    if (prompt && interactive.run) return interactive.run(engine);

    engine.SetFaultNotifier(
        [&err](std::string_view description) { err << "tavcalc-eval: " << description << '\n'; });
    if (opts.expressions.empty()) return EvaluateLines(engine, in, out, err);
    std::string line;
    for (std::string_view e : opts.expressions) {
        EvaluateOne(engine, e, line);
        if (const int failed = Write(out, err, line)) return failed;
    }
    return Flush(out, err);
}

} // namespace tav
