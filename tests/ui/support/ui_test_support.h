// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared by the window tests: link tavcalc_ui_test_main instead of gtest_main.
//
// Its main() creates the QApplication (offscreen unless QT_QPA_PLATFORM says
// otherwise) with the program's style and fonts, silences the beep, and
// installs the base seams of ui/: a message box that no test answered, a
// file dialog that no test answered, or a modal window that no test acts on,
// fails the running test and is closed; a modal window still open after
// kModalWatchdog fails the test and is closed. The printer acts as if there
// were no default printer unless a test prints to a file (ScopedPrintToFile). Before every test the
// records (messages, modal windows, beeps) and the queued modal actions are cleared.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <chrono>
#include <gtest/gtest.h>

namespace tav::ui::testing {

inline constexpr std::chrono::milliseconds kModalWatchdog{5000};

// A fixture that also fails a test which leaves queued modal actions unused.
class UiTest : public ::testing::Test {
protected:
    void TearDown() override;
};

// The child with this object name, or a test failure.
template <typename T = QWidget> T* Find(const QObject* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
    return found;
}

} // namespace tav::ui::testing
