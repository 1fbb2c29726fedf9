// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/entry_texts.h"

namespace tav::scheme {

bool GroupIsEmpty(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    // Only blanks count as trailing blanks, as the check has always done.
    return joined.find_last_not_of(' ') == std::string::npos;
}

std::string GroupText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace tav::scheme
