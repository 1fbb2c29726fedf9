// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/line_reader.h"

#include <istream>
#include <limits>

namespace tav {

LineReader::LineReader(std::istream& in, std::size_t limit)
    : in_(in), limit_(limit), buffer_(limit + 2, '\0') {}

LineReader::Got LineReader::Next() {
    line_ = {};
    if (restToSkip_) {
        restToSkip_ = false;
        in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        if (!in_) return Got::End;
    }
    // getline stores at most limit + 1 bytes (a line of the limit with its
    // CR) and takes the LF that follows them; at the limit + 1 bytes without
    // an LF it stops with the failbit.
    in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    const auto taken = static_cast<std::size_t>(in_.gcount());
    if (taken == 0 && in_.fail()) return Got::End; // nothing left, or a failed read
    if (in_.fail() && !in_.eof()) {
        if (in_.bad()) return Got::End;
        in_.clear();
        restToSkip_ = true;
        return Got::TooLong;
    }
    // An LF taken counts in gcount but is not stored.
    std::size_t length = in_.eof() ? taken : taken - 1;
    if (length > 0 && buffer_[length - 1] == '\r') --length;
    if (length > limit_) return Got::TooLong;
    line_ = std::string_view(buffer_.data(), length);
    return Got::Line;
}

} // namespace tav
