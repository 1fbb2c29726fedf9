// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/support/qt_printers.h"

#include <QByteArray>
#include <QColor>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdio>
#include <ostream>

namespace {

// A control character, a quote or a backslash as an escape, any other
// character in UTF-8.
void PutEscaped(std::ostream& out, char32_t c) {
    // These cases return before the general rule below, which would show a line feed as \x0A
    // instead of \n.
    switch (c) {
    case '\r': out << "\\r"; return;
    case '\n': out << "\\n"; return;
    case '\t': out << "\\t"; return;
    case '"': out << "\\\""; return;
    case '\\': out << "\\\\"; return;
    default: break;
    }
    if (c < 0x20 || c == 0x7F) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(c));
        out << hex;
        return;
    }
    // A code point above U+FFFF becomes a surrogate pair in the QString and comes out as one
    // four-byte UTF-8 character.
    out << QString::fromUcs4(&c, 1).toStdString();
}

// Whole and fractional points, sizes, rectangles and lines alike:
// "(10, 20)", "30 x 40", "(10, 20) 30 x 40", "(10, 20) to (30, 40)".
template <typename Point> void PutPoint(const Point& p, std::ostream& out) {
    out << '(' << p.x() << ", " << p.y() << ')';
}

template <typename Size> void PutSize(const Size& s, std::ostream& out) {
    out << s.width() << " x " << s.height();
}

template <typename Rect> void PutRect(const Rect& r, std::ostream& out) {
    // The size is printed rather than the far corner, because QRect's bottom right lies one pixel
    // inside: QRect(0, 10, 13, 11) shows as "(0, 10) 13 x 11", while its bottomRight is (12, 20).
    PutPoint(r.topLeft(), out);
    out << ' ';
    PutSize(r.size(), out);
}

template <typename Line> void PutLine(const Line& l, std::ostream& out) {
    PutPoint(l.p1(), out);
    out << " to ";
    PutPoint(l.p2(), out);
}

} // namespace

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"';
    // toUcs4 joins surrogate pairs, so PutEscaped gets whole characters and not their halves.
    for (const char32_t c : text.toUcs4())
        PutEscaped(*out, c);
    *out << '"';
}

void PrintTo(const QChar& c, std::ostream* out) {
    *out << '\'';
    PutEscaped(*out, c.unicode());
    char code[16];
    // The format starts with the closing quote, so the letter A prints as 'A' (U+0041). The code
    // tells apart characters that look alike or show nothing.
    std::snprintf(code, sizeof code, "' (U+%04X)", static_cast<unsigned>(c.unicode()));
    *out << code;
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"';
    for (const char b : bytes) {
        // char may be signed, and a negative value would fail the comparison and index outside the
        // digits.
        const auto byte = static_cast<unsigned char>(b);
        // The bytes need not be UTF-8, so high ones are shown singly: 0xC3 gives the digits 12 and
        // 3, printed as \xC3.
        if (byte >= 0x80)
            *out << "\\x"
                 << "0123456789ABCDEF"[byte >> 4] << "0123456789ABCDEF"[byte & 15];
        else
            PutEscaped(*out, byte);
    }
    *out << '"';
}

void PrintTo(const QPoint& p, std::ostream* out) {
    PutPoint(p, *out);
}

void PrintTo(const QPointF& p, std::ostream* out) {
    PutPoint(p, *out);
}

void PrintTo(const QSize& s, std::ostream* out) {
    PutSize(s, *out);
}

void PrintTo(const QSizeF& s, std::ostream* out) {
    PutSize(s, *out);
}

void PrintTo(const QRect& r, std::ostream* out) {
    PutRect(r, *out);
}

void PrintTo(const QRectF& r, std::ostream* out) {
    PutRect(r, *out);
}

void PrintTo(const QLine& l, std::ostream* out) {
    PutLine(l, *out);
}

void PrintTo(const QLineF& l, std::ostream* out) {
    PutLine(l, *out);
}

void PrintTo(const QColor& c, std::ostream* out) {
    // An invalid colour has the name #000000 and would pass for black.
    if (!c.isValid()) {
        *out << "no colour";
        return;
    }
    *out << c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
}

std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}
