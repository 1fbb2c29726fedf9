// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Design colours, fonts by design name, and the fixed application style.
#include "ui/app_style.h"
#include "ui/colors.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QRawFont>
#include <QStyle>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace tav::ui {
namespace {

// Blue sits in the high byte of the three and red in the low one, the reverse of QColor's argument
// order. 0x00808000 has blue 0x80, green 0x80 and red 0, which gives QColor(0, 128, 128).
TEST(Colors, DesignValuesAreBlueGreenRed) {
    EXPECT_EQ(VbColor(0x00800000), QColor(0, 0, 128));   // dark blue
    EXPECT_EQ(VbColor(0x00808000), QColor(0, 128, 128)); // teal
    EXPECT_EQ(VbColor(0x00000080), QColor(128, 0, 0));   // dark red
    EXPECT_EQ(VbColor(0x00FFFF00), QColor(0, 255, 255)); // cyan
    EXPECT_EQ(VbColor(0x0080FF80), QColor(128, 255, 128));
    EXPECT_EQ(VbColor(0x00000001), QColor(1, 0, 0)); // the plot colour
    EXPECT_EQ(kLightGrey, QColor(192, 192, 192));
    EXPECT_EQ(kTeal, VbColor(0x00808000));
    EXPECT_EQ(kDarkRed, VbColor(0x00000080));
}

struct FontCase {
    const char* name;
    const char* designName;
    double points;
    int pixels;
    const char* face; // what Qt draws with
};

class DesignFonts : public ::testing::TestWithParam<FontCase> {};

TEST_P(DesignFonts, KeepTheDesignNameAndResolveToTheFace) {
    const FontCase& c = GetParam();
    const QFont font = DesignFont(c.designName, c.points, true);
    // QFont::family() returns the name that was asked for, while QFontInfo tells which face was
    // found. The design name must survive in the first even though the second differs.
    EXPECT_EQ(font.family(), c.designName);
    EXPECT_EQ(font.pixelSize(), c.pixels);
    EXPECT_TRUE(font.bold());
    // The checks above need no installed font and run on every machine. Those below depend on the
    // substitute face, so the skip has to stay between the two groups.
    if (!QFontDatabase::families().contains(c.face)) GTEST_SKIP() << c.face << " not installed";
    EXPECT_EQ(QFontInfo(font).family(), c.face);
    EXPECT_EQ(QFontInfo(font).pixelSize(), c.pixels);
}

// The first column becomes part of the test's name, where GoogleTest takes no spaces; that is why
// it differs from the design name in the second.
const FontCase kFontCases[] = {
    {"Arial", "Arial", 8.25, 11, "Liberation Sans"},
    {"TimesNewRoman", "Times New Roman", 13.5, 18, "Liberation Serif"},
    {"TzDig", "TZ_DIG", 16.5, 22, "DSEG14 Classic"},
    {"Terminal", "Terminal", 9, 12, "DejaVu Sans Mono"},
    {"Fixedsys", "Fixedsys", 9, 12, "DejaVu Sans Mono"},
    {"MsSansSerif", "MS Sans Serif", 9.75, 13, "Liberation Sans"},
    {"SmallFonts", "Small Fonts", 6, 8, "Liberation Sans"},
    {"System", "System", 9.75, 13, "Liberation Sans"},
};

INSTANTIATE_TEST_SUITE_P(Table, DesignFonts, ::testing::ValuesIn(kFontCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DesignFonts, ItalicAndPlainAreKept) {
    const QFont f = DesignFont("Times New Roman", 12, true, true);
    EXPECT_TRUE(f.italic());
    EXPECT_FALSE(DesignFont("MS Sans Serif", 13.5).bold());
}

bool Draws(const QFont& font, const QString& chars) {
    // A QRawFont stands for one physical font, so this asks whether the face itself has the glyph,
    // not whether a fallback font could lend it. The loop takes UTF-16 units one by one, so it
    // suits characters that fit in a single unit, and an empty string passes.
    const QRawFont raw = QRawFont::fromFont(font);
    const QFontMetrics metrics(font);
    for (const QChar c : chars)
        if (!raw.supportsCharacter(c) || !metrics.inFont(c)) return false;
    return true;
}

TEST(DesignFonts, TerminalDrawsRootAndPi) {
    EXPECT_TRUE(Draws(DesignFont("Terminal", 9), QStringLiteral("\u221A\u03C0")));
    EXPECT_TRUE(Draws(DesignFont("Fixedsys", 9), QStringLiteral("\u221A\u03C0")));
}

TEST(DesignFonts, DigitalFaceHasEverythingAnAnswerShows) {
    if (!QFontDatabase::families().contains("DSEG14 Classic")) GTEST_SKIP();
    EXPECT_TRUE(Draws(DesignFont("TZ_DIG", 16.5), QStringLiteral("0123456789.-+E")));
    // The seven-segment face would lack the plus sign; it must not be chosen.
    EXPECT_FALSE(SubstituteCandidates("TZ_DIG").contains("DSEG7 Classic"));
}

TEST(AppStyle, FusionWithALightPaletteWhateverWasSetBefore) {
    auto* app = qApp;
    // The dark palette makes the test mean something: a style that only set Fusion and left the
    // palette alone would keep the dark window and white text.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    QApplication::setPalette(dark);
    ApplyAppStyle(*app);
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    const QPalette p = QApplication::palette();
    EXPECT_GT(p.color(QPalette::Window).lightness(), 200);
    EXPECT_EQ(p.color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(p.color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(p.color(QPalette::Text), QColor(Qt::black));
}

TEST(AppStyle, NumbersUseTheCLocale) {
    // German writes a decimal comma. Without this start, and the check that it took hold, the
    // "1.5" below could come from a default locale that used a point anyway.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(QLocale().toString(1.5), "1,5"); // the setting took effect
    ApplyAppStyle(*qApp);
    EXPECT_EQ(QLocale().toString(1.5), "1.5");
    bool ok = false;
    EXPECT_EQ(QLocale().toDouble("2.5", &ok), 2.5);
    EXPECT_TRUE(ok);
    // With a null second argument setlocale() only asks for the current setting. The C library's
    // numeric locale is separate from QLocale's default, and strtod() follows the former, so both
    // are checked.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
}

} // namespace
} // namespace tav::ui
