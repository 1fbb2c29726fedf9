// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes, the beep and modal windows: what a real user sees, and the
// seams through which a test answers, counts and acts.
#include "tests/ui/support/ui_test_support.h"
#include "ui/beep.h"
#include "ui/message_box.h"
#include "ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tav::ui {
namespace {

using testing::UiTest;

// Checks the message boxes, the beep and the modal windows, both through their test hooks and, for
// message boxes, with the real Qt box on screen. ShowMessage() and ExecModal() block until they
// are answered, so a test installs its responder, action or timer first and then makes the call.
// Scoped hooks nest and give way to the earlier one at the end of their block, while the records
// and counters behind them are shared and are read after the call. Here two boxes are shown, one
// with the defaults and one with its own caption and icon.
TEST(Messages, CaptionIsTheTitleUnlessGivenAndEveryBoxIsRecorded) {
    ScopedMessageResponder answer([](const MessageRecord&) { return MsgResult::Ok; });
    ShowMessage(nullptr, " The Tav Calculator is already turned ON ! ");
    ShowMessage(nullptr, "All the information are required.", MsgButtons::Ok, MsgIcon::Exclamation,
                "Entering a New Distributer");
    ASSERT_EQ(ShownMessages().size(), 2u);
    const MessageRecord& first = ShownMessages()[0];
    EXPECT_EQ(first.text, " The Tav Calculator is already turned ON ! ");
    EXPECT_EQ(first.caption, "Tav Calc");
    EXPECT_EQ(first.buttons, MsgButtons::Ok);
    EXPECT_EQ(first.icon, MsgIcon::None);
    const MessageRecord& second = ShownMessages()[1];
    EXPECT_EQ(second.caption, "Entering a New Distributer");
    EXPECT_EQ(second.icon, MsgIcon::Exclamation);
}

TEST(Messages, ResponderAnswersAndNestsInnermostFirst) {
    ScopedMessageResponder outer([](const MessageRecord&) { return MsgResult::Yes; });
    // The outer responder answers before and after the inner block, so "a" and "c" give Yes while
    // "b" gives No.
    EXPECT_EQ(ShowMessage(nullptr, "a", MsgButtons::YesNo, MsgIcon::Question), MsgResult::Yes);
    {
        ScopedMessageResponder inner([](const MessageRecord& m) {
            EXPECT_EQ(m.text, "b");
            return MsgResult::No;
        });
        EXPECT_EQ(ShowMessage(nullptr, "b", MsgButtons::YesNo), MsgResult::No);
    }
    EXPECT_EQ(ShowMessage(nullptr, "c", MsgButtons::YesNoCancel), MsgResult::Yes);
}

TEST(Messages, AnAnswerThatIsNotOnTheBoxBecomesItsEscape) {
    ScopedMessageResponder answer([](const MessageRecord&) { return MsgResult::Retry; });
    // Retry is not on these boxes, so the answer becomes what closing the box would give: No for
    // Yes/No, Ok for a lone Ok, Cancel where there is one. In the last call Retry is on the box
    // and passes unchanged.
    EXPECT_EQ(ShowMessage(nullptr, "x", MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(ShowMessage(nullptr, "x", MsgButtons::Ok), MsgResult::Ok);
    EXPECT_EQ(ShowMessage(nullptr, "x", MsgButtons::OkCancel), MsgResult::Cancel);
    EXPECT_EQ(ShowMessage(nullptr, "x", MsgButtons::RetryCancel), MsgResult::Retry);
}

// The real box: its title, text, icon and buttons, and the button pressed.
struct RealBoxCase {
    const char* name;
    MsgButtons buttons;
    MsgIcon icon;
    QMessageBox::Icon qtIcon;
    QMessageBox::StandardButton press; // NoButton: close with Esc
    MsgResult expected;
    int buttonCount;
};

// Each row of the table below becomes one test.
class RealMessageBox : public ::testing::TestWithParam<RealBoxCase> {};

TEST_P(RealMessageBox, ShowsTheSetAndReturnsThePressedButton) {
    const RealBoxCase& c = GetParam();
    ScopedMessageResponder none{MessageResponder()}; // no responder: the real box
    bool seen = false;
    // Queued before ShowMessage() blocks; it fires in the box's own loop, where the box is the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowTitle(), "Tav Calc");
        // The double space, the quotes and the space at the end must arrive unchanged.
        EXPECT_EQ(box->text(), "Are you sure?  \"Yes\" ");
        // Plain text keeps a message that contains angle brackets or tags from being read as
        // markup.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), c.qtIcon);
        EXPECT_EQ(box->buttons().size(), c.buttonCount);
        if (c.press == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(c.press)->click();
    });
    EXPECT_EQ(ShowMessage(nullptr, "Are you sure?  \"Yes\" ", c.buttons, c.icon), c.expected);
    // If something other than the real box had answered, the checks above would not have run; this
    // line shows that they did.
    EXPECT_TRUE(seen);
}

// The two rows with NoButton close the box with Esc: a lone Ok then counts as Ok, and
// Yes/No/Cancel gives Cancel. Exclamation is shown with Qt's Warning icon.
const RealBoxCase kRealBoxCases[] = {
    {"OkPressed", MsgButtons::Ok, MsgIcon::None, QMessageBox::NoIcon, QMessageBox::Ok,
     MsgResult::Ok, 1},
    {"OkEscaped", MsgButtons::Ok, MsgIcon::Information, QMessageBox::Information,
     QMessageBox::NoButton, MsgResult::Ok, 1},
    {"YesPressed", MsgButtons::YesNo, MsgIcon::Question, QMessageBox::Question, QMessageBox::Yes,
     MsgResult::Yes, 2},
    {"NoPressed", MsgButtons::YesNo, MsgIcon::Question, QMessageBox::Question, QMessageBox::No,
     MsgResult::No, 2},
    {"CancelEscaped", MsgButtons::YesNoCancel, MsgIcon::Exclamation, QMessageBox::Warning,
     QMessageBox::NoButton, MsgResult::Cancel, 3},
    {"RetryPressed", MsgButtons::RetryCancel, MsgIcon::Critical, QMessageBox::Critical,
     QMessageBox::Retry, MsgResult::Retry, 2},
};

INSTANTIATE_TEST_SUITE_P(Table, RealMessageBox, ::testing::ValuesIn(kRealBoxCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Beep, EveryBeepIsCountedAndHooked) {
    // The count is shared by the whole process, so beeps from earlier tests have to be cleared
    // first.
    ResetBeepCount();
    int heard = 0;
    {
        ScopedBeepHook hook([&] { ++heard; });
        Beep();
        Beep();
    }
    // The counter runs beside the hook: two beeps inside the block give 2 and 2, and a third one
    // outside raises just the count.
    EXPECT_EQ(BeepCount(), 2);
    EXPECT_EQ(heard, 2);
    Beep(); // the test main's silent hook is back
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(BeepCount(), 3);
    ResetBeepCount();
    EXPECT_EQ(BeepCount(), 0);
}

class Modal : public UiTest {};

TEST_F(Modal, QueuedActionRunsInsideTheLoopWithTheWindowShown) {
    QDialog dialog;
    dialog.setObjectName("GW");
    dialog.setWindowTitle("Tav Calc Graph");
    bool ran = false;
    // The action is stored now and runs inside ExecModal(), so it can check the window while it is
    // shown. It must also close the window, or the loop would go on.
    QueueModalAction([&](QDialog* shown) {
        ran = true;
        EXPECT_EQ(shown, &dialog);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->isModal() || shown->windowModality() != Qt::NonModal);
        EXPECT_EQ(ModalDepth(), 1);
        shown->accept();
    });
    EXPECT_EQ(ExecModal(&dialog), QDialog::Accepted);
    EXPECT_TRUE(ran);
    // The depth counts the loops now running: 1 inside the action and 0 again once ExecModal() has
    // returned.
    EXPECT_EQ(ModalDepth(), 0);
    ASSERT_EQ(ShownModals().size(), 1u);
    EXPECT_EQ(ShownModals()[0].objectName, "GW");
    EXPECT_EQ(ShownModals()[0].windowTitle, "Tav Calc Graph");
}

TEST_F(Modal, HidingTheWindowEndsTheLoopAndKeepsIt) {
    QDialog dialog;
    // hide() sets no result of its own, so the return value is not checked here. The second run
    // shows that the dialog is still usable afterwards.
    QueueModalAction([](QDialog* shown) { shown->hide(); });
    ExecModal(&dialog);
    EXPECT_FALSE(dialog.isVisible());
    QueueModalAction([](QDialog* shown) { shown->reject(); });
    EXPECT_EQ(ExecModal(&dialog), QDialog::Rejected) << "the same window shows again";
}

TEST_F(Modal, NestedWindowsTakeTheNextActionsInOrder) {
    QDialog list;
    list.setObjectName("RegMenu");
    QDialog entry(&list);
    entry.setObjectName("EnterDist");
    std::vector<std::string> order;
    // This action takes the first window and opens the second from inside its own loop. The nested
    // ExecModal() takes the next queued action, at depth 2, and must return before "back in
    // RegMenu" is added.
    QueueModalAction([&](QDialog* shown) {
        order.push_back(shown->objectName().toStdString());
        ExecModal(&entry); // a button of the list window opens the entry window
        order.push_back("back in " + shown->objectName().toStdString());
        shown->accept();
    });
    // Queued before the first ExecModal(), so it is already waiting when the nested window opens.
    QueueModalAction([&](QDialog* shown) {
        order.push_back(shown->objectName().toStdString());
        EXPECT_EQ(ModalDepth(), 2);
        shown->reject();
    });
    ExecModal(&list);
    EXPECT_EQ(order, (std::vector<std::string>{"RegMenu", "EnterDist", "back in RegMenu"}));
    EXPECT_EQ(ShownModals().size(), 2u);
}

TEST_F(Modal, HandlerActsWhenNothingIsQueued) {
    int handled = 0;
    // A queued action serves one window, but the handler stays for its whole scope, so the two
    // runs below give a count of 2.
    ScopedModalHandler handler([&](QDialog* shown) {
        ++handled;
        shown->reject();
    });
    QDialog dialog;
    ExecModal(&dialog);
    ExecModal(&dialog);
    EXPECT_EQ(handled, 2);
}

TEST_F(Modal, WatchdogClosesAWindowLeftOpenAndReports) {
    std::vector<QString> reported;
    // The queued action leaves the window open, so the watchdog has to close it after 50 ms. That
    // gives Rejected and one report with the window's name.
    ScopedModalWatchdog watchdog(std::chrono::milliseconds(50),
                                 [&](QDialog* shown) { reported.push_back(shown->objectName()); });
    QDialog dialog;
    dialog.setObjectName("Examples");
    QueueModalAction([](QDialog*) {}); // acts, but leaves the window open
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ExecModal(&dialog), QDialog::Rejected);
    // A generous bound for slow machines; it shows that the watchdog ended the loop in reasonable
    // time.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(reported, std::vector<QString>{"Examples"});
}

TEST_F(Modal, AWindowThatDeletesItselfEndsTheLoopSafely) {
    // Made with new because closing it deletes it; a dialog on the stack would be destroyed twice.
    auto* dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QDialog> alive(dialog);
    QueueModalAction([](QDialog* shown) { shown->close(); });
    ExecModal(dialog);
    // Deletion on close is posted as an event, which may still be waiting once the loop has ended.
    // Sending it here makes the check below certain.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
} // namespace tav::ui
