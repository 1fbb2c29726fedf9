// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/insert_distributor.h"
#include "distributors/list_file.h"
#include "tests/distributors/fixture_files.h"
#include "tests/distributors/format_rules.h"
#include "tests/distributors/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

using rules::Group;
using rules::KeptOfLength;
using rules::ListOf;
using rules::Nobodies;
using rules::Person;
using rules::PersonNo;
using rules::Record;

// Hands the clear texts on as the entry window would, CR LFs included. The outcome is returned
// unchecked, so each test has to assert on it before it looks at the files.
Outcome Insert(const TempFolder& dir, const Person& p) {
    return InsertDistributor(p.name, p.addr, p.pay, dir.Folder());
}

TEST(InsertDistributor, MovesEverybodyUpAndLogsTheLeavingFirst) {
    TempFolder dir;
    dir.Write("TAVCALC.DDF", ListOf(1, 10));
    dir.Write("TAVCALC.KDF", Group(PersonNo(0)));
    const Outcome outcome = Insert(dir, PersonNo(11));
    ASSERT_TRUE(outcome.done) << outcome.reason;
    EXPECT_EQ(dir.State("TAVCALC.DDF"), ListOf(2, 11)); // old #2..#10 at #1..#9, new at #10
    EXPECT_EQ(dir.State("TAVCALC.KDF"), Group(PersonNo(0)) + Group(PersonNo(1))); // grown by 235
    // The exact list of names also shows that no journal, temporary or old version stays behind
    // after a finished insertion.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"TAVCALC.DDF", "TAVCALC.KDF"}));

    // Reads back through the program's own reader: entries count from 0, so entries[9] is #10, and
    // the texts come back clear but still padded to their stored width.
    const LoadResult shown = ReadDistributorList(dir.Folder());
    ASSERT_TRUE(shown.done);
    EXPECT_EQ(shown.entries[0].name, rules::Fit(PersonNo(2).name, 60));
    EXPECT_EQ(shown.entries[9].payment, rules::Fit(PersonNo(11).pay, 50));
}

// After insertion n the list holds persons n-9..n and the kept file persons 1..n-10: n = 13 gives
// 4..13 in the list and 1..3 logged. ASSERT stops at the first wrong round, since later ones build
// on its files.
TEST(InsertDistributor, TenInsertionsLoseAndRepeatNobody) {
    TempFolder dir;
    dir.Write("TAVCALC.DDF", ListOf(1, 10));
    std::string kept;
    for (int n = 11; n <= 20; ++n) {
        ASSERT_TRUE(Insert(dir, PersonNo(n)).done) << n;
        kept += Group(PersonNo(n - 10));
        ASSERT_EQ(dir.State("TAVCALC.DDF"), ListOf(n - 9, n)) << n;
        ASSERT_EQ(dir.State("TAVCALC.KDF"), kept) << n;
    }
}

struct LimitCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::size_t oldLength;
    bool restarted;
};

// Found by GoogleTest through the argument's namespace; without it a failure would show the
// struct's raw bytes.
void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class KeptLimitTest : public testing::TestWithParam<LimitCase> {};

// The length before the insertion decides, not the one after: 90000 bytes still grow to 90235,
// while 90001 are replaced by a marker and one group.
TEST_P(KeptLimitTest, RestartsOnlyBeyondTheLimit) {
    TempFolder dir;
    const std::string old = KeptOfLength(GetParam().oldLength);
    dir.Write("TAVCALC.DDF", ListOf(1, 10));
    dir.Write("TAVCALC.KDF", old);
    ASSERT_TRUE(Insert(dir, PersonNo(11)).done);
    const std::string kept = dir.State("TAVCALC.KDF");
    if (GetParam().restarted) {
        EXPECT_EQ(kept, rules::Marker() + Group(PersonNo(1)));
        // 16 bytes of marker line and 235 of the group.
        EXPECT_EQ(kept.size(), 251u);
    } else {
        // At 90000 bytes the old content ends inside a group (382 * 235 + 230), and the new group
        // still follows it directly.
        EXPECT_EQ(kept, old + Group(PersonNo(1)));
    }
    EXPECT_EQ(dir.State("TAVCALC.DDF"), ListOf(2, 11));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"TAVCALC.DDF", "TAVCALC.KDF"}));
}

