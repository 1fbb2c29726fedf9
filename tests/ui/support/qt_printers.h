// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Readable failures for the Qt values that the tests compare: a failed
// EXPECT_EQ shows the texts, points, sizes and colours themselves (a text in
// quotes, its line ends and other control characters as \r, \n, \t or \xNN)
// instead of their bytes, and a failure message takes a QString as it is:
//
//   EXPECT_EQ(line->text(), "3 + 4");   // Expected equality ... "3 + 5" vs "3 + 4"
//   EXPECT_TRUE(ok) << box->text();
//
// Every source file of a target that links tavcalc_ui_test_main gets this
// header before its first line (tests/ui/CMakeLists.txt), so that no file of
// a suite prints a QString as its bytes while another prints its text.
#pragma once

#include <iosfwd>

class QByteArray;
class QChar;
class QColor;
class QLine;
class QLineF;
class QPoint;
class QPointF;
class QRect;
class QRectF;
class QSize;
class QSizeF;
class QString;

// Found by GoogleTest's printer through the argument's namespace, Qt's global one.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QChar& c, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QPoint& p, std::ostream* out);
void PrintTo(const QPointF& p, std::ostream* out);
void PrintTo(const QSize& s, std::ostream* out);
void PrintTo(const QSizeF& s, std::ostream* out);
void PrintTo(const QRect& r, std::ostream* out);
void PrintTo(const QRectF& r, std::ostream* out);
void PrintTo(const QLine& l, std::ostream* out);
void PrintTo(const QLineF& l, std::ostream* out);
void PrintTo(const QColor& c, std::ostream* out);

// The text as UTF-8, unquoted, for failure messages.
std::ostream& operator<<(std::ostream& out, const QString& text);
