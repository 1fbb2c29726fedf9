// Evaluation, the answer display and the two mode switches.
#include "auxwin/display_fonts.h"
#include "calculator/app_state.h"
#include "calculator/calculator_window.h"
#include "calculator/entry_box.h"
#include "engine/engine.h"
#include "engine/number_text.h"
#include "ui/accessibility.h"
#include "ui/button3d.h"
#include "ui/design_label.h"
#include "ui/panel3d.h"
#include "ui/twips.h"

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

void CalculatorWindow::ShowAnswerText(const QString& text) {
    TakeAnswerFont(ans_);
    ans_->setText(text);
    announcer_->Announce(text.trimmed());
}

void CalculatorWindow::ShowErrorText(std::string_view message) {
    TakeErrorFont(ans_);
    ans_->setText(QString::fromStdString(ErrorText(message)));
    announcer_->Announce(ans_->text().trimmed());
}

void CalculatorWindow::PlaceCaret(int offset) {
    tokens_.SetCaret(offset);
    expr_->PlaceCaretInView(tokens_.caret());
}

void CalculatorWindow::ShowPlotError(std::string_view message, int errPos) {
    ShowErrorText(message);
    PlaceCaret(errPos);
    expr_->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::ClearDisplay() {
    ans_->setText(QString());
}

void CalculatorWindow::SetAngleMode(int angleMode) {
    if (angleMode != kDegrees && angleMode != kRadians) return;
    deg_->setVisible(angleMode == kDegrees);
    rad_->setVisible(angleMode == kRadians);
    SharedEngine().AngleMode = angleMode;
}

void CalculatorWindow::SetMode(int mode) {
    AppState& state = SharedState();
    // expr keeps its top and height; its left edge and width change.
    const auto placeEntry = [this](double left, double width) {
        expr_->setGeometry(ui::Twips(left), expr_->y(), ui::Twips(width), expr_->height());
    };
    if (mode == kCalculationMode) {
        calcMonitor_->show();
        graphMonitor_->hide();
        startGraph_->hide();
        xKey_->setEnabled(false);
        placeEntry(state.SavedEntryLeft, state.SavedEntryWidth);
        calcLabel_->show();
        graphLabel_->hide();
        TakeAnswerFont(ans_);
        ans_->setText("0.");
        DestroyGraph();
        state.Mode = kCalculationMode;
    } else if (mode == kGraphMode) {
        calcMonitor_->hide();
        graphMonitor_->show();
        startGraph_->show();
        xKey_->setEnabled(true);
        const double labelWidth = ui::PixelsToTwips(verticalVarLabel_->width());
        placeEntry(labelWidth + state.SavedEntryLeft, state.SavedEntryWidth - labelWidth);
        calcLabel_->hide();
        graphLabel_->show();
        ans_->setText(QString());
        state.Mode = kGraphMode;
    } else {
        return;
    }
    UpdateAccessKeys();
}

} // namespace tav
