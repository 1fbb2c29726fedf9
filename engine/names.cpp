// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Names: the functions, the constants pi and e, the graph variable x, and the
// factorial operator, with their domain checks and the degree handling.
#include "engine/engine.h"

#include <cmath>
#include <cstdint>

namespace tav {
namespace {

// The vocabulary's names are at most six characters long.
constexpr std::size_t kLongestName = 6;

// A name of up to kLongestName characters as one number: its length, then its
// bytes. Different names give different keys, so the names compare exactly in
// one switch.
constexpr std::uint64_t Key(std::string_view name) {
    std::uint64_t key = name.size();
    for (char c : name)
        key = key << 8 | static_cast<unsigned char>(c);
    return key;
}

} // namespace

// The name whose Key() is key.
inline Engine::Name Engine::NameOf(std::uint64_t key) {
    switch (key) {
    case Key(""): return Name::Empty;
    case Key("x"): return Name::X;
    case Key("e"): return Name::E;
    case Key("\xE3"): return Name::PiName;
    case Key("\xFB"): return Name::Root;
    case Key("sin"): return Name::Sin;
    case Key("cos"): return Name::Cos;
    case Key("tan"): return Name::Tan;
    case Key("arcsin"): return Name::ArcSin;
    case Key("arccos"): return Name::ArcCos;
    case Key("arctan"): return Name::ArcTan;
    case Key("sinh"): return Name::Sinh;
    case Key("cosh"): return Name::Cosh;
    case Key("tanh"): return Name::Tanh;
    case Key("log"): return Name::Log;
    case Key("ln"): return Name::Ln;
    case Key("int"): return Name::Int;
    case Key("abs"): return Name::Abs;
    default: return Name::Unknown;
    }
}

// A name is the longest run of characters that are neither "(", ")", a digit,
// "." nor an operator: letters, the root sign, pi, and also commas or tabs.
inline Engine::Name Engine::ReadName() {
    const std::string_view text = scan_.ExprText;
    const std::size_t start = static_cast<std::size_t>(scan_.NextIndex());
    std::size_t end = start;
    std::uint64_t bytes = 0; // the last eight, as Key() gathers them
    for (; end < text.size() && !Scanner::EndsName(text[end]); ++end)
        bytes = bytes << 8 | static_cast<unsigned char>(text[end]);
    scan_.SetNextIndex(static_cast<int>(end));
    const std::size_t length = end - start;
    if (length > kLongestName) return Name::Unknown;
    return NameOf(std::uint64_t{length} << (8 * length) | bytes);
}

// <name> [ <factor> ]: a name without an argument gives its value; a function,
// once it is sure to have an argument, waits for it in the operand.
bool Engine::ParseName(Operand& operand) {
    const Name name = ReadName();
    if (NameTakesArgument(name)) {
        bool ok = true;
        CheckArgument(ok);
        operand.function = name;
        return ok;
    }
    return NameValue(name, operand.primary);
}

// Right after a function name: is there an argument?
void Engine::CheckArgument(bool& ok) {
    ok = true;
    if (scan_.ScanEnd()) {
        ReportError(kArgumentMissed);
        ok = false;
        return;
    }
    if (scan_.Peek() == ')') {
        ReportError(kArgumentMissed); // placed at the ")"
        ok = false;
    }
}

// The value of a name without an argument; false after reporting the error of
// a name that is none.
bool Engine::NameValue(Name name, double& value) {
    switch (name) {
    case Name::X: value = XValue; return true;
    case Name::PiName: value = Pi; return true;
    case Name::E: value = std::exp(1.0); return true;
    case Name::Empty: ReportError(kMissingFactor); return false;
    default:
        scan_.UngetChar();
        ReportError(kSyntaxError);
        return false;
    }
}

double Engine::ToRadians(double a) {
    if (AngleMode != kDegrees) return a;
    const double product = a * Pi; // multiply, then divide, as the tables were made
    if (Trapped(product)) return 0;
    return product / 180;
}

double Engine::FromRadians(double r) const {
    return AngleMode == kDegrees ? r * 180 / Pi : r;
}

// The checks and the result of a function whose argument a has been read.
double Engine::ApplyFunction(Name name, double a) {
    switch (name) {
    case Name::Sin:
    case Name::Cos:
    case Name::Tan: {
        a = ToRadians(a);
        if (ErrFlag) return 0;
        if (std::fabs(a) > TrigArgLimit) {
            ReportError(kLargeTrigArgument);
            return 0;
        }
        return name == Name::Sin ? std::sin(a) : name == Name::Cos ? std::cos(a) : std::tan(a);
    }
    case Name::ArcSin:
    case Name::ArcCos: {
        if (a < -1 || a > 1) {
            scan_.UngetChar();
            ReportError(kOutOfDomain);
            return 0;
        }
        const bool degrees = AngleMode == kDegrees;
        if (name == Name::ArcSin) {
            if (a == -1) return degrees ? -90 : -Pi / 2;
            if (a == 1) return degrees ? 90 : Pi / 2;
            return FromRadians(std::atan(a / std::sqrt((-a * a) + 1)));
        }
        if (a == -1) return degrees ? 180 : Pi;
        if (a == 1) return 0;
        return FromRadians(Pi / 2 - std::atan(a / std::sqrt((-a * a) + 1)));
    }
    case Name::ArcTan: return FromRadians(std::atan(a));
    case Name::Sinh:
    case Name::Cosh:
    case Name::Tanh: {
        // The exponential formulas as they stand: beyond about 709.78 the
        // exponential overflows, also for tanh whose true value is +-1.
        const double up = std::exp(a);
        if (Trapped(up)) return 0;
        const double down = std::exp(-a);
        if (Trapped(down)) return 0;
        if (name == Name::Sinh) return (up - down) / 2;
        if (name == Name::Cosh) {
            const double sum = up + down;
            if (Trapped(sum)) return 0;
            return sum / 2;
        }
        const double sum = up + down;
        if (Trapped(sum)) return 0;
        return (up - down) / sum;
    }
    case Name::Root:
        if (a < 0) {
            scan_.UngetChar();
            ReportError(kNegativeUnderRoot);
            return 0;
        }
        return std::sqrt(a);
    case Name::Log:
    case Name::Ln:
        if (a <= 0) {
            scan_.UngetChar();
            ReportError(kNonPositiveUnderLog);
            return 0;
        }
        return name == Name::Ln ? std::log(a) : std::log(a) / std::log(10.0);
    case Name::Int: return std::floor(a);
    case Name::Abs: return std::fabs(a);
    default: return 0; // names without an argument never get here
    }
}

// The postfix "!": 0! = 1, otherwise a whole non-negative number.
double Engine::Factorial(double a) {
    if (a == 0) return 1;
    if (std::floor(a) != a) {
        scan_.UngetChar();
        ReportError(kMustBeInteger);
        return 0;
    }
    if (a < 0) {
        scan_.UngetChar();
        ReportError(kNegativeUnderFactorial);
        return 0;
    }
    double r = 1;
    // The product overflows from 171! on, so a huge argument stops after at
    // most 170 multiplications.
    for (double k = 2; k <= a; k += 1) {
        r *= k;
        if (Trapped(r)) return 0;
    }
    return r;
}

} // namespace tav
