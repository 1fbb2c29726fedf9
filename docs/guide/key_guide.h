// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window's keyboard map in words, for the user's guide and the
// manual page: every key press that does something, read from MapKey itself,
// so that the printed tables cannot drift from the program.
//
//   for (const KeyGuideTable& table : KeyGuide())
//       for (const KeyGuideRow& row : table.rows) ... row.keys, row.action ...
//
// Texts are UTF-8. A text that a key inserts is written between backquotes
// and double quotes, `"sin "`, so that its blanks show; the printers turn the
// backquotes into their own markup.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tav {

struct KeyGuideRow {
    std::string keys;   // "S", "1, keypad 1", "Ctrl+1 to Ctrl+8 (or the keypad's)"
    std::string action; // "inserts `\"sin \"`", with the modes where they differ
};

struct KeyGuideTable {
    std::string title; // "Keys alone", "With Shift", "With Ctrl", "With Alt"
    std::vector<KeyGuideRow> rows;
};

// Thrown when the map no longer keeps a rule that the guide's text states
// (Shift counts only on the main keyboard's digits, Ctrl decides whatever
// else is held, ...), or maps a key the guide has no name for.
class KeyGuideError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<KeyGuideTable> KeyGuide();

// The tables as Markdown, and as tbl(1) input for a manual page.
std::string KeyGuideMarkdown(const std::vector<KeyGuideTable>& tables);
std::string KeyGuideRoff(const std::vector<KeyGuideTable>& tables);

} // namespace tav
