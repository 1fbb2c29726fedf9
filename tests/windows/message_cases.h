// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message box the program shows, with its text (the longest form of a
// text that names a reason), buttons, icon and caption as the windows give
// them.
#pragma once

#include "calculator/start_up.h"
#include "distributors/windows/auther_control.h"
#include "distributors/windows/damaged_copy.h"
#include "distributors/windows/enter_dist.h"
#include "ui/message_box.h"

#include <QString>

#include <ostream>

namespace tav::testing {

// Keeps the program's message boxes as rows of data, so that different test programs show the same
// ones. ShowCase hands a row to ShowMessage, and PrintTo names it in googletest's output; the
// message box probe instead walks kMessageCases and builds each window itself. The functions and
// the table are inline, so several sources can include them without duplicate definitions.
struct MessageCase {
    // Must be unique and free of spaces: the probe prints it as the first of six fields separated
    // by spaces, and the scale test splits the line there and uses the name as a map key. It also
    // becomes part of the picture's file name.
    const char* name;
    QString text;
    ui::MsgButtons buttons;
    ui::MsgIcon icon;
    // Not null even when there is no caption, because the probe reads its first character to
    // choose between it and the application title.
    const char* caption; // "" for the application title
};

// Each byte becomes the character with the same number, so bytes from 0x80 up are not read as
// UTF-8.
inline QString Latin1(const char* text) {
    return QString::fromLatin1(text);
}

// The rows hold QStrings and are built before main, which needs no QApplication.
inline const MessageCase kMessageCases[] = {
    {"already_running", Latin1(kAlreadyRunningText), ui::MsgButtons::Ok, ui::MsgIcon::None, ""},
    {"damaged_copy", Latin1(scheme::kDamagedCopyText), ui::MsgButtons::Ok, ui::MsgIcon::None,
     scheme::kDamagedCopyCaption},
    {"entry_incomplete", Latin1(scheme::kRequiredText), ui::MsgButtons::Ok,
     ui::MsgIcon::Exclamation, scheme::kRequiredCaption},
    {"entry_confirm", Latin1(scheme::kConfirmText), ui::MsgButtons::YesNo, ui::MsgIcon::Question,
     scheme::kConfirmCaption},
    {"entry_inserted", Latin1(scheme::kInsertedText), ui::MsgButtons::Ok, ui::MsgIcon::None,
     scheme::kInsertedCaption},
    {"entry_not_inserted", Latin1(scheme::kNotInsertedText), ui::MsgButtons::Ok, ui::MsgIcon::None,
     scheme::kNotInsertedCaption},
    {"entry_instructions", Latin1(scheme::kInstructionsText), ui::MsgButtons::Ok,
     ui::MsgIcon::Information, scheme::kInstructionsCaption},
    {"copy_number_not_written",
     Latin1(scheme::kCopyNumberNotWrittenText) + QStringLiteral("Permission denied)"),
     ui::MsgButtons::Ok, ui::MsgIcon::None, ""},
    {"kept_file_not_shown", Latin1(scheme::kShowKeptFailedText), ui::MsgButtons::Ok,
     ui::MsgIcon::None, ""},
    {"kept_file_too_large_to_show", Latin1(scheme::kKeptTooLargeToShowText), ui::MsgButtons::Ok,
     ui::MsgIcon::None, ""},
    {"kept_file_too_large_to_print", Latin1(scheme::kKeptTooLargeToPrintText), ui::MsgButtons::Ok,
     ui::MsgIcon::None, ""},
    {"kept_file_not_printed",
     Latin1(scheme::kPrintKeptFailedText) +
         QStringLiteral("the print system is not installed: libcups.so.2 cannot be loaded "
                        "(libcups.so.2: cannot open shared object file: No such file or "
                        "directory))"),
     ui::MsgButtons::Ok, ui::MsgIcon::None, ""},
    {"list_not_reset",
     Latin1(scheme::kWriteNobodyFailedText) + QStringLiteral("No space left on device)"),
     ui::MsgButtons::Ok, ui::MsgIcon::None, ""},
    {"run_time_fault", QStringLiteral("Floating-point invalid operation"), ui::MsgButtons::Ok,
     ui::MsgIcon::None, ""},
    {"image_not_saved",
     QStringLiteral("The image could not be saved as \"/home/user/graph.png\": Permission denied"),
     ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, ""},
};

inline void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

// Shows the case's box over `parent` (through ShowMessage: a test answers it
// or lets a real box come up).
inline ui::MsgResult ShowCase(QWidget* parent, const MessageCase& c) {
    // An empty caption is passed on as an empty string; the title is not filled in here, as it is
    // in the probe.
    return ui::ShowMessage(parent, c.text, c.buttons, c.icon, QString::fromLatin1(c.caption));
}

} // namespace tav::testing
