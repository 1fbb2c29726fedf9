// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The list window: its rows from the list file, the scroll bar, the focus.
#include "distributors/windows/reg_menu.h"
#include "tests/distributors/windows/scheme_fixture.h"
#include "ui/colors.h"
#include "ui/design_label.h"
#include "ui/twips.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace tav::scheme::testing {
namespace {

// Checks that the list window shows the list file field for field, that its labels sit where the
// design puts them, and that the scroll bar moves the list and takes the focus. The labels keep
// the design's captions until LoadDistributorList fills them, so a test that wants its own entries
// must write the list file before that call. The first group works mainly on a RegMenu of its own,
// while ListScrollTest prepares the file and the fixture's menu_ in SetUp. Row counts from 1, as
// the numbers on the screen do.
class RegMenuTest : public SchemeTest {};

TEST_F(RegMenuTest, ShowsTheTenPositionsOfTheListFileInOrder) {
    const std::vector<Entry> entries = NumberedEntries();
    WriteList(entries);
    RegMenu menu(nullptr);
    ASSERT_TRUE(LoadDistributorList(menu));
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const Entry& e = entries[static_cast<std::size_t>(n - 1)];
        const ListRow& row = menu.Row(n);
        // The whole field: the two lines with their CR LF, then the padding blanks.
        EXPECT_EQ(row.name->text(), Field(e.name, NameFieldWidth));
        EXPECT_EQ(row.address->text(), Field(e.address, AddrFieldWidth));
        EXPECT_EQ(row.payment->text(), Field(e.payment, PayFieldWidth));
        EXPECT_EQ(row.name->text().size(), 60);
        EXPECT_EQ(row.number->text(), QStringLiteral("#%1").arg(n));
        // family gives the name that was asked for, so this holds on a machine without that font.
        EXPECT_EQ(row.name->font().family(), "Terminal");
    }
}

TEST_F(RegMenuTest, RowOneIsDarkRedAndTheOthersBlack) {
    WriteList(NumberedEntries());
    RegMenu menu(nullptr);
    ASSERT_TRUE(LoadDistributorList(menu));
    for (int n = 1; n <= 10; ++n) {
        const QColor expected = n == 1 ? ui::kDarkRed : ui::kBlack;
        const ListRow& row = menu.Row(n);
        for (const ui::DesignLabel* label : {row.number, row.name, row.address, row.payment}) {
            EXPECT_EQ(label->ForeColor(), expected) << label->objectName();
            EXPECT_EQ(label->BackColor(), ui::kWhite) << label->objectName();
        }
    }
}

TEST_F(RegMenuTest, ATwoLineNameShowsOnTwoLines) {
    std::vector<Entry> entries = NumberedEntries();
    entries[0].name = "Ada Lovelace\r\nLondon\r\n";
    WriteList(entries);
    // An ASSERT inside a helper leaves just the helper; the wrapper stops the test as well, before
    // menu_ is used.
    ASSERT_NO_FATAL_FAILURE(OpenListWindow());
    const ui::DesignLabel* name = menu_->Row(1).name;
    ASSERT_TRUE(name->text().startsWith("Ada Lovelace\r\nLondon\r\n"));
    // Two lines of text, the second starting where the line break says.
    const QFontMetrics metrics(name->font());
    const QRect oneLine = metrics.boundingRect(QRect(0, 0, name->width(), 1000), Qt::TextWordWrap,
                                               QStringLiteral("Ada Lovelace"));
    // trimmed drops the padding and the last line break, which could otherwise add to the height.
    // Wrapping at the label's width stays on, so a name too wide for the label would take a third
    // line and fail the comparison.
    const QRect twoLines = metrics.boundingRect(QRect(0, 0, name->width(), 1000), Qt::TextWordWrap,
                                                name->text().trimmed());
    EXPECT_EQ(twoLines.height(), 2 * oneLine.height());
    EXPECT_LE(twoLines.height(), name->height()) << "both lines fit the label";
}

TEST_F(RegMenuTest, AMissingListFileShowsPlaceholdersAtEveryPosition) {
    RegMenu menu(nullptr);
    // A missing file is no error: the load still returns true.
    ASSERT_TRUE(LoadDistributorList(menu));
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(menu.Row(n).name->text(), Field("<< Nobody >>", NameFieldWidth));
        EXPECT_EQ(menu.Row(n).payment->text(), Field("<<NO PAYMENT>>", PayFieldWidth));
    }
    EXPECT_EQ(folder_.State(ListFileName), TempFolder::Missing) << "reading creates nothing";
}

