// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/text_fit.h"

#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>

namespace tav::ui {

namespace {

// The text as it shows: with Qt::TextShowMnemonic an "&" marks the next
// character and "&&" shows one "&".
QString ShownText(int flags, const QString& text) {
    if (!(flags & Qt::TextShowMnemonic)) return text;
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

QFont Stretched(const QFont& font, int stretch) {
    QFont narrowed = font;
    narrowed.setStretch(stretch);
    return narrowed;
}

} // namespace

qreal LineWidthNeeded(const QFont& font, int flags, const QString& caption) {
    const QString text = ShownText(flags, caption);
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(text);
    const QRectF ink = metrics.tightBoundingRect(text);
    const qreal overhangLeft = std::max<qreal>(0, -ink.left());
    const qreal overhangRight = std::max<qreal>(0, ink.right() - advance);
    // A right-aligned line ends at its advance; its box leaves room beyond
    // that for what hangs over (the digital face's point does).
    if (flags & Qt::AlignRight) return overhangLeft + advance;
    return overhangLeft + advance + overhangRight;
}

bool TextFits(const QFont& font, const QSizeF& box, int flags, const QString& text) {
    if (!(flags & Qt::TextWordWrap)) return LineWidthNeeded(font, flags, text) <= box.width();
    const QRectF laidOut =
        QFontMetricsF(font).boundingRect(QRectF(QPointF(0, 0), box), flags, text);
    return laidOut.width() <= box.width() && laidOut.height() <= box.height();
}

int FittingStretch(const QFont& font, const QSizeF& box, int flags, const QString& text) {
    if (text.isEmpty() || TextFits(font, box, flags, text)) return 100;
    // The needed width shrinks with the stretch; the widest stretch that fits
    // lies between the two ends.
    int fits = kNarrowestStretch;
    if (!TextFits(Stretched(font, fits), box, flags, text)) {
        // One line is least cut at the narrowest; wrapped lines that do not
        // fit even so (more lines than the box holds, or a box lower than one
        // line) are not helped by narrowing.
        return (flags & Qt::TextWordWrap) ? 100 : kNarrowestStretch;
    }
    int tooWide = 100;
    while (tooWide - fits > 1) {
        const int middle = (fits + tooWide) / 2;
        if (TextFits(Stretched(font, middle), box, flags, text))
            fits = middle;
        else
            tooWide = middle;
    }
    return fits;
}

QFont FittedFont(const QFont& font, const QSizeF& box, int flags, const QString& text) {
    const int stretch = FittingStretch(font, box, flags, text);
    return stretch == 100 ? font : Stretched(font, stretch);
}

} // namespace tav::ui
