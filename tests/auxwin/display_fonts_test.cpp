// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The two display fonts held by FontsAvail, and taking them onto a display.
#include "auxwin/display_fonts.h"
#include "ui/fonts.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace tav {
namespace {

// Checks the hidden FontsAvail holder, whose two labels carry the answer font and the error font,
// and then the functions that bring those fonts to a display. Only the family and the bold
// attribute may come from the holder; size, italics and underline must remain the display's own,
// however often the fonts alternate.
struct HeldFont {
    const char* label;
    const char* family;
    const char* caption;
};

void PrintTo(const HeldFont& c, std::ostream* os) {
    *os << c.label;
}

class DisplayFonts : public ::testing::TestWithParam<HeldFont> {};

TEST_P(DisplayFonts, HolderLabelCarriesNameBoldAndCaption) {
    const auto* label = FontsAvail()->findChild<QLabel*>(GetParam().label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font().family(), GetParam().family);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->text(), GetParam().caption);
}

// Captions are compared exactly, including the two blanks before "On" in the second one.
const HeldFont kHeldFonts[] = {
    {"AnsFontLabel", "TZ_DIG", "TZ_DIG Font For Ans label"},
    {"ErrorFontLabel", "Arial", "Arial Font For Error Msg  On Ans Label"},
};

INSTANTIATE_TEST_SUITE_P(Table, DisplayFonts, ::testing::ValuesIn(kHeldFonts),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(DisplayFontsHolder, IsAHiddenWindowThatIsNeverShown) {
    QWidget* holder = FontsAvail();
    EXPECT_EQ(holder->objectName(), "FontsAvail");
    EXPECT_TRUE(holder->isWindow());
    EXPECT_FALSE(holder->isVisible());
    // A second call must return the same widget, not make another holder.
    EXPECT_EQ(FontsAvail(), holder);
}

// The answer display alternates between the two fonts and keeps its size and
// its other attributes.
TEST(TakingADisplayFont, CopiesNameAndBoldAndKeepsTheRest) {
    QLabel display;
    // The display starts italic, underlined and not bold, so bold can only have come from the
    // holder, and the other two only from the display itself.
    QFont own = ui::DesignFont("System", 14.25, false, true);
    own.setUnderline(true);
    display.setFont(own);

    TakeErrorFont(&display);
    EXPECT_EQ(display.font().family(), "Arial");
    EXPECT_TRUE(display.font().bold());
    EXPECT_EQ(display.font().pixelSize(), own.pixelSize());
    EXPECT_TRUE(display.font().italic());
    EXPECT_TRUE(display.font().underline());

    TakeAnswerFont(&display);
    EXPECT_EQ(display.font().family(), "TZ_DIG");
    EXPECT_TRUE(display.font().bold());
    EXPECT_EQ(display.font().pixelSize(), own.pixelSize());

    // Going back to the error font shows that a full round trip does not change the size.
    TakeErrorFont(&display);
    EXPECT_EQ(display.font().family(), "Arial");
    EXPECT_EQ(display.font().pixelSize(), own.pixelSize());
}

TEST(TakingADisplayFont, KeepsAPointSizedDisplayInPoints) {
    QLabel display;
    QFont own("Fixedsys");
    // A QFont has its size either in points or in pixels, and pixelSize() is -1 for one set in
    // points, so carrying over just the pixel size would lose the 15.75.
    own.setPointSizeF(15.75);
    display.setFont(own);
    TakeAnswerFont(&display);
    EXPECT_DOUBLE_EQ(display.font().pointSizeF(), 15.75);
    EXPECT_EQ(display.font().family(), "TZ_DIG");
}

} // namespace
} // namespace tav
