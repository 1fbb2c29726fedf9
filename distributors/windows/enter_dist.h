// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry window: a new distributer types in name, mail address and method
// of payment, agrees, and is inserted at position #10.
#pragma once

#include "distributors/windows/scheme_window.h"

#include <array>

namespace tav::scheme {

// Declarations are enough here because only pointers to these classes appear; code that calls
// their methods needs their own headers.
class EntryLine;
class RegMenu;

inline constexpr const char* kRequiredText =
    "All the information are required. Enter your full name, your commision receiving address, "
    "and your method to be payed, completely.";
inline constexpr const char* kRequiredCaption = "Entering a New Distributer";
inline constexpr const char* kConfirmText =
    "Are you sure that the entered information are correct?  If you answer with yes, you will "
    "not be able to change it later!";
inline constexpr const char* kConfirmCaption = "Inserting New Distributer";
inline constexpr const char* kInsertedText =
    "Adding Your Name and Address as a New Distributer was Done Successfully. Your name was "
    "added at Position #10 as usual.";
inline constexpr const char* kInsertedCaption = "Successful";
inline constexpr const char* kNotInsertedText =
    "Could NOT Insert your Name and Address in the distributers list !";
inline constexpr const char* kNotInsertedCaption = "UNSUCCESSFUL!";
inline constexpr const char* kInstructionsText =
    "Now, archive your copy of ALL the program files and spread it very widely. In the "
    "description of your uploaded copy write: \" ANYONE CAN MAKE BIG MONEY WITH THIS PROGRAM \" "
    "or something like this in addition to the description of the program itself. ( Always "
    "Remember: The Wider You'll Spread, the More Money You'll Make.  This is important. )  "
    "Thank You ";
inline constexpr const char* kInstructionsCaption = "*  *  Useful Instructions  *  *";
// Ends with an open parenthesis on purpose: Agree appends the reason for the failure and the
// closing one.
inline constexpr const char* kCopyNumberNotWrittenText = "Could NOT write the copy number file ! (";

class EnterDist : public SchemeWindow {
    Q_OBJECT
public:
    explicit EnterDist(RegMenu* list);

    // The boxes in focus order: the two name lines, three address and three
    // payment lines.
    const std::array<EntryLine*, 8>& Lines() const { return lines_; }

protected:
    // Receives the key presses of the eight boxes, on which BuildBoxes installs this window as the
    // filter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildBoxes(QWidget* client);
    void BuildAgreement(QWidget* client);
    void Agree();

    // The window that opened this one, also passed to the base class as parent. Agree has it
    // reloaded after an insertion.
    RegMenu* list_;
    // Null until BuildBoxes fills it in the order of kBoxes. The size must match that table, since
    // both are read with the same index.
    std::array<EntryLine*, 8> lines_{};
};

} // namespace tav::scheme
