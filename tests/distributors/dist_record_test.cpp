// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/dist_record.h"
#include "distributors/stored_text.h"
#include "tests/distributors/format_rules.h"
#include "text/windows1252.h"

#include <gtest/gtest.h>
#include <set>

namespace tav {
namespace {

std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(ScrambleText, IsItsOwnInverseOverAllBytes) {
    const std::string all = AllBytes();
    const std::string scrambled = ScrambleText(all);
    ASSERT_EQ(scrambled.size(), 256u);
    EXPECT_EQ(scrambled, rules::Scr(all));
    EXPECT_EQ(ScrambleText(scrambled), all);
    EXPECT_EQ(ScrambleText(""), "");
    // Every byte maps onto a byte, and onto a different one each: nothing is
    // lost in the stored form.
    std::set<unsigned char> images;
    for (const char c : scrambled)
        images.insert(static_cast<unsigned char>(c));
    EXPECT_EQ(images.size(), 256u);
}

TEST(ScrambleText, StoresKnownBytes) {
    EXPECT_EQ(static_cast<int>(ScrambleConstant), 0x9A);
    EXPECT_EQ(ScrambleText(" "), "z");           // 0x9A - 0x20 = 0x7A: padding reads "zzz"
    EXPECT_EQ(ScrambleText("A"), "Y");           // 0x9A - 0x41 = 0x59
    EXPECT_EQ(ScrambleText("\r\n"), "\x8D\x90"); // the field's own line ends
    EXPECT_EQ(ScrambleText("\xFF"), "\x9B");     // wraps: 0x9A - 0xFF + 0x100
}

// A stored line of the kept file must not hold a CR LF of its own, or reading
// it would split a line: no character a field can hold may scramble to CR or LF.
TEST(ScrambleText, NoStorableCharacterBecomesALineEnd) {
    for (char32_t u = 0; u < 0x3000; ++u) {
        if (!IsStorableChar(u)) continue;
        const auto stored = static_cast<unsigned char>(
            ScrambleText(std::string(1, static_cast<char>(Windows1252Byte(u))))[0]);
        EXPECT_NE(stored, '\r') << std::hex << static_cast<unsigned>(u);
        EXPECT_NE(stored, '\n') << std::hex << static_cast<unsigned>(u);
    }
    // The line ends the entry adds stay apart from them as well.
    EXPECT_EQ(ScrambleText("\r\n").find_first_of("\r\n"), std::string::npos);
}

struct FieldCase {
    const char* name;
    std::string text;
    std::size_t width;
    std::string field;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

class MakeFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(MakeFieldTest, PadsOrCuts) {
    EXPECT_EQ(MakeField(GetParam().text, GetParam().width), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MakeFieldTest,
    testing::Values(FieldCase{"Empty", "", 5, "     "}, FieldCase{"Shorter", "ab", 5, "ab   "},
                    FieldCase{"Exact", "abcde", 5, "abcde"},
                    FieldCase{"LongerIsCut", "abcdef", 5, "abcde"},
                    FieldCase{"CutInsideALineEnd", "abcd\r\n", 5, "abcd\r"},
                    FieldCase{"LineEndsKept", "a\r\nb\r\n", 8, "a\r\nb\r\n  "}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DistRecord, FieldsAreScrambledAtTheirWidths) {
    const rules::Person p = rules::PersonNo(7);
    const DistRecord record = MakeRecord(p.name, p.addr, p.pay);
    EXPECT_EQ(record.NameField.size(), 60u);
    EXPECT_EQ(record.AddrField.size(), 100u);
    EXPECT_EQ(record.PayField.size(), 50u);
    const std::string bytes = RecordBytes(record);
    ASSERT_EQ(bytes.size(), 210u);
    EXPECT_EQ(bytes, rules::Record(p));
    EXPECT_EQ(bytes.substr(60, 100), rules::Scr(rules::Fit(p.addr, 100))); // offset 60
    EXPECT_EQ(bytes.substr(160), rules::Scr(rules::Fit(p.pay, 50)));       // offset 160
    EXPECT_EQ(RecordFromBytes(bytes), record);
    EXPECT_EQ(ScrambleText(record.NameField), rules::Fit(p.name, 60)); // padding stays
}

TEST(DistRecord, LongestEntryTextsFitAndLongerOnesAreCut) {
    // The entry window's longest texts: 2 x 23 + 4, 3 x 24 + 6, 3 x 13 + 6.
    const std::string name = std::string(23, 'n') + "\r\n" + std::string(23, 'n') + "\r\n";
    const std::string addr = std::string(78, 'a');
    const std::string pay = std::string(45, 'p');
    const DistRecord fits = MakeRecord(name, addr, pay);
    EXPECT_EQ(ScrambleText(fits.NameField).substr(0, 50), name);
    const DistRecord cut =
        MakeRecord(std::string(61, 'x'), std::string(101, 'y'), std::string(51, 'z'));
    EXPECT_EQ(RecordBytes(cut),
              rules::Scr(std::string(60, 'x') + std::string(100, 'y') + std::string(50, 'z')));
}

TEST(DistRecord, PlaceholderIsTheNobodyRecord) {
    EXPECT_EQ(RecordBytes(PlaceholderRecord()), rules::Record(rules::Nobody()));
    EXPECT_EQ(ScrambleText(PlaceholderRecord().NameField), "<< Nobody >>" + std::string(48, ' '));
}

} // namespace
} // namespace tav
