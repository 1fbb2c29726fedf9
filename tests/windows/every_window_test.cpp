// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the program, and every message box, draws each of its texts
// whole at the screen scale the run has (the suite runs at several scales):
// see whole_texts.h for what "whole" means.
#include "auxwin/about_window.h"
#include "auxwin/examples_window.h"
#include "calculator/start_up.h"
#include "distributors/copy_number.h"
#include "distributors/dist_files.h"
#include "distributors/windows/auther_control.h"
#include "distributors/windows/damaged_copy.h"
#include "distributors/windows/enter_dist.h"
#include "distributors/windows/entry_line.h"
#include "distributors/windows/how_make_money.h"
#include "distributors/windows/profit_example.h"
#include "distributors/windows/reg_describe.h"
#include "distributors/windows/reg_menu.h"
#include "distributors/windows/scheme_services.h"
#include "engine/engine.h"
#include "graph/calculator_link.h"
#include "graph/graph_window.h"
#include "tests/calculator/calculator_fixture.h"
#include "tests/distributors/support/temp_folder.h"
#include "tests/windows/whole_texts.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace tav::testing {
namespace {

// Opens each window and message box in a test of its own and fails with the lines
// TextsNotDrawnWhole returns. Two parameterised suites share the EveryWindow fixture: Windows
// calls a function from kWindows that makes or fetches the window, while MessageBoxes shows a text
// from kMessages and checks the box from a timer, because ShowMessage does not return until the
// box closes. The fixture writes its files and installs the services before a window is opened,
// and it destroys the kept windows, the list and the services in that order.
class NoCalculator : public CalculatorLink {
public:
    std::string ExpressionText() const override { return "x"; }
    void ShowPlotError(std::string_view, int) override {}
    void ClearDisplay() override {}
};

// Every line of every entry as long as the entry window lets it be; the
// list's face gives every character the same width.
DistRecord FullEntry() {
    // With the line ends, the name part comes to 2 * (23 + 2) = 50 bytes, the address part to 3 *
    // 26 = 78 and the payment part to 3 * 15 = 45.
    const std::string name(23, 'W'), address(24, 'W'), payment(13, 'W');
    return MakeRecord(name + "\r\n" + name + "\r\n",
                      address + "\r\n" + address + "\r\n" + address + "\r\n",
                      payment + "\r\n" + payment + "\r\n" + payment + "\r\n");
}

// The windows over files in a fresh folder: full entries, the longest copy
// number and a kept file.
class EveryWindow : public FreshProgramTest {
protected:
    void SetUp() override {
        FreshProgramTest::SetUp();
        DistList list;
        list.fill(FullEntry());
        // The list and the kept file get the same bytes. Both are on disk before the services name
        // the folder, so a window finds them as soon as it is made.
        folder_.Write(ListFileName, ListFileBytes(list));
        folder_.Write(KeptFileName, ListFileBytes(list));
        // The fields after the year and the 99 have two digits each, which gives the number its
        // full length.
        folder_.Write(CopyNumberFileName, CopyNumberText({2026, 12, 31, 23, 59, 59}, 99) + "\r\n");
        scheme::SchemeServices services;
        services.folder = folder_.Folder();
        services_ = std::make_unique<scheme::ScopedSchemeServices>(std::move(services));
    }

    // The kept windows go before the list, because several have it as their parent: a parent
    // deletes its remaining children, and their unique_ptr would then delete them a second time.
    // The services stay until no window is left that could use them.
    void TearDown() override {
        windows_.clear();
        list_.reset();
        services_.reset();
        FreshProgramTest::TearDown();
    }

public:
    // The calculator window as the start-up leaves it (deleted by the fixture).
    CalculatorWindow& Calculator() {
        SaveEntryGeometry();
        InitCalculator();
        // The pointer is dereferenced directly, so InitCalculator must have made the window by
        // now. It is not passed to Keep, which would delete it as well.
        return *ExistingCalculator();
    }

