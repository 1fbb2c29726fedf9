// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The menus, the about button and the windows they open: each is shown
// modally, and opening and closing it changes nothing in the calculator.
#include "tests/calculator/calculator_fixture.h"
#include "ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace tav::testing {
namespace {

// Drives the calculator through its menus, its buttons and the context menu of the answer display,
// and reads back what a user would see. The parameterised Navigation cases record expression,
// caret, answer and font, let one window open and close, and compare. Opening a modal window
// returns only once it is closed, so the action that closes it has to be queued before the opener
// is triggered. Menus checks the menu bar against a table, and AnswerCopy checks what reaches the
// clipboard.
struct WindowCase {
    const char* name;
    const char* opener; // a menu entry (QAction) or a button of the calculator
    const char* window; // the object name of the modal window
    const char* closer; // its button that ends the modal display; nullptr: reject()
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class Navigation : public CalculatorTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    // Looks for a QAction of that name first; "AboutOpt" is found this way, while "About" names no
    // action and so falls through to Click().
    void Open(const char* opener) {
        if (auto* entry = Window().findChild<QAction*>(opener)) {
            entry->trigger();
        } else {
            Click(opener);
        }
    }
};

TEST_P(Navigation, OpensItsWindowModallyAndChangesNothing) {
    const WindowCase& c = GetParam();
    // Leaves an error in the answer display and the caret in front of ")" rather than at the end,
    // so that a reset of the answer or a jump of the caret would show.
    Type("2+)=");
    Press(Qt::Key_Left);
    const QString text = ExprText(), ans = AnsText(), font = AnsFamily();
    const int caret = Caret();

    QString shown;
    // Starts as false, so the check below also fails if the queued action never runs.
    bool calculatorBlocked = false;
    // Runs inside Open(), while the locals it captures by reference are still alive.
    ui::QueueModalAction([&](QDialog* window) {
        shown = window->objectName();
        calculatorBlocked = QApplication::activeModalWidget() == window;
        if (c.closer)
            window->findChild<QPushButton*>(c.closer)->click();
        else
            window->reject();
    });
    Open(c.opener);

    EXPECT_EQ(shown, c.window);
    EXPECT_TRUE(calculatorBlocked);
    // The key press further down goes to expr only once the focus is back there.
    WaitForFocusOnExpr();
    EXPECT_EQ(ExprText(), text);
    EXPECT_EQ(Caret(), caret);
    EXPECT_EQ(AnsText(), ans);
    EXPECT_EQ(AnsFamily(), font);
    // The caret still stands before ")", so "2 + )" becomes "2 + 7)".
    Press(Qt::Key_7);
    EXPECT_EQ(ExprText(), "2 + 7)") << "typing goes on in expr";
}

const WindowCase kWindows[] = {
    {"examples_menu_entry", "ExamplesOpt", "Examples", "CloseBtn"},
    {"about_menu_entry", "AboutOpt", "AboutProgram", "OkBtn"},
    {"about_button", "About", "AboutProgram", "OkBtn"},
    // The scheme's welcome window; closed, it does not go on to the list.
    {"scheme_menu_entry", "RegOpt", "RegDescribe", nullptr},
};

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Calculator, Navigation, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& row) {
                             return std::string(row.param.name);
                         });

class Menus : public CalculatorTest {};

TEST_F(Menus, MenuBarHasTheDesignEntries) {
    const QList<QAction*> titles = Window().menuBar()->actions();
    // Fatal, because the loop below indexes titles from 0 to 2.
    ASSERT_EQ(titles.size(), 3);
    const struct {
        const char* title;
        const char* menu;
        std::vector<std::pair<const char*, const char*>> entries; // caption, name
    } expected[] = {
        {"&File", "FileMenu", {{"E&xit", "ExitOpt"}}},
        {"&Help", "HelpMenu", {{"&Examples", "ExamplesOpt"}}},
        {"&About",
         "AboutMenu",
         {{"&Make Money with Tav Calc...", "RegOpt"},
          {"", "JustSeperator"},
          {"&Tav Calculator", "AboutOpt"}}},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(titles[i]->text(), expected[i].title);
        QMenu* menu = titles[i]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), expected[i].menu);
        const QList<QAction*> entries = menu->actions();
        // The two lists must be equally long before j may index both.
        ASSERT_EQ(entries.size(), static_cast<qsizetype>(expected[i].entries.size()));
        for (qsizetype j = 0; j < entries.size(); ++j) {
            const auto& [text, name] = expected[i].entries[static_cast<std::size_t>(j)];
            EXPECT_EQ(entries[j]->text(), text);
            EXPECT_EQ(entries[j]->objectName(), name);
        }
    }
    // A matching name and an empty caption would also fit an ordinary entry, hence the separate
    // check.
    EXPECT_TRUE(Window().findChild<QAction*>("JustSeperator")->isSeparator());
}

TEST_F(Menus, AboutWindowIsKeptBetweenShowings) {
    // A QPointer turns null when its dialog is destroyed, so a window created anew for the second
    // showing cannot pass for the first, even at the same address.
    QPointer<QDialog> first;
    ui::QueueModalAction([&](QDialog* about) {
        first = about;
        about->findChild<QPushButton*>("OkBtn")->click();
    });
    ui::QueueModalAction([&](QDialog* about) {
        EXPECT_EQ(about, first.data());
        about->findChild<QPushButton*>("OkBtn")->click();
    });
    Click("About");
    Window().findChild<QAction*>("AboutOpt")->trigger();
    // Counts showings and not windows: one dialog shown twice gives 2.
    EXPECT_EQ(ui::ShownModals().size(), 2u);
}

class AnswerCopy : public CalculatorTest {
protected:
    // sendEvent() returns only after the display has handled the event, so the menu must be open
    // without blocking by then; a menu running its own loop would hold this call until it was
    // closed.
    QMenu* OpenAnswerMenu() {
        QWidget* ans = Find("Ans");
        const QPoint at = ans->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, ans->mapToGlobal(at));
        QApplication::sendEvent(ans, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Not fatal, since ASSERT_ macros need a void function; Copy() does the fatal check on the
        // returned pointer.
        EXPECT_NE(menu, nullptr) << "no menu on the answer display";
        return menu;
    }
    void Copy() {
        QMenu* menu = OpenAnswerMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), "Copy");
        menu->actions()[0]->trigger();
        // trigger() runs the entry but leaves the popup open, so it is closed by hand.
        menu->close();
    }
};

TEST_F(AnswerCopy, CopiesTheAnswerWithoutItsLeadingBlank) {
    // Emptied first, so that "5." can only come from the copy.
    QGuiApplication::clipboard()->clear();
    Type("2+3=");
    Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "5.");
    EXPECT_EQ(AnsText(), " 5.");
}

// Only a leading blank is dropped: "-3." has none, and the error text keeps the blank at its end.
TEST_F(AnswerCopy, NegativeAnswerAndErrorAreCopiedAsShown) {
    Type("0-3=");
    Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-3.");
    Click("Clr");
    Type("2+)=");
    Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Missing a Factor or Term ");
}

TEST_F(AnswerCopy, CtrlCStillClears) {
    Type("2+3=");
    // A marker text: had Ctrl+C copied anything, "before" would be gone.
    QGuiApplication::clipboard()->setText("before");
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ExprText(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

} // namespace
} // namespace tav::testing
