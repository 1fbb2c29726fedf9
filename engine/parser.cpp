// The three grammar levels and the evaluation entry.
//
//   <expression> = <term> { ("+" | "-") <term> }
//   <term>       = <factor> { ("*" | "/") <factor> }
//   <factor>     = [ "+" | "-" ] <primary> [ "^" <factor> | "!" ]
//   <primary>    = <number> | "(" <expression> [ ")" ] | <name> [ <factor> ]
//
// A missing ")" at the end of the text is supplied silently. There is no
// implicit multiplication.
#include "engine.h"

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
            return; // closes the parenthesis that ParseFactor opened
        }
        // ParseTerm stops only at the end, before "+" or "-", or before a ")"
        // that closes an open parenthesis, so no other character comes here.
    }
}

// <term> = <factor> { ("*" | "/") <factor> }
void Engine::ParseTerm(double& value) {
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

// <factor> = [ "+" | "-" ] <primary> [ "^" <factor> | "!" ]
//
// The exponent of "^" and the argument of a function are factors themselves.
// Instead of recursing for them, the factor waiting for its exponent or
// argument is kept in pending_ and finished once the inner factor is complete;
// only parentheses recurse (at most MaxParenDepth deep).
void Engine::ParseFactor(double& value) {
    const std::size_t base = pending_.size();
    value = 0;
    for (;;) {
        // The start of a factor: its sign and its primary.
        if (scan_.ScanEnd()) {
            ReportError(kUnexpectedEnd);
            break;
        }
        char c = 0;
        scan_.GetChar(c);
        char sign = '+';
        if (c == '+' || c == '-') {
            sign = c;
            scan_.GetChar(c); // at the end c keeps the sign: code 13 through ReadName
        }
        double primary = 0;
        if (Scanner::IsDigit(c) || c == '.') {
            scan_.UngetChar();
            ParseNumber(primary);
            if (ErrFlag) break;
        } else if (c == '(') {
            if (ParenDepth >= MaxParenDepth) {
                scan_.UngetChar();
                ReportError(kTooManyParentheses);
                break;
            }
            ++ParenDepth;
            ParseExpression(primary);
            --ParenDepth;
            if (ErrFlag) break;
        } else if (c == ')') {
            scan_.UngetChar();
            ReportError(kMissingFactor);
            break;
        } else {
            scan_.UngetChar();
            const Name name = ReadName();
            if (NameTakesArgument(name)) {
                bool ok = true;
                CheckArgument(ok);
                if (!ok) break;
                pending_.push_back({0, name, false, sign});
                continue; // read the argument as a factor
            }
            primary = NameValue(name);
            if (ErrFlag) break;
        }

        // The postfix of the factor, then the factors waiting for it.
        for (;;) {
            if (!scan_.ScanEnd()) {
                const char postfix = scan_.Peek();
                if (postfix == '^') {
                    scan_.Skip();
                    pending_.push_back({primary, Name::Empty, true, sign});
                    break; // read the exponent as the next factor
                }
                if (postfix == '!') {
                    scan_.Skip();
                    primary = Factorial(primary);
                    if (ErrFlag) break;
                }
            }
            double v = (sign == '-') ? -primary : primary;

            bool functionDone = false;
            while (pending_.size() > base) {
                const Pending waiting = pending_.back();
                pending_.pop_back();
                if (!waiting.power) {
                    // v was the argument: the function's value is the primary of
                    // the enclosing factor, which may take a postfix of its own.
                    primary = ApplyFunction(waiting.name, v);
                    sign = waiting.sign;
                    functionDone = true;
                    break;
                }
                // v was the exponent of the waiting base.
                if (waiting.base < 0 && std::floor(v) != v) {
                    scan_.UngetChar();
                    ReportError(kNegativeUnderFractionalPower);
                    break;
                }
                // Squaring is the commonest power; one multiplication rounds it
                // correctly and costs a fraction of the general power.
                const double r = (v == 2) ? waiting.base * waiting.base : std::pow(waiting.base, v);
                if (TrappedPower(waiting.base, v, r)) break;
                v = (waiting.sign == '-') ? -r : r;
            }
            if (ErrFlag) break;
            if (functionDone) continue;
            value = v;
            return;
        }
        if (ErrFlag) break;
    }
    pending_.resize(base);
}

} // namespace tav
