// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Text that is wider than its box is drawn narrower instead of being cut: the
// same face at the same size with a horizontal stretch (QFont::setStretch;
// Qt synthesises it for a face without a condensed cut), the least narrowing,
// in whole percents, that makes the text fit. A text that fits keeps its
// font untouched, so it is drawn exactly as it would be without this.
//
//   const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
//   painter.setFont(FittedFont(font(), inside.size(), flags, text()));
//   painter.drawText(inside, flags, text());
//
// `flags` are those of QPainter::drawText (Qt::AlignmentFlag | Qt::TextFlag).
// Without Qt::TextWordWrap the text is one line and only its width counts:
// from the left edge of its ink or advance to the right edge of either,
// except that a right-aligned text may reach past its advance into the room
// that its box keeps on the right. With Qt::TextWordWrap the wrapped lines
// must fit the box's width and height.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace tav::ui {

// Narrower than this a text is no longer comfortable to read; a text that
// does not fit even so is drawn at this stretch and cut.
inline constexpr int kNarrowestStretch = 60;

// The width that one line of `text` needs in `font` for the horizontal
// alignment in `flags`.
qreal LineWidthNeeded(const QFont& font, int flags, const QString& text);

bool TextFits(const QFont& font, const QSizeF& box, int flags, const QString& text);

// 100 when the text fits as it is; otherwise the widest stretch from 99 down
// to kNarrowestStretch at which it fits. When none fits: kNarrowestStretch
// for one line, 100 for wrapped text (narrowing does not help a box that is
// lower than a line, nor lines that the text breaks itself).
int FittingStretch(const QFont& font, const QSizeF& box, int flags, const QString& text);

// `font` with FittingStretch applied; `font` itself when the text fits.
QFont FittedFont(const QFont& font, const QSizeF& box, int flags, const QString& text);

} // namespace tav::ui
