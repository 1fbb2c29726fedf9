// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The maintenance window, opened by the list window's hidden sequence: the
// copy number, the kept file shown and printed, and the list reset.
#pragma once

#include "distributors/windows/scheme_window.h"

class QLabel;
class QListWidget;

namespace tav::scheme {

inline constexpr const char* kAutherControlCaption = "Distributers List Maintenance";
// What CopyNumber shows when the copy-number file is missing or unreadable.
inline constexpr const char* kNoCopyNumber = "<< No Copy Number >>";
inline constexpr const char* kShowKeptFailedText =
    "Error in showing the kept distributers list file !";
inline constexpr const char* kPrintKeptFailedText =
    "Error in printing the kept distributers list file ! (";
// Shown after the lines when the kept file is larger than the program reads
// (only a damaged or foreign file is: KeptShowLimit).
inline constexpr const char* kKeptTooLargeToShowText =
    "The kept distributers list file is too large to show whole: only its first lines are shown.";
inline constexpr const char* kKeptTooLargeToPrintText =
    "The kept distributers list file is too large to print whole: only its first lines were "
    "printed.";
inline constexpr const char* kWriteNobodyFailedText =
    "Error in writing the distributers list file ! (";

class AutherControl : public SchemeWindow {
    Q_OBJECT
public:
    explicit AutherControl(QWidget* parent);

    QLabel* CopyNumber() const { return copyNumber_; }
    QListWidget* KeptDist() const { return keptDist_; }

private:
    void ShowCopyNumber();
    void WriteNobody();
    void ShowKept();
    void PrintKept();

    QLabel* copyNumber_ = nullptr;
    QListWidget* keptDist_ = nullptr;
};

} // namespace tav::scheme
