// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer display: answers, errors and the caret at an error.
#include "auxwin/display_fonts.h"
#include "calculator/calculator_window.h"
#include "calculator/entry_box.h"
#include "engine/number_text.h"
#include "ui/accessibility.h"
#include "ui/design_label.h"

namespace tav {

void CalculatorWindow::ShowAnswerText(const QString& text) {
    // Answers and errors share this label, so each path sets its own font before the text.
    TakeAnswerFont(ans_);
    ans_->setText(text);
    announcer_->Announce(text.trimmed());
}

void CalculatorWindow::ShowErrorText(std::string_view message) {
    TakeErrorFont(ans_);
    ans_->setText(QString::fromStdString(ErrorText(message)));
    // Read back from the label, so what is announced is ErrorText's result, not the raw message.
    announcer_->Announce(ans_->text().trimmed());
}

void CalculatorWindow::PlaceCaret(int offset) {
    tokens_.SetCaret(offset);
    // Uses the caret tokens_ settled on, not the raw offset, so box and tokens agree.
    expr_->PlaceCaretInView(tokens_.caret());
}

void CalculatorWindow::ShowPlotError(std::string_view message, int errPos) {
    ShowErrorText(message);
    PlaceCaret(errPos);
    expr_->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::ClearDisplay() {
    // Only the label empties: lastAnswer_ stays, so KeyCommand::LastAnswer still inserts it.
    ans_->setText(QString());
}

} // namespace tav
