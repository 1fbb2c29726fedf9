// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/support/ui_test_support.h"
#include "ui/app_style.h"
#include "ui/beep.h"
#include "ui/file_dialog.h"
#include "ui/fonts.h"
#include "ui/hint.h"
#include "ui/line_printer.h"
#include "ui/message_box.h"
#include "ui/modal.h"

#include <QApplication>
#include <QDialog>

namespace tav::ui::testing {

// Runs the UI tests in one QApplication and turns windows, message boxes and file dialogs that a
// test did not expect into failures. main installs the default handlers as local objects, which
// therefore last through RUN_ALL_TESTS. ResetSeams clears recorded state before each test, and
// TearDown reports modal actions that a test queued but did not use, then drops them.
void UiTest::TearDown() {
    EXPECT_EQ(PendingModalActions(), 0) << "queued modal actions were never used";
    ClearModalActions();
}

namespace {

QString Describe(const QDialog* dialog) {
    return QStringLiteral("\"%1\" (%2)").arg(dialog->windowTitle(), dialog->objectName());
}

class ResetSeams : public ::testing::EmptyTestEventListener {
    // GoogleTest calls this before the fixture is built, so what a SetUp queues is kept. It also
    // covers tests whose fixture is not a UiTest.
    void OnTestStart(const ::testing::TestInfo&) override {
        ClearShownMessages();
        ClearShownHints();
        ClearShownModals();
        ClearModalActions();
        ResetBeepCount();
    }
};

} // namespace
} // namespace tav::ui::testing

int main(int argc, char** argv) {
    using namespace tav::ui;
    // Must come before QApplication, whose constructor picks the platform. A value set from
    // outside wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ApplyAppStyle(app);
    InstallFontSubstitutes();

    ScopedMessageResponder unexpectedMessage([](const MessageRecord& m) {
        ADD_FAILURE() << "unexpected message box \"" << m.text << "\" (caption \"" << m.caption
                      << "\")";
        return EscapeResult(m.buttons);
    });
    ScopedModalHandler unexpectedModal([](QDialog* shown) {
        ADD_FAILURE() << "unexpected modal window " << tav::ui::testing::Describe(shown);
        // Closes the window so that the test can go on after the failure.
        shown->reject();
    });
    ScopedModalWatchdog watchdog(tav::ui::testing::kModalWatchdog, [](QDialog* shown) {
        ADD_FAILURE() << "modal window " << tav::ui::testing::Describe(shown)
                      << " still open after " << tav::ui::testing::kModalWatchdog.count() << " ms";
    });
    ScopedBeepHook silent([] {});
    ScopedSaveFileNameResponder unexpectedFileDialog([](const QString& caption) {
        ADD_FAILURE() << "unexpected file dialog \"" << caption << "\"";
        // An empty name is how Qt's own file dialogs report a cancel.
        return QString();
    });
    // Nothing reaches a real printer; a test prints with ScopedPrintToFile.
    ScopedNoDefaultPrinter noPrinter;

    ::testing::UnitTest::GetInstance()->listeners().Append(new tav::ui::testing::ResetSeams);
    return RUN_ALL_TESTS();
}
