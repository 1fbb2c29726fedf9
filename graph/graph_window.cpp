// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The graph window's behaviour: range editing, the buttons and the plot.
#include "graph/graph_window.h"

#include "engine/engine.h"
#include "graph/calculator_link.h"
#include "graph/plotting.h"
#include "graph/range_box.h"
#include "ui/busy_cursor.h"
#include "ui/button3d.h"
#include "ui/check3d.h"
#include "ui/drawing_area.h"
#include "ui/spin_button.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace tav {

using namespace ui;

namespace {

bool SetScale(DrawingArea& area, const PlotScale& scale) {
    return area.SetScale(scale.L, scale.T, scale.W, scale.H);
}

} // namespace

GraphWindow::GraphWindow(QWidget* parent, CalculatorLink& link) : QDialog(parent), link_(&link) {
    BuildControls();
    SetTabOrder();
    Connect();
    // The initial coordinate system, before the ranges are first applied.
    SetScale(*gr_, ScaleOf(DefaultRanges()).value());
}

void GraphWindow::Connect() {
    for (const RangeEnd end : kRangeEnds) {
        SpinButton* spin = SpinOf(end);
        connect(spin, &SpinButton::up, this, [this, end] { Spin(end, true); });
        connect(spin, &SpinButton::down, this, [this, end] { Spin(end, false); });
        RangeBox* box = BoxOf(end);
        connect(box, &RangeBox::applyPressed, this, [this, end] { ApplyBox(end); });
        connect(box, &RangeBox::left, this, [this, end] { LeaveBox(end); });
    }

    connect(startBtn_, &QPushButton::clicked, this, &GraphWindow::StartPlot);
    connect(editBtn_, &QPushButton::clicked, this, &GraphWindow::EditClicked);
    connect(clrGr_, &QPushButton::clicked, this, &GraphWindow::ClearClicked);
    // Toggling "&Marks" erases the plot, as "&Clear" does, and redraws the axes
    // with or without ticks.
    connect(marksOpt_, &QAbstractButton::clicked, this, &GraphWindow::ClearClicked);
    connect(defaultBtn_, &QPushButton::clicked, this, &GraphWindow::DefaultClicked);
}

RangeTexts GraphWindow::Ranges() const {
    RangeTexts ranges;
    for (const RangeEnd end : kRangeEnds)
        TextOf(ranges, end) = BoxOf(end)->text().toStdString();
    return ranges;
}

void GraphWindow::SetRanges(const RangeTexts& ranges) {
    for (const RangeEnd end : kRangeEnds) {
        const QString text = QString::fromStdString(TextOf(ranges, end));
        if (BoxOf(end)->text() != text) BoxOf(end)->setText(text);
    }
}

bool GraphWindow::DrawAxes() {
    return tav::DrawAxes(*gr_, marksOpt_->isChecked());
}

bool GraphWindow::ApplyRangeSteps() {
    pixelWidth_ = gr_->PixelWidth();
    const auto scale = ScaleOf(Ranges());
    if (!scale || !SetScale(*gr_, *scale)) return false;
    gr_->Clear();
    return DrawAxes();
}

void GraphWindow::ApplyRanges() {
    if (!ApplyRangeSteps()) ResetRanges();
}

void GraphWindow::ResetRanges() {
    SetRanges(DefaultRanges());
    ApplyRangeSteps();
}

void GraphWindow::Spin(RangeEnd end, bool up) {
    RangeTexts ranges = Ranges();
    if (!tav::Spin(ranges, end, up)) return;
    SetRanges(ranges);
    ApplyRanges();
}

void GraphWindow::LeaveBox(RangeEnd end) {
    RangeTexts ranges = Ranges();
    if (CheckRangeBox(ranges, end)) SetRanges(ranges);
    ApplyRanges();
}

void GraphWindow::ApplyBox(RangeEnd end) {
    LeaveBox(end);
    FocusGr();
}

void GraphWindow::FocusGr() {
    gr_->setFocus(Qt::OtherFocusReason);
}

void GraphWindow::StartPlot() {
    FocusGr();
    ApplyRanges();
    if (link_->ExpressionText().empty()) return;
    bool PlotFailed = false;
    {
        BusyCursor hourglass;
        const int StepCount = StepCountFor(pixelWidth_, roughOpt_->isChecked());
        PlotFunction(link_->ExpressionText(), *gr_, StepCount, PlotFailed);
    }
    if (PlotFailed) {
        hide();
        const Engine& engine = SharedEngine();
        link_->ShowPlotError(engine.ErrMsg, engine.ErrPos);
    } else {
        link_->ClearDisplay();
    }
}

void GraphWindow::EditClicked() {
    // Leaving a range box runs its check first, as a click on the button does.
    editBtn_->setFocus(Qt::ShortcutFocusReason);
    hide();
}

void GraphWindow::ClearClicked() {
    gr_->Clear();
    DrawAxes();
    FocusGr();
}

void GraphWindow::DefaultClicked() {
    ResetRanges();
    FocusGr();
}

bool GraphWindow::event(QEvent* event) {
    // Back from another window of the program (the calculator, a message
    // box), the focus goes to Gr. Back from another application it stays
    // where it was, so a range box being typed into is not applied.
    if (event->type() == QEvent::WindowDeactivate)
        fromOwnWindow_ = QApplication::activeWindow() != nullptr;
    else if (event->type() == QEvent::WindowActivate && fromOwnWindow_)
        FocusGr();
    return QDialog::event(event);
}

void GraphWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FocusGr();
}

void GraphWindow::keyPressEvent(QKeyEvent* event) {
    // The window has no cancel button: Esc does not close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void GraphWindow::closeEvent(QCloseEvent* event) {
    closed_ = true;
    QDialog::closeEvent(event);
    deleteLater();
}

} // namespace tav
