// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Design geometry is written in twips (1/1440 inch). This is the one place that
// turns twips into Qt's logical pixels; Qt's high-DPI scaling then maps logical
// pixels to the screen. Call sites write the design's twips verbatim.
#pragma once

#include <QRect>

class QWidget;

namespace tav::ui {

inline constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel (halves away from zero).
int Twips(double twips);

// Logical pixels back to twips (for code that reads a design value back).
inline constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// Each of the four values is rounded on its own, as the design states them.
QRect TwipsRect(double left, double top, double width, double height);

// Moves and sizes a control inside its parent.
void PlaceTwips(QWidget* widget, double left, double top, double width, double height);

// Moves a top-level window to its design position on the screen.
void MoveWindowTwips(QWidget* window, double left, double top);

// Gives a top-level window a client area of exactly width x height twips and
// returns that area, the parent for the window's controls. The design sizes
// were outer sizes on a platform whose frames and menu bars differ from ours,
// so the client area gets the stated size and the menu bar (if any) comes on
// top of it; nothing inside is cut off. The window becomes fixed-size, and
// says so to the window manager (MarkFixedSize).
//  - QMainWindow: the area becomes the central widget; a menu bar from
//    menuBar() may be added before or after this call.
//  - any other window (QDialog, QWidget): the area fills a margin-less layout;
//    pass menuBar to place a menu bar above it.
// Calling it again on the same window resizes the existing area.
QWidget* SetClientAreaTwips(QWidget* window, double width, double height,
                            QWidget* menuBar = nullptr);

} // namespace tav::ui
