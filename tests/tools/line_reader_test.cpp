// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The line reader with a small limit: lines up to the limit whole, longer
// ones reported and skipped, the line ends LF and CR LF, the last line
// without an end.
#include "tools/line_reader.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tav {
namespace {

constexpr std::size_t kLimit = 8;

// What the reader gives for input: each line, or "<too long>".
std::vector<std::string> ReadAll(const std::string& input) {
    std::istringstream in(input);
    LineReader reader(in, kLimit);
    std::vector<std::string> got;
    for (;;) {
        const LineReader::Got g = reader.Next();
        if (g == LineReader::Got::End) break;
        got.push_back(g == LineReader::Got::TooLong ? "<too long>" : std::string(reader.line()));
    }
    return got;
}

struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
};
void PrintTo(const ReaderCase& row, std::ostream* os) {
    *os << row.name;
}

class ReaderLines : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderLines, GivesEachLineOrSaysItIsTooLong) {
    EXPECT_EQ(ReadAll(GetParam().input), GetParam().lines);
}

const ReaderCase kCases[] = {
    {"nothing", "", {}},
    {"empty_lines", "\n\n", {"", ""}},
    {"crlf_and_lf", "1+2\r\n3\n", {"1+2", "3"}},
    {"last_line_without_end", "1\n2", {"1", "2"}},
    {"only_the_last_cr_goes", "1\r\r\n", {"1\r"}},
    {"at_the_limit", "12345678\n", {"12345678"}},
    {"at_the_limit_with_cr", "12345678\r\n", {"12345678"}},
    {"at_the_limit_at_the_end", "12345678", {"12345678"}},
    {"one_over", "123456789\nnext\n", {"<too long>", "next"}},
    {"one_over_with_cr", "123456789\r\nnext\n", {"<too long>", "next"}},
    {"one_over_at_the_end", "123456789", {"<too long>"}},
    {"cr_over_the_limit", "12345678\r9\nnext\n", {"<too long>", "next"}},
    {"far_over", std::string(1000, '7') + "\n\nnext", {"<too long>", "", "next"}},
    {"two_long_lines",
     std::string(20, '1') + "\n" + std::string(9, '2') + "\n2\n",
     {"<too long>", "<too long>", "2"}},
    {"bytes_not_characters", "\u221A\u221A\u221A\n", {"<too long>"}},
    {"nul_bytes_kept", std::string("1\0002\n", 4), {std::string("1\0002", 3)}},
};

INSTANTIATE_TEST_SUITE_P(Table, ReaderLines, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ReaderLimit, TheDefaultIsAMebibyte) {
    std::istringstream in(std::string(kMaxLineBytes, '1') + "\n" +
                          std::string(kMaxLineBytes + 1, '1'));
    LineReader reader(in);
    EXPECT_EQ(reader.Next(), LineReader::Got::Line);
    EXPECT_EQ(reader.line().size(), kMaxLineBytes);
    EXPECT_EQ(reader.Next(), LineReader::Got::TooLong);
    EXPECT_EQ(reader.Next(), LineReader::Got::End);
}

} // namespace
} // namespace tav