TEST_F(RegMenuTest, RowsSitAtTheirDesignPlaces) {
    RegMenu menu(nullptr);
    // The rows are no exact repeats of one another: row 1's name is 2835 by 615 twips and row 5's
    // is 2820 by 555.
    EXPECT_EQ(menu.Row(1).name->geometry(), ui::TwipsRect(540, 60, 2835, 615));
    EXPECT_EQ(menu.Row(1).address->geometry(), ui::TwipsRect(3480, 60, 2955, 855));
    EXPECT_EQ(menu.Row(5).name->geometry(), ui::TwipsRect(540, 3060, 2820, 555));
    EXPECT_EQ(menu.Row(10).number->geometry(), ui::TwipsRect(0, 6420, 345, 195));
    EXPECT_EQ(menu.Row(10).payment->geometry(), ui::TwipsRect(6480, 6420, 1815, 735));
    EXPECT_EQ(menu.Row(9).number->geometry(), ui::TwipsRect(120, 5760, 240, 195));
    // The index of these number labels runs 3 ahead of the row: row 2 has 5 and row 10 has 13. The
    // address label below carries the row number itself.
    EXPECT_EQ(menu.Row(2).number->objectName(), "Label2(5)");
    EXPECT_EQ(menu.Row(10).number->objectName(), "Label2(13)");
    EXPECT_EQ(menu.Row(3).address->objectName(), "DistAddr(3)");
    EXPECT_EQ(menu.findChild<QWidget*>("tavClientArea")->size(),
              ui::TwipsRect(0, 0, 9255, 6615).size());
    EXPECT_EQ(menu.windowTitle(), "Make Money for You");
}

// The design's captions stand until the list file is read.
TEST_F(RegMenuTest, DesignCaptionsBeforeTheListIsRead) {
    RegMenu menu(nullptr);
    EXPECT_EQ(menu.Row(1).name->text(), "12345678901234567890123");
    EXPECT_EQ(menu.Row(2).address->text(), "123456789012345678901234");
    EXPECT_EQ(menu.Row(1).address->text(), "No Address");
    EXPECT_EQ(menu.Row(3).name->text(), "Nobody");
    EXPECT_EQ(menu.Row(3).payment->text(), "---");
}

class ListScrollTest : public SchemeTest {
protected:
    void SetUp() override {
        // The file comes first, since opening the window reads it.
        WriteList(NumberedEntries());
        ASSERT_NO_FATAL_FAILURE(OpenListWindow());
    }
    // The part of List that the viewport shows.
    QRect Visible() const {
        // Both rectangles are in the parent's coordinates: geometry is relative to the parent, and
        // rect is the parent's own area from (0, 0).
        QWidget* list = menu_->List();
        return list->geometry().intersected(list->parentWidget()->rect());
    }
};

TEST_F(ListScrollTest, ScrollingToTwentyEmptiesTheViewportAndBackToZeroShowsRowOne) {
    QScrollBar* scroll = menu_->ListScroll();
    EXPECT_EQ(scroll->minimum(), 0);
    EXPECT_EQ(scroll->maximum(), 20);
    EXPECT_EQ(menu_->List()->pos(), QPoint(0, 0));

    scroll->setValue(10);
    // Each step lifts the list by 366 twips, so 10 steps give 3660 and the full 20 give 7320.
    EXPECT_EQ(menu_->List()->y(), ui::Twips(-3660));
    scroll->setValue(20);
    EXPECT_EQ(menu_->List()->y(), ui::Twips(-7320));
    EXPECT_TRUE(Visible().isEmpty()) << "the whole list lies above the viewport";

    scroll->setValue(0);
    EXPECT_EQ(menu_->List()->pos(), QPoint(0, 0));
    // With the list back at (0, 0), a label's place in the viewport equals its place in the list.
    const QPoint rowOne = menu_->Row(1).name->mapTo(menu_->List()->parentWidget(), QPoint(0, 0));
    EXPECT_EQ(rowOne, ui::TwipsRect(540, 60, 0, 0).topLeft());
}

TEST_F(ListScrollTest, TheArrowAndPageKeysOfTheScrollBarMoveTheList) {
    QScrollBar* scroll = menu_->ListScroll();
    QTest::keyClick(scroll, Qt::Key_Down);
    EXPECT_EQ(scroll->value(), 1);
    EXPECT_EQ(menu_->List()->y(), ui::Twips(-366));
    // A page is 8 steps, here from 1 to 9.
    QTest::keyClick(scroll, Qt::Key_PageDown);
    EXPECT_EQ(scroll->value(), 9);
    QTest::keyClick(scroll, Qt::Key_End);
    EXPECT_EQ(scroll->value(), 20);
    QTest::keyClick(scroll, Qt::Key_Home);
    EXPECT_EQ(menu_->List()->y(), 0);
}

TEST_F(ListScrollTest, TheListHandsItsFocusOnToTheScrollBar) {
    // focusWidget is null while no window of the program is active, so the activation has to come
    // before the focus checks.
    QApplication::setActiveWindow(menu_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu_.get()));
    // Takes the focus off the scroll bar, where the window opens; otherwise the click would prove
    // nothing.
    menu_->findChild<QWidget*>("OkBotton")->setFocus();
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "OkBotton");
    QTest::mouseClick(menu_->List(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(QApplication::focusWidget(), menu_->ListScroll());
    menu_->List()->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), menu_->ListScroll());
}

TEST_F(ListScrollTest, TabGoesRoundTheScrollBarAndTheButtons) {
    QApplication::setActiveWindow(menu_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu_.get()));
    EXPECT_EQ(QApplication::focusWidget(), menu_->ListScroll()) << "the window opens there";
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        // The key goes to whichever widget has the focus now. With three buttons and the scroll
        // bar, the fourth press closes the ring.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, QStringList({"HowMakeMoneyBtn", "WantBeDist", "OkBotton", "ListScroll"}));
}

} // namespace
} // namespace tav::scheme::testing
