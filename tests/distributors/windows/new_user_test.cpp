// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A new user's way through the scheme, with the keyboard where a user would
// use it: the welcome window, the list, the entry of himself at #10, and then
// the maintenance window, whose kept file holds the old #1 and whose copy
// number is the one the entry wrote.
#include "distributors/windows/auther_control.h"
#include "distributors/windows/enter_dist.h"
#include "distributors/windows/hidden_sequence.h"
#include "distributors/windows/reg_menu.h"
#include "distributors/windows/scheme_text.h"
#include "distributors/windows/show_reg_describe.h"
#include "tests/distributors/windows/scheme_fixture.h"
#include "ui/design_label.h"
#include "ui/message_box.h"
#include "ui/modal.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace tav::scheme::testing {
namespace {

class NewUserTest : public SchemeTest {
protected:
    // A window shown by the program gets the keyboard, as on a desktop.
    static void Activate(QDialog* window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName();
    }
    // Keys go where the focus is, as on a real keyboard.
    static void Keys(QDialog* window, const QString& text) {
        QTest::keyClicks(window->focusWidget(), text);
    }
    static void Key(QDialog* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window->focusWidget(), key, modifiers);
    }
};

TEST_F(NewUserTest, EntersHimselfAndFindsTheOldFirstInTheMaintenanceWindow) {
    WriteList(NumberedEntries());
    // Read before any window opens, because the entry rewrites the list file and pushes the old #1
    // out. ScrambleText turns the stored name field into the text that the kept item is compared
    // with at the end.
    const std::string oldFirst =
        ScrambleText(ListFromBytes(folder_.State(ListFileName))[0].NameField);
    ui::ScopedMessageResponder answer(YesThenOk);
    QString shownCopyNumber;
    QStringList keptItems;

    ui::QueueModalAction([](QDialog* welcome) {
        Activate(welcome);
        Key(welcome, Qt::Key_O, Qt::AltModifier);
    });
    // Covers the list before and after the entry. Adding at #10 moves the others up by one: "Name
    // 2" goes from #2 to #1, "Name 1" leaves the list, and Ada takes #10.
    ui::QueueModalAction([&](QDialog* shown) {
        auto* menu = static_cast<RegMenu*>(shown);
        Activate(menu);
        EXPECT_EQ(menu->Row(1).name->text(), Field("Name 1\r\nLine 1\r\n", NameFieldWidth));
        EXPECT_EQ(menu->Row(10).name->text(), Field("Name 10\r\nLine 10\r\n", NameFieldWidth));
        // The entry window opens, is filled in and closes within this click, so the rows read next
        // are the updated ones.
        QTest::mouseClick(Find<QPushButton>(menu, "WantBeDist"), Qt::LeftButton);
        EXPECT_EQ(menu->Row(10).name->text(), Field("Ada\r\nLovelace\r\n", NameFieldWidth))
            << "the list shows the new distributer at #10";
        EXPECT_EQ(menu->Row(1).name->text(), Field("Name 2\r\nLine 2\r\n", NameFieldWidth));
        // The two access keys are typed with the test's clock 0.4 seconds apart. The services read
        // clock_ at every call, so setting it between the keys is enough and no real waiting is
        // needed.
        clock_ = 50000;
        TypeText(menu->focusWidget(), QString::fromUcs4(&AccessKey1, 1));
        clock_ = 50000.4;
        TypeText(menu->focusWidget(), QString::fromUcs4(&AccessKey2, 1));
        QCoreApplication::processEvents(); // the maintenance window opens
        // The maintenance window has been open in the meantime, so the list window is made active
        // again for its Alt+O.
        Activate(menu);
        Key(menu, Qt::Key_O, Qt::AltModifier);
    });
    // Return, Tab and Down are used in turn to go on to the next line. The first two lines become
    // "Ada\r\nLovelace\r\n", the name expected at #10; the last two payment lines stay empty.
    ui::QueueModalAction([](QDialog* entry) {
        Activate(entry);
        Keys(entry, "Ada");
        Key(entry, Qt::Key_Return);
        Keys(entry, "Lovelace");
        Key(entry, Qt::Key_Tab);
        Keys(entry, "12 St James's Square");
        Key(entry, Qt::Key_Return);
        Keys(entry, "London");
        Key(entry, Qt::Key_Down);
        Keys(entry, "England");
        Key(entry, Qt::Key_Tab);
        Keys(entry, "Postal order");
        Key(entry, Qt::Key_G, Qt::AltModifier); // A&GREE
    });
    ui::QueueModalAction([&](QDialog* shown) {
        auto* maintenance = static_cast<AutherControl*>(shown);
        // The texts are copied out while the window is open, since they are compared after
        // ShowRegDescribe has returned. ShowKept has to be clicked before the items are read.
        shownCopyNumber = maintenance->CopyNumber()->text();
        Click(maintenance, "ShowKept");
        keptItems = KeptItems(*maintenance);
        maintenance->close();
    });

    ShowRegDescribe(nullptr);

    EXPECT_EQ(ShownModalNames(),
              QStringList({"RegDescribe", "RegMenu", "EnterDist", "AutherControl"}));
    QStringList captions;
    for (const ui::MessageRecord& m : ui::ShownMessages())
        captions << m.caption;
    EXPECT_EQ(captions, QStringList({"Inserting New Distributer", "Successful",
                                     "*  *  Useful Instructions  *  *"}));
    const std::string number = folder_.State(CopyNumberFileName);
    // The file holds a leading blank, the number and CR LF: " 2026-12-20-3-4-5-37\r\n". trimmed()
    // below takes off both ends, leaving the text the window shows.
    ASSERT_EQ(number, std::string(kCopyNumber) + "\r\n");
    EXPECT_EQ(shownCopyNumber, QString::fromStdString(number).trimmed())
        << "the copy number of TAVCALC.NMR, without its leading blank";
    // Fatal, because the next line indexes the list. The four items belong to the one group pushed
    // out of the list, and the name comes first.
    ASSERT_EQ(keptItems.size(), 4);
    EXPECT_EQ(keptItems[0], "Name: " + FromStoredText(oldFirst));
}

} // namespace
} // namespace tav::scheme::testing