    // The list window over the full list, the parent of the scheme's other windows.
    scheme::RegMenu& List() {
        // Made on the first call and then reused, so a window and a later request within one test
        // share the same list.
        if (!list_) {
            list_ = std::make_unique<scheme::RegMenu>(nullptr);
            // A failed load is recorded but does not stop the test here: the fatal ASSERT form
            // cannot be used in a function that returns a value.
            EXPECT_TRUE(scheme::LoadDistributorList(*list_));
        }
        return *list_;
    }

    // Takes ownership of a window made with new; TearDown deletes it through QWidget's virtual
    // destructor. The result refers to the same object and is valid until then.
    template <typename Window> QWidget& Keep(Window* window) {
        windows_.emplace_back(window);
        return *window;
    }

    CalculatorLink& Link() { return link_; }

protected:
    // The fatal assertion leaves only this function, so a caller goes on even when the window was
    // not exposed. The message box test needs that to close its box.
    void ExpectWhole(QWidget& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = TextsNotDrawnWhole(window);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }

private:
    // Members are destroyed from the last to the first, so the windows go before the list, the
    // services, the folder and this link, to which the graph window is given a reference.
    NoCalculator link_;
    TempFolder folder_;
    std::unique_ptr<scheme::ScopedSchemeServices> services_;
    std::unique_ptr<scheme::RegMenu> list_;
    std::vector<std::unique_ptr<QWidget>> windows_;
};

// A row holds a function and not a window, because the table is built before the tests run, while
// widgets need a QApplication and the files from SetUp.
struct WindowCase {
    const char* name;
    std::function<QWidget&(EveryWindow&)> open;
};

// googletest finds this by argument type and prints the name instead of the bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class Windows : public EveryWindow, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(Windows, DrawEveryTextWhole) {
    ExpectWhole(GetParam().open(*this));
}

// The lambdas spell out their return type: deduction would drop the reference and try to copy the
// window.
const WindowCase kWindows[] = {
    {"calculator", [](EveryWindow& t) -> QWidget& { return t.Calculator(); }},
    {"calculator_with_every_indicator",
     [](EveryWindow& t) -> QWidget& {
         CalculatorWindow& calculator = t.Calculator();
         calculator.SetAngleMode(kRadians);
         // The strings are object names. findChild gives null for a name no button has, so they
         // must match those in the calculator.
         for (const char* modifier : {"HypTrig", "ArcTrig"})
             calculator.findChild<QPushButton*>(modifier)->click();
         return calculator;
     }},
    {"calculator_in_graph_mode",
     [](EveryWindow& t) -> QWidget& {
         CalculatorWindow& calculator = t.Calculator();
         calculator.SetMode(kGraphMode);
         return calculator;
     }},
    {"graph_window",
     [](EveryWindow& t) -> QWidget& { return t.Keep(new GraphWindow(nullptr, t.Link())); }},
    {"examples_window", [](EveryWindow& t) -> QWidget& { return t.Keep(new ExamplesWindow); }},
    {"about_window", [](EveryWindow& t) -> QWidget& { return t.Keep(new AboutWindow); }},
    {"welcome_window",
     [](EveryWindow& t) -> QWidget& { return t.Keep(new scheme::RegDescribe(nullptr)); }},
    {"list_window", [](EveryWindow& t) -> QWidget& { return t.List(); }},
    {"explanation_window",
     [](EveryWindow& t) -> QWidget& { return t.Keep(new scheme::HowMakeMoney(&t.List())); }},
    {"example_window",
     [](EveryWindow& t) -> QWidget& { return t.Keep(new scheme::ProfitExample(&t.List())); }},
    {"entry_window",
     [](EveryWindow& t) -> QWidget& { return t.Keep(new scheme::EnterDist(&t.List())); }},
    {"maintenance_window",
     [](EveryWindow& t) -> QWidget& { return t.Keep(new scheme::AutherControl(&t.List())); }},
};

