// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/copy_number.h"
#include "tests/distributors/fixture_files.h"
#include "tests/distributors/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tav {
namespace {

// Checks how a copy number is put together from a clock time and a random part, written to
// TAVCALC.NMR and read back. Fixed clock and random sources make the expected text exact, while
// one test samples the system's own. The file tests each work in a fresh temporary folder and
// compare raw bytes, failure reasons and the names left behind. Written text starts with a blank
// and ends in CR LF; reading drops both, so the two forms differ.
struct NumberCase {
    const char* name;
    ClockTime time;
    int random;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NumberCase; without it a failure would show the struct's raw bytes.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.name;
}

class CopyNumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(CopyNumberTextTest, JoinsTheSevenNumbers) {
    EXPECT_EQ(CopyNumberText(GetParam().time, GetParam().random), GetParam().text);
}

// A nonzero number gets a dash before it, a zero is joined on bare: second 5 and random part 0 end
// in "-50", and day 9 at midnight gives "-9000" before "-1".
INSTANTIATE_TEST_SUITE_P(
    Forms, CopyNumberTextTest,
    testing::Values(NumberCase{"Example", {2026, 12, 20, 3, 4, 5}, 37, " 2026-12-20-3-4-5-37"},
                    NumberCase{
                        "LargestParts", {2026, 12, 31, 23, 59, 59}, 99, " 2026-12-31-23-59-59-99"},
                    NumberCase{"RandomZero", {2026, 1, 2, 3, 4, 5}, 0, " 2026-1-2-3-4-50"},
                    NumberCase{"Midnight", {2027, 3, 9, 0, 0, 0}, 1, " 2027-3-9000-1"}),
    [](const auto& row) { return std::string(row.param.name); });

// Both lambdas capture by value, so the seam stays valid after the arguments are gone and gives
// the same answer on each call.
CopyNumberSeam FixedSeam(ClockTime time, int random) {
    return {[time] { return time; }, [random] { return random; }};
}

TEST(MakeCopyNumber, UsesTheClockAndTheRandomPart) {
    EXPECT_EQ(MakeCopyNumber(FixedSeam({2026, 12, 20, 3, 4, 5}, 37)), " 2026-12-20-3-4-5-37");
}

TEST(MakeCopyNumber, TheSystemSeamGivesALocalTimeAndAPercent) {
    const CopyNumberSeam seam = SystemCopyNumberSeam();
    const ClockTime now = seam.now();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12) << now.month;
    EXPECT_TRUE(now.day >= 1 && now.day <= 31) << now.day;
    EXPECT_TRUE(now.hour >= 0 && now.hour <= 23) << now.hour;
    EXPECT_TRUE(now.minute >= 0 && now.minute <= 59) << now.minute;
    // 60 is allowed because a C library's local time can report a leap second.
    EXPECT_TRUE(now.second >= 0 && now.second <= 60) << now.second;
    for (int i = 0; i < 200; ++i) {
        const int part = seam.randomPart();
        ASSERT_TRUE(part >= 0 && part <= 99) << part;
    }
    // Time and random part vary here, so only the leading blank can be compared.
    EXPECT_EQ(MakeCopyNumber().substr(0, 1), " ");
}

TEST(WriteCopyNumber, WritesTheLineInClear) {
    TempFolder dir;
    const Outcome outcome = WriteCopyNumber(dir.Folder(), FixedSeam({2026, 12, 20, 3, 4, 5}, 37));
    ASSERT_TRUE(outcome.done) << outcome.reason;
    EXPECT_EQ(dir.State("TAVCALC.NMR"), FixtureBytes("copy_number.nmr"));
    EXPECT_EQ(dir.State("TAVCALC.NMR"), " 2026-12-20-3-4-5-37\r\n");
    // The exact list of names also shows that no temporary file stays behind.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"TAVCALC.NMR"});
}

TEST(WriteCopyNumber, ReplacesThePreviousNumber) {
    TempFolder dir;
    // The old first line is as long as the new one, 17 characters, so a write that did not shorten
    // the file would leave the second line in place.
    dir.Write("TAVCALC.NMR", " 1999-1-1-1-1-1-1\r\nand a longer second line\r\n");
    ASSERT_TRUE(WriteCopyNumber(" 2026-2-3-4-5-6-7", dir.Folder()).done);
    EXPECT_EQ(dir.State("TAVCALC.NMR"), " 2026-2-3-4-5-6-7\r\n");
}

