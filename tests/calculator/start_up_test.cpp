// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up and end: the refusal of a second instance, the
// about window before the calculator window, the state the calculator starts
// in, and the ways the program ends.
#include "calculator/app_state.h"
#include "calculator/start_up.h"
#include "engine/engine.h"
#include "graph/show_graph_window.h"
#include "tests/calculator/calculator_fixture.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/single_instance.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace tav::testing {
namespace {

// Runs the real StartUp() inside the test process and judges it by its exit status, the recorded
// windows and messages, and whether the calculator window exists. StartUp() returns only when the
// program has ended, so a timer started beforehand does the user's part from within its event
// loop. A test that gets as far as the about window must queue the action closing it before the
// start. Refusal is tested with two guards of the same name in one process.
class StartUpTest : public FreshProgramTest {
protected:
    // A guard of its own, so that a Tav Calc running on this machine does
    // not refuse the test.
    static QString GuardName() {
        // The process id keeps test programs running side by side apart, while all guards within
        // one process share the name, as the refusal test needs.
        return QStringLiteral("tavcalc-start-up-test-%1").arg(QCoreApplication::applicationPid());
    }

    // Runs StartUp; `whileRunning` acts once the calculator window is shown
    // and must end the program (a watchdog closes the window after 5 s).
    int RunStartUp(ui::SingleInstanceGuard& guard,
                   std::function<void(CalculatorWindow&)> whileRunning) {
        // Keeps whileRunning to a single run, as the timer goes on ticking until StartUp()
        // returns, and records that it ran at all.
        bool acted = false;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            CalculatorWindow* window = ExistingCalculator();
            // Waits until no modal window is open, so that whileRunning meets a calculator ready
            // for input.
            if (window && window->isVisible() && !acted && ui::ModalDepth() == 0) {
                acted = true;
                whileRunning(*window);
            } else if (clock.elapsed() > 5000 && window) {
                ADD_FAILURE() << "the calculator window was still open after 5 s";
                window->close();
            }
        });
        // Must come before StartUp(), which does not return while the program runs.
        poll.start(10);
        const int status = StartUp(guard);
        EXPECT_TRUE(acted) << "the calculator window was never shown";
        return status;
    }

    static void CloseAbout(QDialog* about) { about->findChild<QPushButton*>("OkBtn")->click(); }
};

TEST_F(StartUpTest, AboutWindowComesFirstThenTheCalculatorInItsStartState) {
    ui::SingleInstanceGuard guard(GuardName());
    // Starts with the value the test does not expect, so an action that never runs makes it fail.
    bool calculatorExistedDuringAbout = true;
    ui::QueueModalAction([&](QDialog* about) {
        calculatorExistedDuringAbout = ExistingCalculator() != nullptr;
        EXPECT_EQ(SharedState().Mode, 0) << "the modes are set after the about window";
        CloseAbout(about);
    });

    const int status = RunStartUp(guard, [](CalculatorWindow& window) {
        ExpectStartState(window);
        window.close();
    });

    EXPECT_EQ(status, 0);
    EXPECT_FALSE(calculatorExistedDuringAbout);
    ASSERT_EQ(ui::ShownModals().size(), 1u);
    EXPECT_EQ(ui::ShownModals()[0].objectName, "AboutProgram");
    EXPECT_EQ(ExistingCalculator(), nullptr) << "closing the window destroys it";
    EXPECT_TRUE(ui::ShownMessages().empty());
}

TEST_F(StartUpTest, ExitEndsTheProgramAlsoWithTheGraphWindowHidden) {
    ui::SingleInstanceGuard guard(GuardName());
    // Taken by the about window, the first modal window of the start.
    ui::QueueModalAction(CloseAbout);
    const int status = RunStartUp(guard, [](CalculatorWindow& window) {
        window.findChild<QPushButton*>("GraphMode")->click();
        // Queued only now and before the click on StartGraph, so that the graph window takes it;
        // that click returns after EditBtn has ended the modal display.
        ui::QueueModalAction(
            [](QDialog* graph) { graph->findChild<QPushButton*>("EditBtn")->click(); });
        window.findChild<QPushButton*>("StartGraph")->click();
        // The graph window still exists though it is no longer shown, which is the state ExitOpt
        // has to cope with.
        EXPECT_TRUE(GraphWindowExists());
        window.findChild<QAction*>("ExitOpt")->trigger();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ExistingCalculator(), nullptr);
    EXPECT_FALSE(GraphWindowExists()) << "every window ends with the program";
    // One showing of the about window and one of the graph window make 2.
    EXPECT_EQ(ui::ShownModals().size(), 2u) << "the graph window was not shown again";
}

TEST_F(StartUpTest, SecondInstanceIsRefusedAndNothingIsCreated) {
    ui::SingleInstanceGuard first(GuardName());
    // The first guard holds the name from this check on and must stay in scope until the second
    // start has been refused.
    ASSERT_EQ(first.Check(), ui::InstanceCheck::First);
    ui::SingleInstanceGuard second(GuardName());
    ui::ScopedMessageResponder answer([](const ui::MessageRecord&) { return ui::MsgResult::Ok; });

    // Called directly, because RunStartUp() reports a failure when no calculator window appears. A
    // refused start also returns 0.
    EXPECT_EQ(StartUp(second), 0);

    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    const ui::MessageRecord& box = ui::ShownMessages()[0];
    EXPECT_EQ(box.text, " The Tav Calculator is already turned ON ! ");
    EXPECT_EQ(box.caption, "Tav Calc");
    EXPECT_EQ(box.buttons, ui::MsgButtons::Ok);
    EXPECT_TRUE(ui::ShownModals().empty()) << "not even the about window";
    EXPECT_EQ(ExistingCalculator(), nullptr);
    EXPECT_EQ(SharedState().Mode, 0);
}

TEST_F(StartUpTest, StartAfterTheFirstEndedIsNotRefused) {
    {
        // The inner block destroys this guard, and so frees the name, before the next one is made.
        ui::SingleInstanceGuard first(GuardName());
        ASSERT_EQ(first.Check(), ui::InstanceCheck::First);
    }
    ui::SingleInstanceGuard next(GuardName());
    ui::QueueModalAction(CloseAbout);
    EXPECT_EQ(RunStartUp(next, [](CalculatorWindow& window) { window.close(); }), 0);
    EXPECT_TRUE(ui::ShownMessages().empty());
}

TEST_F(StartUpTest, SaveEntryGeometryCreatesTheWindowHiddenWithTheDesignValues) {
    // Shows that the window found below was created by SaveEntryGeometry() and is not left from
    // elsewhere.
    ASSERT_EQ(ExistingCalculator(), nullptr);
    SaveEntryGeometry();
    ASSERT_NE(ExistingCalculator(), nullptr);
    EXPECT_FALSE(ExistingCalculator()->isVisible());
    ExpectSavedEntryGeometry();
    // Sets the modes on the window that already exists and leaves it hidden; showing it is a
    // separate step.
    InitCalculator();
    EXPECT_EQ(SharedState().Mode, kCalculationMode);
    EXPECT_EQ(SharedEngine().AngleMode, kDegrees);
    EXPECT_FALSE(ExistingCalculator()->isVisible());
}

} // namespace
} // namespace tav::testing