INSTANTIATE_TEST_SUITE_P(Program, Windows, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& row) {
                             // Gives tests names such as
                             // Program/Windows.DrawEveryTextWhole/about_window. Names must
                             // therefore be unique and made of letters, digits and underscores.
                             return std::string(row.param.name);
                         });

struct MessageCase {
    const char* name;
    QString text;
    ui::MsgButtons buttons;
    const char* caption; // "" for the application title
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageBoxes : public EveryWindow, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageBoxes, DrawEveryTextWhole) {
    const MessageCase& c = GetParam();
    // Set only once the timer has found the box. It also catches a ShowMessage that returns
    // without the timer having run.
    bool seen = false;
    // Inside the box's own modal loop: the box is shown there.
    QTimer::singleShot(0, [&] {
        // Waiting for exposure runs the event loop, in which the box may be deleted; the QPointer
        // then turns null and the call to done is skipped.
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box came up";
        seen = true;
        ExpectWhole(*box);
        // Ends the modal loop, without which ShowMessage would not return.
        if (box) box->done(0);
    });
    // An empty responder lets the real box come up instead of an answer from the test. It has to
    // stay in place until ShowMessage is done.
    const ui::ScopedMessageResponder realBox(ui::MessageResponder{});
    ui::ShowMessage(nullptr, c.text, c.buttons, ui::MsgIcon::None, QString::fromLatin1(c.caption));
    EXPECT_TRUE(seen);
}

QString Latin1(const char* text) {
    return QString::fromLatin1(text);
}

// Where a text ends in a reason, a sample reason is appended together with its closing bracket.
const MessageCase kMessages[] = {
    {"already_running", Latin1(kAlreadyRunningText), ui::MsgButtons::Ok, ""},
    {"damaged_copy", Latin1(scheme::kDamagedCopyText), ui::MsgButtons::Ok,
     scheme::kDamagedCopyCaption},
    {"entry_incomplete", Latin1(scheme::kRequiredText), ui::MsgButtons::Ok, ""},
    {"entry_confirm", Latin1(scheme::kConfirmText), ui::MsgButtons::YesNo, scheme::kConfirmCaption},
    {"entry_inserted", Latin1(scheme::kInsertedText), ui::MsgButtons::Ok, scheme::kInsertedCaption},
    {"entry_not_inserted", Latin1(scheme::kNotInsertedText), ui::MsgButtons::Ok,
     scheme::kNotInsertedCaption},
    {"entry_instructions", Latin1(scheme::kInstructionsText), ui::MsgButtons::Ok,
     scheme::kInstructionsCaption},
    {"entry_refused_characters", scheme::RefusedCharsMessage({U'\u0416', U'\u03A9'}),
     ui::MsgButtons::Ok, scheme::kEntryCaption},
    {"copy_number_not_written",
     Latin1(scheme::kCopyNumberNotWrittenText) + QStringLiteral("Permission denied)"),
     ui::MsgButtons::Ok, ""},
    {"kept_file_not_shown", Latin1(scheme::kShowKeptFailedText), ui::MsgButtons::Ok, ""},
    {"kept_file_not_printed",
     Latin1(scheme::kPrintKeptFailedText) + QStringLiteral("No default printer)"),
     ui::MsgButtons::Ok, ""},
    {"list_not_reset",
     Latin1(scheme::kWriteNobodyFailedText) + QStringLiteral("No space left on device)"),
     ui::MsgButtons::Ok, ""},
    {"run_time_fault", QStringLiteral("Floating-point invalid operation"), ui::MsgButtons::Ok, ""},
    {"image_not_saved",
     QStringLiteral("The image could not be saved as \"/home/user/graph.png\": Permission denied"),
     ui::MsgButtons::Ok, ""},
};

INSTANTIATE_TEST_SUITE_P(Program, MessageBoxes, ::testing::ValuesIn(kMessages),
                         [](const ::testing::TestParamInfo<MessageCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace tav::testing
