// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The graph window's controls, placed as the design states them (twips).
#include "graph/graph_window.h"
#include "graph/range_box.h"
#include "ui/accessibility.h"
#include "ui/button3d.h"
#include "ui/check3d.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"
#include "ui/drawing_area.h"
#include "ui/fonts.h"
#include "ui/frame3d.h"
#include "ui/panel3d.h"
#include "ui/spin_button.h"
#include "ui/twips.h"
#include "ui/window_look.h"

#include <QPalette>

#include <iterator>

namespace tav {

using namespace ui;

namespace {

// A range box with its spin button, indexed by RangeEnd. The accessible names
// say which end a box sets: the labels "X Range:" and "Y Range:" name a pair
// of boxes each.
struct RangeDesign {
    const char* boxName;
    const char* spinName;
    const char* accessibleName;
    TwipsBox box;
    TwipsBox spin;
};

constexpr RangeDesign kRanges[] = {
    {"xRange_from", "Spin_XFrom", "X range from", {1020, 60, 1005, 315}, {2040, 60, 195, 315}},
    {"xRange_to", "Spin_XTo", "X range to", {2520, 60, 1005, 315}, {3540, 60, 195, 315}},
    {"yRange_from", "Spin_YFrom", "Y range from", {1020, 420, 1005, 315}, {2040, 420, 195, 315}},
    {"yRange_to", "Spin_YTo", "Y range to", {2520, 420, 1005, 315}, {3540, 420, 195, 315}},
};
static_assert(std::size(kRanges) == std::size(kRangeEnds));

} // namespace

void GraphWindow::BuildControls() {
    setObjectName(QStringLiteral("GW"));
    setWindowTitle(QStringLiteral("Tav Calc Graph"));
    // Fixed single border with a close box only.
    setWindowFlags(FixedDialogFlags() | Qt::MSWindowsFixedSizeDialogHint);
    // The form's default font; controls without a font of their own use it.
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    FillBackground(this, kLightGrey);

    QWidget* client = SetClientAreaTwips(this, 7875, 5895);
    MoveWindowTwips(this, 1080, 585);

    auto* frame3D1 = MakeControl<Frame3D>(client, "Frame3D1", {60, 0, 7755, 5835});
    gr_ = MakeControl<DrawingArea>(
        frame3D1, "Gr", {120, 180, 7515, 4635},
        AccessibleText{"Graph", "The plot of y = f(x)", QAccessible::Graphic});
    gr_->SetBackColor(palette().color(QPalette::Base)); // the system window colour

    startBtn_ = MakeButton(frame3D1, "StartBtn", {120, 4920, 1095, 375}, "&START");
    startBtn_->SetCaptionColor(kDarkBlue);
    editBtn_ = MakeButton(frame3D1, "EditBtn", {120, 5340, 1095, 375}, "&Edit");
    editBtn_->SetCaptionColor(kDarkBlue);
    roughOpt_ = MakeControl<Check3D>(frame3D1, "RoughOpt", {1320, 4920, 1095, 375}, "&Rough Dr.");
    roughOpt_->setChecked(false);
    clrGr_ = MakeButton(frame3D1, "ClrGr", {1320, 5340, 1095, 375}, "&Clear");
    auto* panel3D1 = MakePanel(frame3D1, "Panel3D1", {2520, 4920, 3855, 795}, kLightGrey);
    marksOpt_ = MakeControl<Check3D>(frame3D1, "MarksOpt", {6480, 4920, 1095, 375}, "&Marks");
    marksOpt_->setChecked(true);
    defaultBtn_ = MakeButton(frame3D1, "DefaultBtn", {6480, 5340, 1095, 375}, "&Default");
    // The panel's controls are made after the frame's, as the design lists them.
    BuildRanges(panel3D1);
}

void GraphWindow::BuildRanges(Panel3D* panel3D1) {
    const RangeTexts defaults = DefaultRanges();
    const auto range = [&](RangeEnd end) {
        const auto i = static_cast<std::size_t>(end);
        const RangeDesign& d = kRanges[i];
        const QString name = QString::fromLatin1(d.accessibleName);
        rangeBoxes_[i] = MakeControl<RangeBox>(
            panel3D1, d.boxName, d.box, AccessibleText{name, "Enter or leaving the box applies it"},
            QString::fromStdString(TextOf(defaults, end)));
        rangeSpins_[i] = MakeControl<SpinButton>(
            panel3D1, d.spinName, d.spin,
            AccessibleText{"Step " + name, "The upper arrow adds 1, the lower one takes 1"});
        // The design's tab order has no place for the spin buttons: they act
        // on the mouse only.
        rangeSpins_[i]->setFocusPolicy(Qt::NoFocus);
    };

    MakeControl<DesignLabel>(panel3D1, "Label1", {120, 120, 810, 195}, "X Range:");
    range(RangeEnd::XFrom);
    // Label3 is a control array, Label3(0) and Label3(1), made together.
    const QFont tilde = DesignFont(QStringLiteral("MS Sans Serif"), 13.5, false);
    const TwipsBox tildes[] = {{2280, 120, 165, 195}, {2280, 480, 165, 195}};
    for (int i = 0; i < 2; ++i) {
        auto* label3 = MakeControl<DesignLabel>(panel3D1, "Label3", tildes[i], "~");
        label3->setProperty("index", i);
        label3->setFont(tilde);
    }
    range(RangeEnd::XTo);
    MakeControl<DesignLabel>(panel3D1, "Label2", {120, 480, 810, 195}, "Y Range:");
    range(RangeEnd::YFrom);
    range(RangeEnd::YTo);
}

void GraphWindow::SetTabOrder() {
    // Frame3D1 and Panel3D1 hold places in the design's order but take no
    // focus, so the chain runs through the controls that do.
    QWidget* const order[] = {BoxOf(RangeEnd::XFrom),
                              BoxOf(RangeEnd::XTo),
                              BoxOf(RangeEnd::YFrom),
                              BoxOf(RangeEnd::YTo),
                              startBtn_,
                              editBtn_,
                              marksOpt_,
                              defaultBtn_,
                              roughOpt_,
                              clrGr_,
                              gr_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace tav
