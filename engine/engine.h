// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The expression engine: one expression text in, a double or an error out.
//
// How the pieces fit together:
//   Evaluate() maps the entered text to a space-free text (RemoveSpaces, with a
//   position map back to the entered places), then runs a recursive-descent
//   evaluator that computes while it reads: ParseExpression -> ParseTerm ->
//   ParseFactor -> ParseNumber / ParseName. There is no token stream and no
//   syntax tree; the scanner hands out one character at a time with one step of
//   push-back. The first problem found is recorded by ReportError (code,
//   message, entered position) and every level returns at once. Floating-point
//   faults are trapped where the arithmetic happens and become code 15
//   (overflow) or 19 (any other fault, whose description goes to the fault
//   notifier). The windows read ErrFlag/ErrCode/ErrMsg/ErrPos afterwards.
//
// Texts are single-byte code page 437: the root sign is byte 251, pi byte 227.
// Its callers convert to and from it (text/cp437.h, ui/text_bridge.h).
#pragma once

#include "engine/error_codes.h"
#include "engine/scanner.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace tav {

// Angle modes: 1 degrees; every other value counts as radians.
inline constexpr int kDegrees = 1;
inline constexpr int kRadians = 2;

inline constexpr char kRootSign = '\xFB'; // code page 437 byte 251
inline constexpr char kPiSign = '\xE3';   // code page 437 byte 227

inline constexpr double Pi = 3.141592653589793;
// Largest magnitude, in radians, accepted by sin, cos and tan.
inline constexpr double TrigArgLimit = 2147480000.0;
inline constexpr int MaxParenDepth = 50;

// Receives the description of a run-time fault reported as code 19; the
// application shows it (a message box in the windows, stderr in the tool).
using FaultNotifier = std::function<void(std::string_view description)>;

class Engine {
public:
    Engine();

    // Evaluates one expression text. Afterwards ErrFlag tells the outcome; on
    // failure the result is 0 and ErrCode, ErrMsg and ErrPos describe it.
    double Evaluate(std::string_view text);

    // Shared fields. ErrCode, ErrMsg and ErrPos keep their values through a
    // successful evaluation: they mean something only while ErrFlag is set.
    bool ErrFlag = false;
    int ErrCode = 0;
    std::string_view ErrMsg;
    int ErrPos = 0;      // 1-based place in the entered text (0 for an empty one)
    int AngleMode = 0;   // 0 until the calculator sets it: radians
    double XValue = 0.0; // the value of the name "x"

    void SetFaultNotifier(FaultNotifier notifier) { notifier_ = std::move(notifier); }
    // The notifier in use, so that a caller can put it back after replacing it.
    const FaultNotifier& GetFaultNotifier() const { return notifier_; }

private:
    enum class Fault { Overflow, DivisionByZero, Invalid };
    // The names of the engine's vocabulary that ReadName can return.
    enum class Name : unsigned char {
        Empty,   // an operator where a factor is required
        Unknown, // any other run of name characters
        Sin,
        Cos,
        Tan,
        ArcSin,
        ArcCos,
        ArcTan,
        Sinh,
        Cosh,
        Tanh,
        Root,
        Log,
        Ln,
        Int,
        Abs, // functions with an argument
        PiName,
        E,
        X, // values without an argument
    };

    // Errors are rare: the compiler keeps their reports off the common paths.
    [[gnu::cold]] void ReportError(int code);
    [[gnu::cold]] void RunTimeFault(Fault fault);
    // Checks one arithmetic result; on a fault reports it and returns true.
    // Every operand is finite, so an infinite result is an overflow and a NaN
    // an invalid operation.
    bool Trapped(double result) {
        if (std::isfinite(result)) [[likely]]
            return false;
        TrapFault(result);
        return true;
    }
    [[gnu::cold]] void TrapFault(double result);
    bool TrappedPower(double base, double exponent, double result);

    // A primary with the sign of the factor it begins; for a function whose
    // argument is yet to be read, that function instead of a value (the
    // function is Name::Empty otherwise).
    struct Operand {
        double primary = 0;
        char sign = '+';
        Name function = Name::Empty;
        double Signed() const { return sign == '-' ? -primary : primary; }
    };

    void ParseExpression(double& value);
    void ParseTerm(double& value);
    void ParseFactor(double& value);
    void ParseChainedFactor(Operand operand, double& value);
    bool ParseOperand(Operand& operand);
    bool ParseParenthesised(double& value);
    bool RaiseWaitingPowers(std::size_t outer, double& v);
    bool ApplyWaitingFunction(double argument, Operand& operand);
    void ParseNumber(double& value);
    void ParseLiteral(double& value);
    bool ParseName(Operand& operand);
    Name ReadName();
    static Name NameOf(std::uint64_t key);
    void CheckArgument(bool& ok);
    // The functions, Sin to Abs in the enumeration, take an argument.
    static bool NameTakesArgument(Name name) { return name >= Name::Sin && name <= Name::Abs; }
    bool NameValue(Name name, double& value);
    double ApplyFunction(Name name, double a);
    double Factorial(double a);
    double ToRadians(double a);
    double FromRadians(double r) const;

    Scanner scan_;
    int ParenDepth = 0;

    // Work still to do on factors whose argument or exponent is being read.
    // Kept on the heap instead of the call stack so that long chains such as
    // 2^2^2^... or sin-sin-sin-... of any length cannot exhaust the stack.
    struct Pending {
        double base; // the primary below a "^"
        Name name;   // the function waiting for its argument
        bool power;  // true: "^" waiting for its exponent
        char sign;   // the sign of the enclosing factor
    };
    std::vector<Pending> pending_;
    FaultNotifier notifier_;
};

// The engine instance that the calculator and the graph window share.
Engine& SharedEngine();

// Puts the shared engine back as it is before start-up: AngleMode 0, XValue
// 0, no error and no fault notifier; so that a test starts fresh.
void ResetSharedEngine();

} // namespace tav
