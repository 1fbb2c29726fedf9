// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The byte layout of the scheme's files, written out again from the format
// rules, so that the tests build the expected bytes without the code under test.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace tav::rules {

inline constexpr unsigned char kScramble = 0x9A;
inline constexpr std::string_view kCrLf = "\r\n";

inline std::string Scr(std::string_view clear) {
    std::string out;
    for (char c : clear)
        out.push_back(static_cast<char>((kScramble - static_cast<unsigned char>(c)) & 0xFF));
    return out;
}

// Padded with blanks or cut.
inline std::string Fit(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, std::min(text.size(), width)));
    while (out.size() < width)
        out.push_back(' ');
    return out;
}

struct Person {
    std::string name, addr, pay; // clear texts as the entry window passes them on
};

inline Person Nobody() {
    return {"<< Nobody >>", "<< No Address >>", "<<NO PAYMENT>>"};
}

// A distinct person for position n, with the entry window's line shapes.
inline Person PersonNo(int n) {
    const std::string k = std::to_string(n);
    return {"First" + k + "\r\nLast" + k + "\r\n", "Street " + k + "\r\n\r\nTown " + k + "\r\n",
            "Cheque " + k + "\r\nBank\r\n\r\n"};
}

// 60 + 100 + 50 stored bytes.
inline std::string Record(const Person& p) {
    return Scr(Fit(p.name, 60)) + Scr(Fit(p.addr, 100)) + Scr(Fit(p.pay, 50));
}

// Four stored lines, 66 + 105 + 55 + 1 bytes, each with a clear CR LF.
inline std::string Group(const Person& p) {
    return Scr("Name: " + Fit(p.name, 60)) + std::string(kCrLf) + Scr("Adr: " + Fit(p.addr, 100)) +
           std::string(kCrLf) + Scr("Pay: " + Fit(p.pay, 50)) + std::string(kCrLf) + Scr("-") +
           std::string(kCrLf);
}

inline std::string Marker() {
    return Scr("===NEW FILE===") + std::string(kCrLf);
}

// The list file of persons first..last at #1, #2, ...
inline std::string ListOf(int first, int last) {
    std::string out;
    for (int n = first; n <= last; ++n)
        out += Record(PersonNo(n));
    return out;
}

// `count` placeholder records in a row.
inline std::string Nobodies(int count) {
    std::string out;
    for (int n = 0; n < count; ++n)
        out += Record(Nobody());
    return out;
}

inline std::string NobodyList() {
    return Nobodies(10);
}

// Kept-file bytes of a given length, groups of distinct persons cut where the
// length ends; what they hold does not matter to the tests that use them.
inline std::string KeptOfLength(std::size_t length) {
    std::string bytes;
    while (bytes.size() < length)
        bytes += Group(PersonNo(static_cast<int>(bytes.size() % 97)));
    bytes.resize(length);
    return bytes;
}

} // namespace tav::rules
