// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The graph window GW: its controls (named as in the design), the range
// editing and the plot actions. The entry points in show_graph_window.h create,
// show and destroy it.
#pragma once

#include "graph/ranges.h"

#include <QDialog>

#include <cstddef>
#include <iterator>

namespace tav::ui {
class Button3D;
class Check3D;
class DrawingArea;
class Panel3D;
class SpinButton;
} // namespace tav::ui

namespace tav {

class CalculatorLink;
class RangeBox;

class GraphWindow : public QDialog {
    Q_OBJECT
public:
    GraphWindow(QWidget* parent, CalculatorLink& link);

    void SetLink(CalculatorLink& link) { link_ = &link; }

    // The axes (and ticks, with "&Marks") in the current coordinate system,
    // over whatever the area holds. False when the ticks did not fit 16-bit
    // counters and were left out.
    bool DrawAxes();
    // Reads the four boxes into the area's coordinate system, clears it and
    // draws the axes; falls back to ResetRanges when the ranges are unusable.
    void ApplyRanges();
    // The default ranges, applied.
    void ResetRanges();
    // "&START".
    void StartPlot();

    // The width of the inside of Gr in pixels, measured by ApplyRanges; 0
    // until the ranges are first applied.
    int PixelWidth() const { return pixelWidth_; }

    // Whether the close box closed it (it is then destroyed).
    bool Closed() const { return closed_; }

    RangeTexts Ranges() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildRanges(ui::Panel3D* panel3D1);
    void SetTabOrder();
    void Connect();

    void SetRanges(const RangeTexts& ranges);
    bool ApplyRangeSteps();
    void Spin(RangeEnd end, bool up);
    void ApplyBox(RangeEnd end);
    void LeaveBox(RangeEnd end);
    RangeBox* BoxOf(RangeEnd end) const { return rangeBoxes_[static_cast<std::size_t>(end)]; }
    ui::SpinButton* SpinOf(RangeEnd end) const {
        return rangeSpins_[static_cast<std::size_t>(end)];
    }

    void EditClicked();
    void ClearClicked();
    void DefaultClicked();
    void FocusGr();

    CalculatorLink* link_;
    int pixelWidth_ = 0;
    bool closed_ = false;
    bool fromOwnWindow_ = true; // whether the last deactivation went to a window of ours

    ui::DrawingArea* gr_ = nullptr;
    ui::Button3D* startBtn_ = nullptr;
    ui::Button3D* editBtn_ = nullptr;
    ui::Check3D* roughOpt_ = nullptr;
    ui::Button3D* clrGr_ = nullptr;
    ui::Check3D* marksOpt_ = nullptr;
    ui::Button3D* defaultBtn_ = nullptr;
    // Indexed by RangeEnd: xRange_from, xRange_to, yRange_from, yRange_to,
    // and Spin_XFrom, Spin_XTo, Spin_YFrom, Spin_YTo.
    RangeBox* rangeBoxes_[std::size(kRangeEnds)] = {};
    ui::SpinButton* rangeSpins_[std::size(kRangeEnds)] = {};
};

} // namespace tav
