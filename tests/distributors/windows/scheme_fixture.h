// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A fixture for the scheme's windows: the three files in a fresh folder, a
// fixed copy number, a clock the test sets, and a program end that is
// recorded (and closes every window) instead of ending the test run.
#pragma once

#include "distributors/dist_files.h"
#include "distributors/windows/damaged_copy.h"
#include "distributors/windows/reg_menu.h"
#include "distributors/windows/scheme_services.h"
#include "tests/distributors/support/temp_folder.h"
#include "tests/ui/support/ui_test_support.h"
#include "ui/message_box.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace tav::scheme {
class AutherControl;
class EnterDist;
} // namespace tav::scheme

namespace tav::scheme::testing {

// Clear texts of one position as the entry window builds them.
struct Entry {
    std::string name;
    std::string address;
    std::string payment;
};

// Ten entries "Name n" / "Street n" / "Pay n", n = 1 to 10, two or three lines each.
std::vector<Entry> NumberedEntries();

// The bytes of a list file holding the entries at #1, #2, ...
std::string ListBytes(const std::vector<Entry>& entries);

// A text as the list shows it: made up to its field's width.
QString Field(const std::string& clear, std::size_t width);

// What a user types into the entry window's eight lines, from the first
// name line to the last payment line.
using EntryTexts = std::array<const char*, 8>;

// Clicks the push button `name` of `window` (a test failure if there is none).
void Click(const QWidget* window, const char* name);

// The object names of the visible top-level windows.
QStringList VisibleWindows();

// The object names of the modal windows shown so far, in order.
QStringList ShownModalNames();

// Types each character as a key with that text, as a keyboard layout does
// for characters QTest has no key for.
void TypeText(QWidget* widget, const QString& text);

// Message answers: Yes to a Yes/No question and OK to any other box; OK to every box.
ui::MsgResult YesThenOk(const ui::MessageRecord& m);
ui::MsgResult OkToAll(const ui::MessageRecord& m);

// The clear texts of the maintenance window's kept-file list.
QStringList KeptItems(const AutherControl& window);

class SchemeTest : public ui::testing::UiTest {
protected:
    SchemeTest();
    void TearDown() override;

    // Puts the services in force over `files` (the real files by default).
    void UseFiles(FileSystem& files);

    void WriteList(const std::vector<Entry>& entries) const {
        folder_.Write(ListFileName, ListBytes(entries));
    }

    // The statuses the program was ended with, and consumes them.
    std::vector<int> TakeEnds() { return std::exchange(ends_, {}); }

    // The list window over the list file, shown; it replaces any earlier one.
    void OpenListWindow();
    // The entry window over the list window, shown, and active unless the
    // test keeps the keyboard where it is.
    void OpenEntry(bool activate = true);
    void FillEntry(const EntryTexts& texts) const;

    // The design's copy number for the fixed clock and random part.
    static constexpr const char* kCopyNumber = " 2026-12-20-3-4-5-37";

    TempFolder folder_;
    double clock_ = 43200; // noon
    std::vector<int> ends_;

private:
    std::unique_ptr<ScopedSchemeServices> services_;
    ScopedProgramEnd end_;

protected:
    // Last, so that the windows go before the services they were opened with.
    std::unique_ptr<RegMenu> menu_;
    EnterDist* entry_ = nullptr; // a child of menu_
};

using ui::testing::Find;

} // namespace tav::scheme::testing
