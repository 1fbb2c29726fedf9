// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's eight clipboard slots for answers (Ctrl+digit stores the
// answer display's text, Alt+digit inserts it), independent of the system
// clipboard. They are the texts of the labels Item(1) .. Item(8) of the
// hidden window CalcClipBoard, which is created on first use, never shown,
// and lives until the program ends. Nothing is written to disk.
#pragma once

#include <QString>

class QWidget;

namespace tav {

inline constexpr int kClipSlots = 8;

// Slot n (1 to 8) becomes `text`, unchanged. Other slot numbers are ignored.
void ClipStore(int n, const QString& text);

// The text of slot n (1 to 8): empty if never stored, and for any other n.
QString ClipFetch(int n);

// The hidden holder, created on first use.
QWidget* CalcClipBoard();

// Deletes the holder, so that the next use starts with eight empty slots.
void DestroyCalcClipBoard();

} // namespace tav
