// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/entry/entry_keys.h"

#include <array>

namespace tav {
namespace {

using Texts = std::array<std::string_view, kEntryKeyCount>;

// The tags: blanks around the operators and after the names.
constexpr Texts kTexts = [] {
    namespace k = entry_key;
    // Slots start as empty views, so a number without an assignment below yields no text. The
    // table is computed at compile time, where an index beyond the array is an error.
    Texts t{};
    t[k::Zero] = "0";
    t[k::One] = "1";
    t[k::Two] = "2";
    t[k::Three] = "3";
    t[k::Four] = "4";
    t[k::Five] = "5";
    t[k::Six] = "6";
    t[k::Seven] = "7";
    t[k::Eight] = "8";
    t[k::Nine] = "9";
    t[k::Point] = ".";
    // A blank in front only, so the digits follow directly: 2, this key and 5 give "2 E5".
    t[k::Exponent] = " E";
    t[k::Plus] = " + ";
    t[k::Minus] = " - ";
    t[k::Times] = " * ";
    t[k::Divide] = " / ";
    t[k::Power] = "^";
    t[k::Factorial] = "!";
    t[k::Open] = "(";
    t[k::Close] = ")";
    // One byte and not UTF-8, as is the root sign below; convert accordingly before showing it.
    t[k::Pi] = "\xE3";
    t[k::E] = "e";
    t[k::X] = "x";
    t[k::Root] = "\xFB ";
    t[k::RootOf] = "\xFB(";
    t[k::EPower] = "e^";
    t[k::Abs] = "abs ";
    t[k::Int] = "int ";
    t[k::Log] = "log ";
    t[k::Ln] = "ln ";
    return t;
}();

// Indexed by the digit's value, since key numbers do not follow digit order.
constexpr std::array<int, 10> kDigitKeys = {
    entry_key::Zero, entry_key::One, entry_key::Two,   entry_key::Three, entry_key::Four,
    entry_key::Five, entry_key::Six, entry_key::Seven, entry_key::Eight, entry_key::Nine,
};

constexpr std::array<std::string_view, 3> kTrigNames = {"sin", "cos", "tan"};

} // namespace

int DigitKey(int digit) {
    // -1 is also out of range for EntryKeyText, which then returns an empty text.
    if (digit < 0 || digit > 9) return -1;
    return kDigitKeys[static_cast<std::size_t>(digit)];
}

std::string_view EntryKeyText(int index) {
    if (index < 0 || index >= kEntryKeyCount) return {};
    return kTexts[static_cast<std::size_t>(index)];
}

std::string TrigText(int index, bool arc, bool hyp) {
    // An index outside the three names gives an empty string, without the trailing blank.
    if (index < 0 || index > 2) return {};
    std::string name;
    // Prefix and suffix combine: index 0 with both flags gives "arcsinh ".
    if (arc) name += "arc";
    name += kTrigNames[static_cast<std::size_t>(index)];
    if (hyp) name += "h";
    name += ' ';
    return name;
}

} // namespace tav
