// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The eight clipboard slots of the calculator.
#include "auxwin/clipboard_slots.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace tav {
namespace {

// Stores texts with ClipStore, reads them back with ClipFetch, and checks that each slot keeps its
// own text and that numbers outside the range hold nothing. The slots belong to one holder widget
// that outlives a single test, so the fixture destroys it before and after each one; otherwise a
// text stored by one test would still be there in the next. The parameterized cases build on the
// same fixture and run a table of unusual texts through one slot.
class ClipSlots : public ::testing::Test {
protected:
    void SetUp() override { DestroyCalcClipBoard(); }
    void TearDown() override { DestroyCalcClipBoard(); }
};

TEST_F(ClipSlots, EverySlotIsEmptyAtFirst) {
    // A null QString compares equal to an empty one, so either counts as an empty slot here.
    for (int n = 1; n <= kClipSlots; ++n)
        EXPECT_EQ(ClipFetch(n), QString()) << "slot " << n;
}

TEST_F(ClipSlots, StoringTwiceKeepsOnlyTheSecondText) {
    ClipStore(3, " 24.");
    ClipStore(3, " 5.");
    EXPECT_EQ(ClipFetch(3), " 5.");
}

TEST_F(ClipSlots, SlotsAreIndependentOfEachOther) {
    // Slot n gets n * 11, so the texts run from " 11." to " 88." and a mixed-up slot shows at
    // once.
    for (int n = 1; n <= kClipSlots; ++n)
        ClipStore(n, QStringLiteral(" %1.").arg(n * 11));
    ClipStore(8, " 99.");
    EXPECT_EQ(ClipFetch(1), " 11.");
    EXPECT_EQ(ClipFetch(8), " 99.");
    for (int n = 2; n <= 7; ++n)
        EXPECT_EQ(ClipFetch(n), QStringLiteral(" %1.").arg(n * 11)) << "slot " << n;
}

TEST_F(ClipSlots, SlotNumbersOutsideOneToEightHoldNothing) {
    ClipStore(0, " 1.");
    ClipStore(9, " 2.");
    ClipStore(-1, " 3.");
    EXPECT_EQ(ClipFetch(0), QString());
    EXPECT_EQ(ClipFetch(9), QString());
    for (int n = 1; n <= kClipSlots; ++n)
        EXPECT_EQ(ClipFetch(n), QString()) << "slot " << n;
}

TEST_F(ClipSlots, HolderIsAHiddenWindowThatIsNeverShown) {
    ClipStore(1, " 1.");
    QWidget* holder = CalcClipBoard();
    EXPECT_EQ(holder->objectName(), "CalcClipBoard");
    EXPECT_TRUE(holder->isWindow());
    EXPECT_FALSE(holder->isVisible());
    EXPECT_NE(holder->findChild<QWidget*>("Item(8)"), nullptr);
    EXPECT_EQ(holder->findChild<QWidget*>("Item(0)"), nullptr);
}

TEST_F(ClipSlots, DestroyingTheHolderEmptiesEverySlot) {
    ClipStore(5, " 7.");
    DestroyCalcClipBoard();
    EXPECT_EQ(ClipFetch(5), QString());
}

struct StoredText {
    const char* name;
    QString text;
};

void PrintTo(const StoredText& c, std::ostream* os) {
    *os << c.name;
}

class ClipTexts : public ClipSlots, public ::testing::WithParamInterface<StoredText> {};

// Whatever the answer display shows is stored as it is.
TEST_P(ClipTexts, AreFetchedUnchanged) {
    // The slot is filled first so that the Empty row proves that storing an empty text replaces
    // the old one.
    ClipStore(2, "something before");
    ClipStore(2, GetParam().text);
    EXPECT_EQ(ClipFetch(2), GetParam().text);
}

const StoredText kStoredTexts[] = {
    {"TrailingPointOfAWholeNumber", " 5."},
    {"NegativeWithExponent", "-1.5E-07"},
    {"ErrorMessageWithItsBlank", "Syntax Error "},
    {"OnlyBlanks", "   "},
    {"Empty", ""},
    {"RootAndPi", QStringLiteral("\u221A \u03C0")},
    {"Ampersand", "&1"},
    {"HtmlLike", "<b>1</b>"},
};

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ClipTexts, ::testing::ValuesIn(kStoredTexts),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tav
