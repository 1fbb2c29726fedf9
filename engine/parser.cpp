// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The three grammar levels and the evaluation entry.
//
//   <expression> = <term> { ("+" | "-") <term> }
//   <term>       = <factor> { ("*" | "/") <factor> }
//   <factor>     = <operand> [ "^" <factor> | "!" ]
//   <operand>    = [ "+" | "-" ] <primary>
//   <primary>    = <number> | "(" <expression> [ ")" ] | <name> [ <factor> ]
//
// The sign of an operand applies to its whole factor: -2^2 is -4. A missing
// ")" at the end of the text is supplied silently. There is no implicit
// multiplication.
#include "engine/engine.h"
#include "engine/number_reader.h"

#include <cmath>

namespace tav {

Engine::Engine() {
    pending_.reserve(64);
}

Engine& SharedEngine() {
    static Engine engine;
    return engine;
}

double Engine::Evaluate(std::string_view text) {
    scan_.StartScan(scan_.RemoveSpaces(text));
    ErrFlag = false;
    ParenDepth = 0;
    pending_.clear();
    double v = 0;
    ParseExpression(v);
    return ErrFlag ? 0 : v;
}

void Engine::ReportError(int code) {
    ErrMsg = ErrorMessage(code);
    ErrPos = scan_.PosMap(scan_.ScanPos());
    ErrFlag = true;
    ErrCode = code;
}

// A read followed by a step back leaves the cursor where it was, so the
// operators that are only looked at are peeked at instead.
//
// The steps below ParseExpression are functions of their own to be read one
// rule at a time, but most are compiled into their callers (always_inline):
// most terms are one factor and most factors one number or name, and a call
// for every level would cost more than reading them.

// <expression> = <term> { ("+" | "-") <term> }
void Engine::ParseExpression(double& value) {
    ParseTerm(value);
    for (;;) {
        if (scan_.ScanEnd()) return;
        if (ErrFlag) return;
        const char c = scan_.Peek();
        scan_.Skip();
        if (c == '+' || c == '-') {
            double t = 0;
            ParseTerm(t);
            if (ErrFlag) return;
            const double sum = (c == '+') ? value + t : value - t;
            if (Trapped(sum)) return;
            value = sum;
        } else if (c == ')' && ParenDepth > 0) {
            return; // closes the parenthesis that ParseParenthesised opened
        }
        // ParseTerm stops only at the end, before "+" or "-", or before a ")"
        // that closes an open parenthesis, so no other character comes here.
    }
}

// <term> = <factor> { ("*" | "/") <factor> }
[[gnu::always_inline]] inline void Engine::ParseTerm(double& value) {
    double product = 0;
    ParseFactor(product);
    if (ErrFlag) return;
    for (;;) {
        if (scan_.ScanEnd()) break;
        const char c = scan_.Peek();
        if (c == '*' || c == '/') {
            scan_.Skip();
            double g = 0;
            ParseFactor(g);
            if (ErrFlag) return;
            if (c == '*') {
                const double r = product * g;
                if (Trapped(r)) return;
                product = r;
            } else {
                if (g == 0) {
                    scan_.UngetChar();
                    ReportError(kDivisionByZero);
                    return;
                }
                const double r = product / g;
                if (Trapped(r)) return;
                product = r;
            }
        } else if (c == '+' || c == '-') {
            break;
        } else if (c == ')') {
            if (ParenDepth > 0) break;
            ReportError(kCloseWithoutOpen);
            return;
        } else if (c == '!') {
            scan_.Skip();
            ReportError(kUnexpectedFactorial);
            return;
        } else {
            // a digit, a name, "(", "^" or "." right after a complete factor
            ReportError(kSyntaxError);
            return;
        }
    }
    value = product;
}

// <factor> = <operand> [ "^" <factor> | "!" ]
//
// Most factors are an operand without a postfix; the others go through
// ParseChainedFactor.
[[gnu::always_inline]] inline void Engine::ParseFactor(double& value) {
    Operand operand;
    if (!ParseOperand(operand)) return;
    if (operand.function == Name::Empty && !scan_.NextIsPostfix()) {
        value = operand.Signed();
        return;
    }
    ParseChainedFactor(operand, value);
}

// <factor> with a postfix, or of a function:
//   <operand> ( "^" <factor> | "!" )
//   [ "+" | "-" ] <name> <factor> [ "^" <factor> | "!" ]
//
// The exponent of "^" and the argument of a function are factors themselves.
// Instead of recursing for them, the factor waiting for its exponent or
// argument is kept in pending_ and finished once the inner factor is complete;
// only parentheses recurse (at most MaxParenDepth deep).
void Engine::ParseChainedFactor(Operand operand, double& value) {
    const std::size_t outer = pending_.size();
    for (;;) {
        if (operand.function != Name::Empty) { // the argument is the next factor
            const Pending function{0, operand.function, false, operand.sign};
            if (!ParseOperand(operand)) break;
            // Most arguments are an operand without a postfix, as in sin(x):
            // the function applies at once. Otherwise it waits for the
            // argument's factor to be complete.
            if (operand.function != Name::Empty || scan_.NextIsPostfix()) {
                pending_.push_back(function);
                continue;
            }
            operand.primary = ApplyFunction(function.name, operand.Signed());
            operand.sign = function.sign;
            if (ErrFlag) break;
            continue;
        }
        if (scan_.SkipIf('^')) { // the exponent is the next operand
            pending_.push_back({operand.primary, Name::Empty, true, operand.sign});
            if (!ParseOperand(operand)) break;
            continue;
        }
        if (scan_.SkipIf('!')) {
            operand.primary = Factorial(operand.primary);
            if (ErrFlag) break;
        }
        // A complete factor: the powers waiting for it as their exponent, then
        // the function waiting for it as its argument, if any.
        double v = operand.Signed();
        if (!RaiseWaitingPowers(outer, v)) break;
        if (pending_.size() == outer) {
            value = v;
            return;
        }
        if (!ApplyWaitingFunction(v, operand)) break;
    }
    pending_.resize(outer);
}

// <operand> = [ "+" | "-" ] <primary>: the primary's value, or for a function
// the name whose argument is still to be read.
[[gnu::always_inline]] inline bool Engine::ParseOperand(Operand& operand) {
    if (scan_.ScanEnd()) {
        ReportError(kUnexpectedEnd);
        return false;
    }
    char c = scan_.Peek();
    operand.sign = '+';
    if (c == '+' || c == '-') {
        operand.sign = c;
        scan_.Skip();
        // A sign at the very end is read again as the start of a name, which
        // is empty: code 13 at the sign.
        if (scan_.ScanEnd())
            scan_.UngetChar();
        else
            c = scan_.Peek();
    }
    operand.function = Name::Empty;
    if (Scanner::IsDigit(c) || c == '.') {
        ParseNumber(operand.primary);
        return !ErrFlag;
    }
    if (c == '(') return ParseParenthesised(operand.primary);
    if (c == ')') {
        ReportError(kMissingFactor);
        return false;
    }
    // x is in every plotted text, which is evaluated at every sample: it is
    // read without the general lookup of names.
    if (scan_.SkipName('x')) {
        operand.primary = XValue;
        return true;
    }
    return ParseName(operand);
}

// "(" <expression> [ ")" ]: the ")" is read by ParseExpression, or is missing
// at the end of the text.
bool Engine::ParseParenthesised(double& value) {
    if (ParenDepth >= MaxParenDepth) {
        ReportError(kTooManyParentheses); // placed at the "("
        return false;
    }
    scan_.Skip();
    ++ParenDepth;
    ParseExpression(value);
    --ParenDepth;
    return !ErrFlag;
}

// "^" <factor> once the factor is complete: v is the exponent of the powers
// waiting above outer, innermost first; each one's result, with the sign of
// its factor, is the exponent of the next.
[[gnu::always_inline]] inline bool Engine::RaiseWaitingPowers(std::size_t outer, double& v) {
    while (pending_.size() > outer && pending_.back().power) {
        const Pending waiting = pending_.back();
        pending_.pop_back();
        if (waiting.base < 0 && std::floor(v) != v) {
            scan_.UngetChar();
            ReportError(kNegativeUnderFractionalPower);
            return false;
        }
        // Squaring is the commonest power; one multiplication rounds it
        // correctly and costs a fraction of the general power.
        const double r = (v == 2) ? waiting.base * waiting.base : std::pow(waiting.base, v);
        if (TrappedPower(waiting.base, v, r)) return false;
        v = (waiting.sign == '-') ? -r : r;
    }
    return true;
}

// <name> <factor> once the factor is complete: argument goes to the function
// waiting for it, whose value is the primary of the enclosing factor, which
// may take a postfix of its own.
bool Engine::ApplyWaitingFunction(double argument, Operand& operand) {
    const Pending waiting = pending_.back();
    pending_.pop_back();
    operand.primary = ApplyFunction(waiting.name, argument);
    operand.sign = waiting.sign;
    return !ErrFlag;
}

} // namespace tav
