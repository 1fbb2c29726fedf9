// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Narrowing a text to its box: a text that fits keeps its font; one that does
// not gets the widest stretch at which it fits; what narrowing cannot help is
// left as it is.
#include "ui/fonts.h"
#include "ui/text_fit.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace tav::ui {
namespace {

// Checks FittingStretch and FittedFont against TextFits over a table of texts, boxes and alignment
// flags, and LineWidthNeeded against plain font metrics. Each row states one of three outcomes, by
// which the parameterised test picks its assertions, so a new case of these kinds needs only a
// row.
const char* const kTrigMessage = "Very Large Trig Func arguments not supported ";
const char* const kInstruction =
    "Type in the information below. Use TAB to move through fields and ENTER to move to next "
    "line. Make sure that the information is correct before clicking the Agree Botton.";

enum class Outcome {
    Untouched, // stretch 100, the font itself
    Narrowed,  // the widest stretch below 100 that fits
    Narrowest, // kNarrowestStretch, and it still does not fit
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The text is read as Latin-1.
struct FitCase {
    const char* name;
    const char* face; // design name
    double points;
    bool bold;
    const char* text;
    int flags;
    QSizeF box;
    Outcome outcome;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the row as
// raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class Fitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fitting, TakesTheLeastNarrowingThatFits) {
    const FitCase& c = GetParam();
    const QFont font = DesignFont(c.face, c.points, c.bold);
    const QString text = QString::fromLatin1(c.text);
    const int stretch = FittingStretch(font, c.box, c.flags, text);
    const QFont fitted = FittedFont(font, c.box, c.flags, text);
    // Narrowing may change nothing but the stretch, whatever the outcome.
    EXPECT_EQ(fitted.family(), font.family());
    EXPECT_EQ(fitted.pixelSize(), font.pixelSize());
    EXPECT_EQ(fitted.bold(), font.bold());
    switch (c.outcome) {
    case Outcome::Untouched:
        EXPECT_EQ(stretch, 100);
        // Stricter than the stretch alone: a change to another attribute of the font fails here
        // too.
        EXPECT_EQ(fitted, font);
        break;
    case Outcome::Narrowed: {
        // These end the test at once, since the probe one step wider means nothing for a stretch
        // outside the range: from 100 it would try 101.
        ASSERT_LT(stretch, 100);
        ASSERT_GE(stretch, kNarrowestStretch);
        EXPECT_EQ(fitted.stretch(), stretch);
        EXPECT_TRUE(TextFits(fitted, c.box, c.flags, text));
        QFont wider = font;
        // The least narrowing is proved from both sides: if the answer is 87, the text must fit at
        // 87 and must not at 88.
        wider.setStretch(stretch + 1);
        EXPECT_FALSE(TextFits(wider, c.box, c.flags, text)) << "not the least narrowing";
        EXPECT_FALSE(TextFits(font, c.box, c.flags, text));
        break;
    }
    case Outcome::Narrowest:
        // The limit alone does not make this outcome: a text that just fits at kNarrowestStretch
        // counts as Narrowed.
        EXPECT_EQ(stretch, kNarrowestStretch);
        EXPECT_EQ(fitted.stretch(), kNarrowestStretch);
        EXPECT_FALSE(TextFits(fitted, c.box, c.flags, text));
        break;
    }
}

constexpr int kRight = Qt::AlignRight | Qt::AlignTop;
constexpr int kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr int kWrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// TextShowMnemonic makes "&" a marker instead of a character to be measured.
constexpr int kCaption = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;

// kTrigMessage comes twice in the same font: in 356 pixels some stretch makes it fit, in 200 even
// the narrowest does not. The box of 13 pixels for "24." stays Untouched although it is lower than
// a line, because a narrower font is no lower. The empty text must fit even a box of no size.
const FitCase kFitCases[] = {
    {"message_that_fits",
     "Arial",
     16.5,
     true,
     "Syntax Error ",
     kRight,
     {356, 25},
     Outcome::Untouched},
    {"longest_message", "Arial", 16.5, true, kTrigMessage, kRight, {356, 25}, Outcome::Narrowed},
    {"widest_negative_answer",
     "TZ_DIG",
     16.5,
     true,
     "-1.42857142857143E-101",
     kRight,
     {356, 25},
     Outcome::Narrowed},
    {"one_letter_in_a_box_a_little_too_narrow",
     "Small Fonts",
     6,
     false,
     "L",
     kLeft,
     {4, 10},
     Outcome::Narrowed},
    // "&" marks the access key and takes no room: "Rough Dr." fits 60 pixels.
    {"access_key_marker_takes_no_room",
     "Arial",
     8.25,
     true,
     "&Rough Dr.",
     kCaption,
     {60, 17},
     Outcome::Untouched},
    {"paragraph_into_the_lines_its_box_holds",
     "MS Sans Serif",
     8.25,
     false,
     kInstruction,
     kWrapped,
     {413, 29},
     Outcome::Narrowed},
    {"box_lower_than_one_line",
     "Terminal",
     9,
     false,
     "24.",
     kWrapped,
     {209, 13},
     Outcome::Untouched},
    {"lines_the_text_breaks_itself",
     "Terminal",
     9,
     false,
     "Name\nStreet\nTown",
     kWrapped,
     {189, 30},
     Outcome::Untouched},
    {"far_too_long_for_one_line",
     "Arial",
     16.5,
     true,
     kTrigMessage,
     kRight,
     {200, 25},
     Outcome::Narrowest},
    {"empty_text", "Arial", 16.5, true, "", kRight, {0, 0}, Outcome::Untouched},
};

INSTANTIATE_TEST_SUITE_P(Table, Fitting, ::testing::ValuesIn(kFitCases),
                         [](const ::testing::TestParamInfo<FitCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(LineWidth, CountsWhatHangsOverExceptPastTheEndOfARightAlignedLine) {
    // An italic "f" hangs past its advance on the right, a "j" before its pen
    // on the left.
    const QFont italic = DesignFont("Times New Roman", 16.5, true, true);
    const QFontMetricsF metrics(italic);
    const QString tf = QStringLiteral("Tf");
    const QString jo = QStringLiteral("jo");
    // Both overhangs are preconditions: in a face without them the widths expected below would no
    // longer tell the alignments apart.
    ASSERT_GT(metrics.tightBoundingRect(tf).right(), metrics.horizontalAdvance(tf));
    ASSERT_LT(metrics.tightBoundingRect(jo).left(), 0);
    // Aligned right, the line needs its advance only and the tail of the "f" is not counted;
    // aligned left, the same tail counts, so the need reaches to the right edge of the ink.
    EXPECT_DOUBLE_EQ(LineWidthNeeded(italic, kRight, tf), metrics.horizontalAdvance(tf));
    EXPECT_DOUBLE_EQ(LineWidthNeeded(italic, kLeft, tf), metrics.tightBoundingRect(tf).right());
    // left() is negative here, so subtracting it adds room: an advance of 20 with ink from -2
    // needs 22.
    EXPECT_DOUBLE_EQ(LineWidthNeeded(italic, kRight, jo),
                     metrics.horizontalAdvance(jo) - metrics.tightBoundingRect(jo).left());
}

TEST(LineWidth, NarrowerStretchNeedsLessRoom) {
    const QFont font = DesignFont("Arial", 16.5, true);
    QFont narrow = font;
    narrow.setStretch(80);
    const QString text = QString::fromLatin1(kTrigMessage);
    // Stretch 80 means about 0.80 of the width; 0.85 leaves room for advances that do not scale
    // exactly.
    EXPECT_LT(LineWidthNeeded(narrow, kRight, text), 0.85 * LineWidthNeeded(font, kRight, text));
}

} // namespace
} // namespace tav::ui
