// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// "=" and Enter: the expression evaluated by the engine, and its answer or
// error shown.
#include "calculator/app_state.h"
#include "calculator/calculator_window.h"
#include "engine/engine.h"
#include "engine/number_text.h"

namespace tav {

void CalculatorWindow::EvaluateEntry() {
    if (tokens_.text().empty()) return;
    Engine& engine = SharedEngine();
    // Set before the outcome is known: a failed evaluation leaves 0.
    lastAnswer_ = engine.Evaluate(tokens_.text());
    if (!engine.ErrFlag) {
        ShowAnswerText(QString::fromStdString(AnswerText(lastAnswer_)));
    } else {
        ShowErrorText(engine.ErrMsg);
        PlaceCaret(engine.ErrPos);
    }
}

} // namespace tav
