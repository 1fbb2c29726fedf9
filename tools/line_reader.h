// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines of an input stream, each at most a fixed number of bytes long, read
// in memory that does not grow with the input: a longer line is reported as
// soon as it passes the limit and its rest is skipped unread.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tav {

// Far above any real expression (the calculator's box holds a few thousand
// characters), and low enough that a line of any length costs little memory.
inline constexpr std::size_t kMaxLineBytes = 1024 * 1024;

class LineReader {
public:
    enum class Got {
        Line,    // line() holds the next line, without its LF or CR LF
        TooLong, // the next line is longer than the limit; the next call skips its rest
        End,     // no line is left, or the stream failed (its state says which)
    };

    explicit LineReader(std::istream& in, std::size_t limit = kMaxLineBytes);

    Got Next();
    std::string_view line() const { return line_; }
    std::size_t limit() const { return limit_; }

private:
    std::istream& in_;
    std::size_t limit_;
    // Room for the limit, a CR and the terminating zero that getline stores.
    std::string buffer_;
    std::string_view line_;
    bool restToSkip_ = false;
};

} // namespace tav
