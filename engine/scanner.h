// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The scan cursor over the space-free expression text, with one character of
// push-back, and the position map back to the text as entered.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace tav {

class Scanner {
public:
    // Returns the text without any blank (0x20), in one pass, and keeps the
    // entered text for the position map. The result stays valid until the
    // next call; the entered text must outlive the use of PosMap.
    std::string_view RemoveSpaces(std::string_view text) {
        entered_ = text;
        // Most texts typed with the keys hold blanks around operators, but a
        // text without any needs no copy.
        identity_ = text.empty() || std::memchr(text.data(), ' ', text.size()) == nullptr;
        return identity_ ? text : WithoutBlanks(text);
    }

    // Makes text the expression to scan and resets the cursor.
    void StartScan(std::string_view text) {
        ExprText = text;
        next_ = text.data();
        end_ = text.data() + text.size();
    }

    // The 1-based index of the next character; 0 for an empty text.
    int ScanPos() const { return ExprText.empty() ? 0 : NextIndex() + 1; }
    // True when no character is left to read.
    bool ScanEnd() const { return next_ >= end_; }

    // Reads the next character into c; at the end c keeps what it held.
    void GetChar(char& c) {
        if (next_ < end_) c = *next_++;
    }

    // Steps back one character; never before the first one.
    void UngetChar() {
        if (next_ > ExprText.data()) --next_;
    }

    // The next character without reading it (a read and a step back); only
    // when ScanEnd() is false.
    char Peek() const { return *next_; }
    // Reads the character that Peek() showed.
    void Skip() { ++next_; }
    // Reads the next character if it is c.
    bool SkipIf(char c) {
        if (next_ >= end_ || *next_ != c) return false;
        ++next_;
        return true;
    }
    // Whether the next character is "^" or "!", the postfixes of a factor.
    bool NextIsPostfix() const { return next_ < end_ && (*next_ == '^' || *next_ == '!'); }

    static constexpr bool IsOperator(char c) {
        return c == '-' || c == '+' || c == '*' || c == '/' || c == '^' || c == '!';
    }
    static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // The characters that end a name: "(", ")", ".", the digits and the
    // operators.
    static bool EndsName(char c);

    // Reads the one-character name c if it is next.
    bool SkipName(char c) {
        if (next_ >= end_ || *next_ != c || (next_ + 1 < end_ && !EndsName(next_[1]))) return false;
        ++next_;
        return true;
    }

    // Entry i of the position map (0 <= i <= scanned length + 1): the entered
    // 1-based place of character i of the scanned text; just past its end the
    // entered length + 1; 0 for 0. Only an error needs it, so it is found
    // when asked for instead of being filled for every evaluation.
    int PosMap(int i) const { return identity_ ? i : EnteredPlace(i); }

    // The 0-based index of the next character, for the number reader, which
    // scans its digits in place.
    int NextIndex() const { return static_cast<int>(next_ - ExprText.data()); }
    void SetNextIndex(int index) { next_ = ExprText.data() + index; }

    std::string_view ExprText;

private:
    std::string_view WithoutBlanks(std::string_view text);
    int EnteredPlace(int i) const;

    const char* next_ = nullptr; // the next character in ExprText
    const char* end_ = nullptr;  // just past ExprText
    bool identity_ = true;       // no blank was removed: entry i is i
    std::string_view entered_;
    std::string stripped_;
};

// The table behind Scanner::EndsName.
inline constexpr std::array<bool, 256> kEndsName = [] {
    std::array<bool, 256> ends{};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const char c = static_cast<char>(i);
        ends[i] = c == '(' || c == ')' || c == '.' || Scanner::IsDigit(c) || Scanner::IsOperator(c);
    }
    return ends;
}();

inline bool Scanner::EndsName(char c) {
    return kEndsName[static_cast<unsigned char>(c)];
}

} // namespace tav
