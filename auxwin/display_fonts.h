// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The two fonts of the calculator's answer display: AnsFontLabel ("TZ_DIG"
// bold) for answers and ErrorFontLabel ("Arial" bold) for error messages.
// They are the fonts of two labels of the hidden window FontsAvail, created
// the first time a font is taken and kept until the program ends. Taking a
// font copies only its name and bold onto the display: the display keeps its
// own size and its other attributes.
#pragma once

class QWidget;

namespace tav {

// Gives `display` the font name and bold of AnsFontLabel.
void TakeAnswerFont(QWidget* display);

// Gives `display` the font name and bold of ErrorFontLabel.
void TakeErrorFont(QWidget* display);

// The hidden holder, created on first use; its labels are found by name.
QWidget* FontsAvail();

} // namespace tav
