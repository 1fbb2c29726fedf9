// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/kept_file.h"
#include "tests/distributors/fixture_files.h"
#include "tests/distributors/format_rules.h"
#include "tests/distributors/support/faulty_file_system.h"
#include "tests/distributors/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

using rules::Fit;

// The four lines ReadKeptLines should give for one group: unscrambled, without CR LF, each field
// padded to its fixed width. The label adds to the width, so the lines hold 6 + 60 = 66, 5 + 100 =
// 105, 5 + 50 = 55 and 1 characters.
std::vector<std::string> GroupLines(const rules::Person& p) {
    return {"Name: " + Fit(p.name, 60), "Adr: " + Fit(p.addr, 100), "Pay: " + Fit(p.pay, 50), "-"};
}

TEST(KeptGroup, IsFourStoredLinesOf235Bytes) {
    const rules::Person p = rules::PersonNo(3);
    const std::string group = KeptGroup(MakeRecord(p.name, p.addr, p.pay));
    // With CR LF after each line this is 68 + 107 + 57 + 3 = 235.
    EXPECT_EQ(group.size(), 235u);
    EXPECT_EQ(group, rules::Group(p));
    // The line ends between the fields are stored as plain CR LF, unlike those inside a field. The
    // second line starts at 68, the third at 175 and the dash stands at 232.
    EXPECT_EQ(group.substr(66, 2), "\r\n"); // 66 + 2, 105 + 2, 55 + 2, 1 + 2
    EXPECT_EQ(group.substr(68 + 105, 2), "\r\n");
    EXPECT_EQ(group.substr(68 + 107 + 55, 2), "\r\n");
    EXPECT_EQ(group.substr(233), "\r\n");
    EXPECT_EQ(KeptMarkerLine(), rules::Marker());
    // 14 characters of marker text and CR LF.
    EXPECT_EQ(KeptMarkerLine().size(), 16u);
    EXPECT_EQ(KeptGroup(PlaceholderRecord()), FixtureBytes("nobody_logged.kdf"));
}

TEST(ReadKeptLines, AMissingFileFailsWithThePlatformsWords) {
    TempFolder dir;
    const KeptLines kept = ReadKeptLines(dir.Folder());
    EXPECT_FALSE(kept.done);
    EXPECT_EQ(kept.reason, "No such file or directory");
    EXPECT_TRUE(kept.lines.empty());
    // Reading must not create the file it failed to find.
    EXPECT_TRUE(dir.Names().empty());
}

TEST(ReadKeptLines, AnEmptyFileHasNoLines) {
    TempFolder dir;
    dir.Write("TAVCALC.KDF", "");
    const KeptLines kept = ReadKeptLines(dir.Folder());
    // An empty file is a success, unlike a missing one, and does not count as one empty line.
    EXPECT_TRUE(kept.done) << kept.reason;
    EXPECT_TRUE(kept.lines.empty());
}

TEST(ReadKeptLines, ARestartedFileShowsTheMarkerAndOneGroup) {
    TempFolder dir;
    dir.Write("TAVCALC.KDF", FixtureBytes("restarted_nobody.kdf"));
    const KeptLines kept = ReadKeptLines(dir.Folder());
    ASSERT_TRUE(kept.done) << kept.reason;
    std::vector<std::string> expected = {"===NEW FILE==="};
    for (const std::string& line : GroupLines(rules::Nobody()))
        expected.push_back(line);
    EXPECT_EQ(kept.lines, expected);
    // The placeholder name has 12 characters, so 48 blanks fill the field to 60.
    EXPECT_EQ(kept.lines[1], "Name: << Nobody >>" + std::string(48, ' '));
}

