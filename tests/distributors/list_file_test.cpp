// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/list_file.h"
#include "tests/distributors/fixture_files.h"
#include "tests/distributors/format_rules.h"
#include "tests/distributors/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav {
namespace {

using rules::Fit;

// The entry at a position of the list, counted from 1.
const DistEntry& At(const LoadResult& result, int position) {
    // There is no range check: the position must lie within the list, and 0 would wrap to a huge
    // index. The reference points into the result, which has to outlive it.
    return result.entries[static_cast<std::size_t>(position - 1)];
}

// Compares the fields at their full stored widths, 60 + 100 + 50 = 210 bytes a record, so lost
// padding fails too. The position in the message tells which turn of a caller's loop went wrong.
void ExpectEntry(const DistEntry& entry, const rules::Person& p, int position) {
    EXPECT_EQ(entry.name, Fit(p.name, 60)) << "#" << position;
    EXPECT_EQ(entry.address, Fit(p.addr, 100)) << "#" << position;
    EXPECT_EQ(entry.payment, Fit(p.pay, 50)) << "#" << position;
}

TEST(ReadDistributorList, ReadsTheTenPositionsWithTheirPadding) {
    TempFolder dir;
    dir.Write("TAVCALC.DDF", rules::ListOf(1, 10));
    const LoadResult result = ReadDistributorList(dir.Folder());
    ASSERT_TRUE(result.done) << result.reason;
    for (int n = 1; n <= 10; ++n)
        ExpectEntry(At(result, n), rules::PersonNo(n), n);
    // A two-line name keeps its line ends and its padding blanks.
    EXPECT_EQ(result.entries[0].name, "First1\r\nLast1\r\n" + std::string(45, ' '));
}

// Unlike the kept file, a missing list is no failure: the reading is done and all ten positions
// hold the placeholder.
TEST(ReadDistributorList, AMissingFileShowsPlaceholdersAndIsNotCreated) {
    TempFolder dir;
    const LoadResult result = ReadDistributorList(dir.Folder());
    ASSERT_TRUE(result.done) << result.reason;
    for (int n = 1; n <= 10; ++n)
        ExpectEntry(At(result, n), rules::Nobody(), n);
    EXPECT_TRUE(dir.Names().empty());
}

// One file length and what it should show: whole is length / 210 rounded down, but at most 10. For
// example 2099 gives 9, with 209 bytes left over that do not make a record, and 2310 gives 10
// although 11 records fit.
struct ShortCase {
    const char* name;
    std::size_t length; // bytes of the file
    int whole;          // positions that hold a whole record
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ShortCase& c, std::ostream* out) {
    *out << c.name;
}

class ShortListTest : public testing::TestWithParam<ShortCase> {};

// Missing or incomplete records read as placeholders; bytes beyond the tenth
// record are never read.
TEST_P(ShortListTest, ShowsPlaceholdersAtMissingPositions) {
    TempFolder dir;
    // Eleven records are 2310 bytes, the longest length among the cases, so the resize below only
    // ever cuts and never appends zero bytes.
    std::string bytes = rules::ListOf(1, 11);
    bytes.resize(GetParam().length);
    dir.Write("TAVCALC.DDF", bytes);
    const LoadResult result = ReadDistributorList(dir.Folder());
    ASSERT_TRUE(result.done) << result.reason;
    for (int n = 1; n <= 10; ++n) {
        // A record cut anywhere is replaced as a whole; none of its surviving fields may show
        // through.
        ExpectEntry(At(result, n), n <= GetParam().whole ? rules::PersonNo(n) : rules::Nobody(), n);
    }
    EXPECT_EQ(dir.State("TAVCALC.DDF"), bytes); // reading changes nothing
}

// The lengths lie on and next to the record boundaries, where an error of one byte would show. The
// names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ShortListTest,
    testing::Values(ShortCase{"Empty", 0, 0}, ShortCase{"OneByteShort", 209, 0},
                    ShortCase{"OneRecord", 210, 1}, ShortCase{"OneRecordAndAByte", 211, 1},
                    ShortCase{"LastRecordCut", 2099, 9}, ShortCase{"Complete", 2100, 10},
                    ShortCase{"AnEleventhRecord", 2310, 10}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadDistributorList, AFolderInTheWayFails) {
    TempFolder dir;
    dir.MakeFolder("TAVCALC.DDF");
    const LoadResult result = ReadDistributorList(dir.Folder());
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.reason, "Is a directory");
}

TEST(ReadDistributorList, AnUnreadableFileFails) {
    // Root passes over the permission bits, so the reading would succeed.
    if (RunningAsRoot()) GTEST_SKIP() << "root reads a file without read permission";
    TempFolder dir;
    dir.Write("TAVCALC.DDF", rules::ListOf(1, 10));
    // Write permission alone: the file exists but cannot be opened for reading, which must not
    // pass for a missing file and show placeholders.
    ASSERT_EQ(chmod(dir.PathOf("TAVCALC.DDF").c_str(), 0200), 0);
    const LoadResult result = ReadDistributorList(dir.Folder());
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.reason, "Permission denied");
}

TEST(ReadDistributorList, AReadOnlyFileIsShown) {
    TempFolder dir;
    dir.Write("TAVCALC.DDF", rules::ListOf(1, 10));
    // Reading must get by without write permission on the file.
    ASSERT_EQ(chmod(dir.PathOf("TAVCALC.DDF").c_str(), 0444), 0);
    const LoadResult result = ReadDistributorList(dir.Folder());
    ASSERT_TRUE(result.done) << result.reason;
    ExpectEntry(result.entries[9], rules::PersonNo(10), 10);
}

