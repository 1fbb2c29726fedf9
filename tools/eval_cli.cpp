#include "eval_cli.h"

#include "cp437.h"
#include "engine.h"
#include "number_text.h"

#include <charconv>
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
    "Evaluates each EXPRESSION, or each line of standard input when none is given.\n"
    "  --rad       trigonometric functions in radians (default: degrees)\n"
    "  --x VALUE   the value of the name x (default 0)\n"
    "Prints \"ok<TAB>VALUE<TAB>DISPLAY\" or \"error<TAB>CODE<TAB>POS<TAB>MESSAGE\" per input.\n";

bool ParseDouble(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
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
            if (!ParseDouble(value, engine.XValue)) {
                err << "tavcalc-eval: not a number for --x: " << value << '\n' << kUsage;
                return 2;
            }
        } else if (arg == "--help") {
            out << kUsage;
            return 0;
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
            out << line;
        }
    } else {
        std::string input;
        while (std::getline(in, input)) {
            if (!input.empty() && input.back() == '\r') input.pop_back();
            EvaluateOne(engine, input, line);
            out << line;
        }
    }
    out.flush();
    return 0;
}

} // namespace tav
