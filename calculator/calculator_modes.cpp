// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The two mode switches, degrees or radians and calculation or graph mode,
// and the mode keys that use them.
#include "auxwin/display_fonts.h"
#include "calculator/app_state.h"
#include "calculator/calculator_window.h"
#include "calculator/entry_box.h"
#include "engine/engine.h"
#include "ui/button3d.h"
#include "ui/design_label.h"
#include "ui/panel3d.h"
#include "ui/twips.h"

#include <QKeySequence>

namespace tav {

void CalculatorWindow::DegModeClicked() {
    SetAngleMode(kDegrees);
    expr_->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::RadModeClicked() {
    SetAngleMode(kRadians);
    expr_->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::CalcModeClicked() {
    // Also in calculation mode: the whole switch runs again.
    SetMode(kCalculationMode);
    tokens_.ClearEntry();
    ShowEntry();
}

void CalculatorWindow::GraphModeClicked() {
    SetMode(kGraphMode);
    tokens_.ClearEntry();
    ShowEntry();
}

void CalculatorWindow::UpdateAccessKeys() {
    // In graph mode "&GRAPH" and "&Graph Scr" both show G. Two buttons with
    // one access key only take the focus in turn; Alt+G is to open the graph
    // window there, so the mode key gives its G up until calculation mode.
    if (SharedState().Mode == kGraphMode)
        graphMode_->setShortcut(QKeySequence());
    else
        graphMode_->setShortcut(QKeySequence::mnemonic(graphMode_->text()));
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
