// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts the entry window passes on: one group's lines (Windows-1252
// bytes) joined, each followed by CR LF.
#pragma once

#include <string>
#include <vector>

namespace tav::scheme {

// True when the lines, joined without separator and without their trailing
// blanks, hold nothing.
bool GroupIsEmpty(const std::vector<std::string>& lines);

// Each line followed by CR LF; an empty line stays as a bare CR LF.
std::string GroupText(const std::vector<std::string>& lines);

} // namespace tav::scheme