INSTANTIATE_TEST_SUITE_P(Lengths, KeptLimitTest,
                         testing::Values(LimitCase{"Empty", 0, false},
                                         LimitCase{"ExactlyTheLimit", 90000, false},
                                         LimitCase{"OneBeyondTheLimit", 90001, true},
                                         LimitCase{"FarBeyond", 200000, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Compares with committed bytes rather than with ones built by the rules helpers, so a mistake in
// those helpers cannot hide here.
TEST(InsertDistributor, RestartedFileIsByteExact) {
    TempFolder dir;
    dir.Write("TAVCALC.DDF", FixtureBytes("nobody.ddf"));
    dir.Write("TAVCALC.KDF", KeptOfLength(90001));
    ASSERT_TRUE(Insert(dir, PersonNo(1)).done);
    EXPECT_EQ(dir.State("TAVCALC.KDF"), FixtureBytes("restarted_nobody.kdf"));
}

TEST(InsertDistributor, AMissingKeptFileIsCreatedWithOneGroup) {
    TempFolder dir;
    dir.Write("TAVCALC.DDF", ListOf(1, 10));
    ASSERT_TRUE(Insert(dir, PersonNo(11)).done);
    EXPECT_EQ(dir.State("TAVCALC.KDF"), Group(PersonNo(1))); // no marker line
}

// With no list all ten positions count as placeholders: the first is logged, nine move up and the
// new person takes #10.
TEST(InsertDistributor, AMissingListLogsAPlaceholderAndWritesAWholeList) {
    TempFolder dir;
    const Outcome outcome = Insert(dir, PersonNo(1));
    ASSERT_TRUE(outcome.done) << outcome.reason;
    EXPECT_EQ(dir.State("TAVCALC.DDF"), Nobodies(9) + Record(PersonNo(1)));
    EXPECT_EQ(dir.State("TAVCALC.KDF"), FixtureBytes("nobody_logged.kdf"));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"TAVCALC.DDF", "TAVCALC.KDF"}));
}

TEST(InsertDistributor, AShortListFillsTheMissingPositions) {
    TempFolder dir;
    // 730 bytes: three whole records and 100 bytes of the fourth, which counts as missing and is
    // neither moved up nor logged.
    dir.Write("TAVCALC.DDF", ListOf(1, 4).substr(0, 3 * 210 + 100)); // #4 incomplete
    ASSERT_TRUE(Insert(dir, PersonNo(11)).done);
    EXPECT_EQ(dir.State("TAVCALC.DDF"), ListOf(2, 3) + Nobodies(7) + Record(PersonNo(11)));
    EXPECT_EQ(dir.State("TAVCALC.KDF"), Group(PersonNo(1)));
}

// Only the first 2100 bytes are the list; what follows them stays at its offset.
TEST(InsertDistributor, KeepsBytesBeyondTheTenthRecord) {
    TempFolder dir;
    dir.Write("TAVCALC.DDF", ListOf(1, 10) + "beyond the list");
    ASSERT_TRUE(Insert(dir, PersonNo(11)).done);
    EXPECT_EQ(dir.State("TAVCALC.DDF"), ListOf(2, 11) + "beyond the list");
}

// Duplicates are not merged: each insertion pushes out one person, here #1 and then #2.
TEST(InsertDistributor, TheSamePersonTwiceHoldsTwoPositions) {
    TempFolder dir;
    dir.Write("TAVCALC.DDF", ListOf(1, 10));
    ASSERT_TRUE(Insert(dir, PersonNo(42)).done);
    ASSERT_TRUE(Insert(dir, PersonNo(42)).done);
    EXPECT_EQ(dir.State("TAVCALC.DDF"),
              ListOf(3, 10) + Record(PersonNo(42)) + Record(PersonNo(42)));
    EXPECT_EQ(dir.State("TAVCALC.KDF"), Group(PersonNo(1)) + Group(PersonNo(2)));
}

TEST(InsertDistributor, ANameTypedOnlyInTheSecondLineBeginsWithALineEnd) {
    TempFolder dir;
    const Person p{"\r\nOnly Second\r\n", "A\r\nB\r\nC\r\n", "\r\n\r\nCash\r\n"};
    ASSERT_TRUE(Insert(dir, p).done);
    const LoadResult shown = ReadDistributorList(dir.Folder());
    ASSERT_TRUE(shown.done);
    EXPECT_EQ(shown.entries[9].name, rules::Fit("\r\nOnly Second\r\n", 60));
    // #10 starts at byte 1890; taking everything to the end also shows that nothing follows the
    // last record.
    EXPECT_EQ(dir.State("TAVCALC.DDF").substr(9 * 210), Record(p));
}

} // namespace
} // namespace tav