TEST(ResetList, WritesTheNobodyListByteForByte) {
    TempFolder dir;
    dir.Write("TAVCALC.DDF", rules::ListOf(1, 10));
    // The other two files get contents of their own, so that a change to either would be noticed
    // below.
    dir.Write("TAVCALC.KDF", rules::Group(rules::PersonNo(0)));
    dir.Write("TAVCALC.NMR", " 2026-1-2-3-4-5-6\r\n");
    const Outcome outcome = ResetList(dir.Folder());
    ASSERT_TRUE(outcome.done) << outcome.reason;
    // The result is held against both a stored fixture and the list built by the test's rules, so
    // the two also have to agree with each other.
    EXPECT_EQ(dir.State("TAVCALC.DDF"), FixtureBytes("nobody.ddf"));
    EXPECT_EQ(dir.State("TAVCALC.DDF"), rules::NobodyList());
    // The other two files are not touched, and no temporary file is left.
    EXPECT_EQ(dir.State("TAVCALC.KDF"), rules::Group(rules::PersonNo(0)));
    EXPECT_EQ(dir.State("TAVCALC.NMR"), " 2026-1-2-3-4-5-6\r\n");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"TAVCALC.DDF", "TAVCALC.KDF", "TAVCALC.NMR"}));

    // Reading the reset list back ties the writer to the reader: the stored placeholders must look
    // the same as those shown for a missing file.
    const LoadResult shown = ReadDistributorList(dir.Folder());
    ASSERT_TRUE(shown.done);
    for (int n = 1; n <= 10; ++n)
        ExpectEntry(At(shown, n), rules::Nobody(), n);
}

TEST(ResetList, CreatesAMissingFile) {
    TempFolder dir;
    ASSERT_TRUE(ResetList(dir.Folder()).done);
    EXPECT_EQ(dir.State("TAVCALC.DDF"), rules::NobodyList());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"TAVCALC.DDF"});
}

TEST(ResetList, CompletesAShortFileAndKeepsBytesBeyondTheTenth) {
    TempFolder dir;
    // Three records are 630 bytes; cut to 500 they leave two whole ones (420 bytes) and 80 bytes
    // of the third. The reset must bring the file up to the full 2100.
    dir.Write("TAVCALC.DDF", rules::ListOf(1, 3).substr(0, 500));
    ASSERT_TRUE(ResetList(dir.Folder()).done);
    EXPECT_EQ(dir.State("TAVCALC.DDF"), rules::NobodyList());

    // The 6 extra bytes start at 2100, right behind the tenth record, and must survive at the same
    // place.
    dir.Write("TAVCALC.DDF", rules::ListOf(1, 10) + "beyond");
    ASSERT_TRUE(ResetList(dir.Folder()).done);
    EXPECT_EQ(dir.State("TAVCALC.DDF"), rules::NobodyList() + "beyond");
}

TEST(ResetList, AFolderInTheWayFailsAndStays) {
    TempFolder dir;
    dir.MakeFolder("TAVCALC.DDF");
    const Outcome outcome = ResetList(dir.Folder());
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.reason, "Is a directory");
    // The folder must not be replaced by a file, nor a temporary file stay beside it.
    EXPECT_EQ(dir.State("TAVCALC.DDF"), TempFolder::AFolder);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"TAVCALC.DDF"});
}

TEST(ResetList, AReadOnlyFileIsLeftAlone) {
    if (RunningAsRoot()) GTEST_SKIP() << "root writes a read-only file";
    TempFolder dir;
    dir.Write("TAVCALC.DDF", rules::ListOf(1, 10));
    // The folder stays writable, and on POSIX replacing a file by a rename asks only for the
    // folder's permission. The refusal therefore has to come from the file's own mode.
    ASSERT_EQ(chmod(dir.PathOf("TAVCALC.DDF").c_str(), 0444), 0);
    const Outcome outcome = ResetList(dir.Folder());
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.reason, "Permission denied");
    EXPECT_EQ(dir.State("TAVCALC.DDF"), rules::ListOf(1, 10));
}

TEST(ResetList, AReadOnlyFolderFailsAndLeavesTheFile) {
    if (RunningAsRoot()) GTEST_SKIP() << "root creates files in a read-only folder";
    TempFolder dir;
    dir.Write("TAVCALC.DDF", rules::ListOf(1, 10));
    // The reverse case: the file may be written, but nothing can be created or renamed in its
    // folder. The list must then keep its old bytes rather than be half changed.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
    const Outcome outcome = ResetList(dir.Folder());
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.reason, "Permission denied");
    EXPECT_EQ(dir.State("TAVCALC.DDF"), rules::ListOf(1, 10));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"TAVCALC.DDF"});
}

// Without a folder the files are the bare names in the current directory.
TEST(DistFolder, DefaultsToTheCurrentDirectory) {
    TempFolder dir;
    char before[4096];
    // A null result means the path could not be had, and the test ends before it has moved
    // anywhere.
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(chdir(dir.Path().c_str()), 0);
    // The current directory belongs to the whole process, so both outcomes are only collected here
    // and checked after the way back. A failed check in between could otherwise leave later tests
    // running in the temporary folder.
    const Outcome outcome = ResetList();
    const LoadResult result = ReadDistributorList();
    ASSERT_EQ(chdir(before), 0);
    EXPECT_TRUE(outcome.done) << outcome.reason;
    EXPECT_TRUE(result.done) << result.reason;
    EXPECT_EQ(dir.State("TAVCALC.DDF"), rules::NobodyList());
}

} // namespace
} // namespace tav
