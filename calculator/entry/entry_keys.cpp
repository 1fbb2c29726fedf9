// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/entry/entry_keys.h"

#include <array>

namespace tav {
namespace {

constexpr std::array<std::string_view, kEntryKeyCount> kTexts = {
    "0",     "1", "2", "\xE3", "\xFB ", "3",   "4",    "5",   ".",    "9",
    "8",     "7", "6", " + ",  " E",    " / ", " * ",  " - ", "abs ", "e^",
    "\xFB(", "(", ")", "!",    "^",     "e",   "log ", "ln ", "x",    "int ",
};

constexpr std::array<std::string_view, 3> kTrigNames = {"sin", "cos", "tan"};

} // namespace

std::string_view EntryKeyText(int index) {
    if (index < 0 || index >= kEntryKeyCount) return {};
    return kTexts[static_cast<std::size_t>(index)];
}

std::string TrigText(int index, bool arc, bool hyp) {
    if (index < 0 || index > 2) return {};
    std::string name;
    if (arc) name += "arc";
    name += kTrigNames[static_cast<std::size_t>(index)];
    if (hyp) name += "h";
    name += ' ';
    return name;
}

} // namespace tav
