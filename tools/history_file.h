// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The prompt's history kept between sessions in
// $XDG_STATE_HOME/tavcalc/history (~/.local/state/tavcalc/history when
// XDG_STATE_HOME is unset, empty or not absolute): the last kMaxHistoryLines
// lines, one a line, in a file that only its owner can read and write, in
// folders that only he can enter.
#pragma once

#include <string>

namespace tav {

inline constexpr int kMaxHistoryLines = 1000;

// The file's path; empty when neither XDG_STATE_HOME nor HOME gives one.
std::string HistoryPath();

// Where the history goes: its folders made (mode 0700) and the file (mode
// 0600) when they are missing. Empty when it cannot be kept; why then tells
// the reason in a few words.
std::string PrepareHistoryFile(std::string& why);

} // namespace tav