TEST(WriteCopyNumber, AFolderInTheWayFails) {
    TempFolder dir;
    dir.MakeFolder("TAVCALC.NMR");
    const Outcome outcome = WriteCopyNumber(" 2026-2-3-4-5-6-7", dir.Folder());
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.reason, "Is a directory");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"TAVCALC.NMR"});
}

TEST(WriteCopyNumber, AReadOnlyFileIsLeftAlone) {
    if (RunningAsRoot()) GTEST_SKIP() << "root writes a read-only file";
    TempFolder dir;
    dir.Write("TAVCALC.NMR", " 1999-1-1-1-1-1-1\r\n");
    // Only the file loses its write permission, not the folder, so the refusal must come from the
    // file's own mode.
    ASSERT_EQ(chmod(dir.PathOf("TAVCALC.NMR").c_str(), 0444), 0);
    const Outcome outcome = WriteCopyNumber(" 2026-2-3-4-5-6-7", dir.Folder());
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.reason, "Permission denied");
    EXPECT_EQ(dir.State("TAVCALC.NMR"), " 1999-1-1-1-1-1-1\r\n");
}

struct ItemCase {
    const char* name;
    std::string file;
    std::string item;
};

void PrintTo(const ItemCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadCopyNumberTest : public testing::TestWithParam<ItemCase> {};

TEST_P(ReadCopyNumberTest, ReadsTheFirstItem) {
    TempFolder dir;
    dir.Write("TAVCALC.NMR", GetParam().file);
    const CopyNumberRead read = ReadCopyNumber(dir.Folder());
    // An empty file or empty first line counts as a successful read with empty text, unlike a
    // missing file.
    ASSERT_TRUE(read.done) << read.reason;
    EXPECT_EQ(read.text, GetParam().item);
}

// Leading blanks are skipped, then the item runs to the first comma, CR, LF or end of file. Blanks
// after its start are kept, so " 12 3 " gives "12 3 ". A blank first line ends the search: the
// number on the second is not used.
INSTANTIATE_TEST_SUITE_P(
    Items, ReadCopyNumberTest,
    testing::Values(ItemCase{"AsWritten", " 2026-12-20-3-4-5-37\r\n", "2026-12-20-3-4-5-37"},
                    ItemCase{"SeveralBlanks", "   12-3\r\n", "12-3"},
                    ItemCase{"NoLineEnd", " 12-3", "12-3"},
                    ItemCase{"LineFeedOnly", " 12-3\nsecond", "12-3"},
                    ItemCase{"UpToAComma", " 12-3,4\r\n", "12-3"},
                    ItemCase{"OnlyTheFirstLine", "\r\n 12-3\r\n", ""}, ItemCase{"Empty", "", ""},
                    ItemCase{"InnerBlanksStay", " 12 3 \r\n", "12 3 "},
                    ItemCase{"LongLine", " " + std::string(1000, '7') + "\r\nx",
                             std::string(1000, '7')}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadCopyNumber, AMissingFileFailsWithThePlatformsWords) {
    TempFolder dir;
    const CopyNumberRead read = ReadCopyNumber(dir.Folder());
    EXPECT_FALSE(read.done);
    EXPECT_EQ(read.reason, "No such file or directory");
    // Reading must not create the file it failed to find.
    EXPECT_TRUE(dir.Names().empty());
}

TEST(ReadCopyNumber, AFolderInTheWayFails) {
    TempFolder dir;
    dir.MakeFolder("TAVCALC.NMR");
    const CopyNumberRead read = ReadCopyNumber(dir.Folder());
    EXPECT_FALSE(read.done);
    EXPECT_EQ(read.reason, "Is a directory");
}

TEST(ReadCopyNumber, ReadsWhatWriteCopyNumberWrote) {
    TempFolder dir;
    ASSERT_TRUE(WriteCopyNumber(dir.Folder(), FixedSeam({2026, 7, 8, 9, 10, 11}, 0)).done);
    // The leading blank is gone, and second 11 followed by random part 0 reads "110".
    EXPECT_EQ(ReadCopyNumber(dir.Folder()).text, "2026-7-8-9-10-110");
}

} // namespace
} // namespace tav
