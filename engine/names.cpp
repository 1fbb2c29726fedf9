// Names: the functions, the constants pi and e, the graph variable x, and the
// factorial operator, with their domain checks and the degree handling.
#include "engine.h"

#include <array>
#include <cmath>
#include <cstring>

namespace tav {
namespace {

// The characters that end a name: "(", ")", ".", the digits and the operators.
constexpr std::array<bool, 256> kEndsName = [] {
    std::array<bool, 256> ends{};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const char c = static_cast<char>(i);
        ends[i] = c == '(' || c == ')' || c == '.' || Scanner::IsDigit(c) || Scanner::IsOperator(c);
    }
    return ends;
}();

bool EndsName(char c) {
    return kEndsName[static_cast<unsigned char>(c)];
}

bool Is(std::string_view name, const char* word) {
    return name.size() == std::strlen(word) && std::memcmp(name.data(), word, name.size()) == 0;
}

} // namespace

// A name is the longest run of characters that are neither "(", ")", a digit,
// "." nor an operator: letters, the root sign, pi, and also commas or tabs.
Engine::Name Engine::ReadName() {
    const std::string_view text = scan_.ExprText;
    const std::size_t start = static_cast<std::size_t>(scan_.NextIndex());
    std::size_t end = start;
    while (end < text.size() && !EndsName(text[end]))
        ++end;
    scan_.SetNextIndex(static_cast<int>(end));
    const std::string_view name = text.substr(start, end - start);
    switch (name.size()) {
    case 0: return Name::Empty;
    case 1:
        if (name[0] == kRootSign) return Name::Root;
        if (name[0] == kPiSign) return Name::PiName;
        if (name[0] == 'e') return Name::E;
        if (name[0] == 'x') return Name::X;
        break;
    case 2:
        if (Is(name, "ln")) return Name::Ln;
        break;
    case 3:
        if (Is(name, "sin")) return Name::Sin;
        if (Is(name, "cos")) return Name::Cos;
        if (Is(name, "tan")) return Name::Tan;
        if (Is(name, "log")) return Name::Log;
        if (Is(name, "int")) return Name::Int;
        if (Is(name, "abs")) return Name::Abs;
        break;
    case 4:
        if (Is(name, "sinh")) return Name::Sinh;
        if (Is(name, "cosh")) return Name::Cosh;
        if (Is(name, "tanh")) return Name::Tanh;
        break;
    case 6:
        if (Is(name, "arcsin")) return Name::ArcSin;
        if (Is(name, "arccos")) return Name::ArcCos;
        if (Is(name, "arctan")) return Name::ArcTan;
        break;
    default: break;
    }
    return Name::Unknown;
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

// The value of a name without an argument, or its error.
double Engine::NameValue(Name name) {
    switch (name) {
    case Name::PiName: return Pi;
    case Name::E: return std::exp(1.0);
    case Name::X: return XValue;
    case Name::Empty: ReportError(kMissingFactor); return 0;
    default:
        scan_.UngetChar();
        ReportError(kSyntaxError);
        return 0;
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
