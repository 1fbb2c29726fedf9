// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The message box's window: its look, a width that its text needs and no
// more, and its place over the window that opened it.
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/message_window.h"
#include "ui/twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>

namespace tav::ui {
namespace {

MessageRecord Record(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                     MsgIcon icon = MsgIcon::None) {
    return {text, QStringLiteral("Tav Calc"), buttons, icon};
}

// The wording is test data: a width case below expects it to take three lines beside an icon, so a
// change of length can break that case. It must also stay above kWidthCases, which copies it
// during static initialization, in order of definition.
const QString kLong = QStringLiteral(
    "All the information are required. Enter your full name, your commision receiving address, "
    "and your method to be payed, completely.");

TEST(MessageWindowLook, LightGreyFaceWindowFontAndThreeDButtons) {
    MessageWindow box(nullptr, Record(kLong, MsgButtons::YesNo, MsgIcon::Exclamation));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage picture = box.grab().toImage();
    // Points just inside two opposite corners, where neither text nor buttons reach, show the
    // background.
    EXPECT_EQ(QColor(picture.pixel(1, 1)), kLightGrey);
    EXPECT_EQ(QColor(picture.pixel(picture.width() - 2, picture.height() - 2)), kLightGrey);
    const QFont window = DefaultWindowFont();
    const QLabel* text = box.findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font().family(), window.family());
    EXPECT_EQ(text->font().pixelSize(), window.pixelSize());
    EXPECT_EQ(text->font().bold(), window.bold());
    ASSERT_EQ(box.Buttons().size(), 2u);
    for (const Button3D* button : box.Buttons()) {
        EXPECT_EQ(button->font().family(), window.family());
        EXPECT_EQ(button->size(), QSize(Twips(kMessageButtonWidth), Twips(kMessageButtonHeight)));
    }
    // Equal minimum and maximum sizes are how Qt expresses a window that cannot be resized.
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "one fixed size";
}

struct WidthCase {
    const char* name;
    QString text;
    MsgIcon icon;
    qsizetype lines; // 0: as many as a word that breaks anywhere takes
};

// gtest finds this through the namespace of WidthCase and uses it in failure messages; without it
// the struct would be printed as raw bytes.
void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageWindowWidth : public ::testing::TestWithParam<WidthCase> {};

// As wide as its longest line (or its buttons) and the margins, no wider;
// no line longer than the box's line width.
TEST_P(MessageWindowWidth, IsWhatTheTextNeeds) {
    const WidthCase& c = GetParam();
    // The box is never shown here, so its lines, text rectangle and width must be final once it is
    // constructed.
    MessageWindow box(nullptr, Record(c.text, MsgButtons::Ok, c.icon));
    const QFontMetricsF metrics(DefaultWindowFont());
    if (c.lines > 0) {
        EXPECT_EQ(box.Lines().size(), c.lines);
    } else {
        // A word without blanks fills line after line, so the count is its full advance divided by
        // the line width, rounded up: 2.3 widths would take 3 lines.
        const qreal all = metrics.horizontalAdvance(c.text);
        EXPECT_EQ(box.Lines().size(),
                  static_cast<qsizetype>(std::ceil(all / Twips(kMessageTextWidth))));
    }
    // Blanks and line breaks are removed from both sides, as wrapping may drop them.
    // "One\nTwo\r\nThree" and its three lines both become "OneTwoThree".
    EXPECT_EQ(box.Lines().join(QString()).remove(QLatin1Char(' ')),
              QString(c.text).remove(QRegularExpression(QStringLiteral("[ \\r\\n]"))))
        << "every character in a line, in order";
    // A blank at the end of a line may or may not count; the ink does.
    qreal inked = 0, whole = 0;
    // Finds the widest line twice, without and with its trailing blanks; the two results bound the
    // width accepted below.
    for (const QString& line : box.Lines()) {
        QString ink = line;
        while (ink.endsWith(QLatin1Char(' ')))
            ink.chop(1);
        inked = std::max(inked, metrics.horizontalAdvance(ink));
        whole = std::max(whole, metrics.horizontalAdvance(line));
    }
    const QRect text = box.TextRect();
    EXPECT_LE(text.width(), Twips(kMessageTextWidth));
    // Advances are fractional and the rectangle is in whole pixels, hence the rounding down here
    // and the rounding up with one pixel to spare in the next check.
    EXPECT_GE(text.width(), std::floor(inked));
    EXPECT_LE(text.width(), std::ceil(whole) + 1);
    const int margin = Twips(kMessageMargin);
    const int buttons = 2 * margin + Twips(kMessageButtonWidth);
    // QRect::right() is left + width - 1, so the 1 restores the true edge. For a text as short as
    // "Hi" the button and its two margins set the width instead.
    EXPECT_EQ(box.width(), std::max(text.right() + 1 + margin, buttons));
    EXPECT_EQ(text.left(), c.icon == MsgIcon::None
                               ? margin
                               : margin + Twips(kMessageIconSize) + Twips(kMessageIconGap));
}

// The blanks around the one-line text exercise the allowance for trailing blanks, and "\r\n" has
// to count as one break, or the third line would become a fourth.
const WidthCase kWidthCases[] = {
    {"NarrowerThanTheButton", QStringLiteral("Hi"), MsgIcon::None, 1},
    {"OneLine", QStringLiteral(" The Tav Calculator is already turned ON ! "), MsgIcon::None, 1},
    {"ThreeLinesWithAnIcon", kLong, MsgIcon::Exclamation, 3},
    {"ItsOwnLineBreaks", QStringLiteral("One\nTwo\r\nThree"), MsgIcon::Information, 3},
    {"OneLongWord", QString(200, QLatin1Char('W')), MsgIcon::None, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, MessageWindowWidth, ::testing::ValuesIn(kWidthCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MessageWindowPlace, CentredOnTheWindowThatOpenedIt) {
    QWidget opener;
    opener.setGeometry(310, 170, 464, 446);
    opener.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opener));
    // The box is given a child widget, not the window itself, yet has to be centred on the window
    // around it.
    auto* inside = new QWidget(&opener);
    MessageWindow box(inside, Record(kLong));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QPoint offset = box.geometry().center() - opener.frameGeometry().center();
    // QRect::center() rounds to whole pixels, so centres may differ by one when one size is odd
    // and the other even.
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

TEST(MessageWindowPlace, WithoutAWindowOnTheScreensCentre) {
    MessageWindow box(nullptr,
                      Record(QStringLiteral(" The Tav Calculator is already turned ON ! ")));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // availableGeometry() leaves out space reserved by panels or taskbars, so this centre can
    // differ from that of the full screen.
    const QPoint offset = box.frameGeometry().center() -
                          QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

TEST(MessageWindowPlace, NeverOffTheScreen) {
    QWidget opener;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The opener's centre is about 10 pixels from the right and bottom edges, so a box centred on
    // it would run past both and has to be moved back.
    opener.setGeometry(screen.right() - 40, screen.bottom() - 30, 60, 40);
    opener.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opener));
    MessageWindow box(&opener, Record(kLong));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_TRUE(screen.contains(box.geometry()));
}

} // namespace
} // namespace tav::ui