// The line ends inside a field are stored scrambled and come back inside their
// line; letters beyond ASCII (among them ò õ, whose pair a scramble constant
// of 0xFF would store as CR LF) do not split it.
TEST(ReadKeptLines, FieldLineEndsStayInsideTheirLine) {
    TempFolder dir;
    dir.Write("TAVCALC.KDF", FixtureBytes("restarted_accented.kdf"));
    const KeptLines kept = ReadKeptLines(dir.Folder());
    ASSERT_TRUE(kept.done) << kept.reason;
    // The marker and one group make 5 lines; a field split at its own line ends would give more.
    // The checks below index up to 4, so a wrong count has to end the test here.
    ASSERT_EQ(kept.lines.size(), 5u);
    EXPECT_EQ(kept.lines[1], "Name: " + Fit("Jos\xE9 Mu\xF1oz\r\n\xF2\xF5 Ltd\r\n", 60));
    EXPECT_EQ(kept.lines[2], "Adr: " + Fit("12 Rue d'\xC9t\xE9\r\n\r\nParis\r\n", 100));
    EXPECT_EQ(kept.lines[3], "Pay: " + Fit("Ch\xE8que \x80\r\n\r\n\r\n", 50));
    EXPECT_EQ(kept.lines[4], "-");
}

TEST(ReadKeptLines, GroupsComeOldestFirstAndALastLineNeedsNoLineEnd) {
    TempFolder dir;
    // The last piece is scrambled like any line but has no CR LF after it; it must still come back
    // as the ninth line.
    dir.Write("TAVCALC.KDF", rules::Group(rules::PersonNo(1)) + rules::Group(rules::PersonNo(2)) +
                                 rules::Scr("cut off"));
    const KeptLines kept = ReadKeptLines(dir.Folder());
    ASSERT_TRUE(kept.done) << kept.reason;
    std::vector<std::string> expected = GroupLines(rules::PersonNo(1));
    for (const std::string& line : GroupLines(rules::PersonNo(2)))
        expected.push_back(line);
    expected.push_back("cut off");
    EXPECT_EQ(kept.lines, expected);
}

TEST(ReadKeptLines, AFailurePartWayKeepsTheLinesReadSoFar) {
    TempFolder dir;
    std::string bytes;
    for (int n = 1; n <= 400; ++n)
        bytes += rules::Group(rules::PersonNo(n)); // 94000 bytes, two reads
    dir.Write("TAVCALC.KDF", bytes);
    // The undisturbed reading is the yardstick for the failing one: 400 groups of 4 lines.
    const KeptLines all = ReadKeptLines(dir.Folder());
    ASSERT_TRUE(all.done);
    ASSERT_EQ(all.lines.size(), 1600u);

    FaultyFileSystem faulty;
    // The first read succeeds and the second fails, so only lines from the first portion can be
    // known.
    faulty.Fail(FileOp::Read, 2);
    const KeptLines part = ReadKeptLines(dir.Folder(faulty));
    EXPECT_FALSE(part.done);
    EXPECT_EQ(part.reason, "Input/output error");
    ASSERT_FALSE(part.lines.empty());
    // Fewer lines prove that the failure struck before the end, and also keep std::equal below
    // from running past the end of all.lines.
    ASSERT_LT(part.lines.size(), all.lines.size());
    // A line cut by the end of the first read must not show up shortened, as it would differ from
    // the whole one here.
    EXPECT_TRUE(std::equal(part.lines.begin(), part.lines.end(), all.lines.begin()));
    // Closed after the failure too.
    int closed = 0;
    for (const FaultyFileSystem::Call& call : faulty.Trace())
        closed += call.op == FileOp::Close && call.what == "TAVCALC.KDF";
    EXPECT_EQ(closed, 1);
}

TEST(ReadKeptLines, AFolderInTheWayFails) {
    TempFolder dir;
    dir.MakeFolder("TAVCALC.KDF");
    const KeptLines kept = ReadKeptLines(dir.Folder());
    EXPECT_FALSE(kept.done);
    // The platform's text for EISDIR, passed on unchanged as the reason.
    EXPECT_EQ(kept.reason, "Is a directory");
}

} // namespace
} // namespace tav
