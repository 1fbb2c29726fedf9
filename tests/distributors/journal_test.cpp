// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal's bytes, and what a journal found in the folder does to the
// files: a whole one is taken back by the next operation, a cut-short one is
// dropped, and one that names anything but the scheme's files is not obeyed.
#include "distributors/copy_number.h"
#include "distributors/journal.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"
#include "tests/distributors/format_rules.h"
#include "tests/distributors/support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tav {
namespace {

using Kind = UndoStep::Kind;

const std::string kToken = "Ab3dEf6hIj9K";

Journal AJournal() {
    return {kToken,
            {{Kind::Restore, "TAVCALC.DDF", 0, rules::ListOf(1, 10)},
             {Kind::CutBack, "TAVCALC.KDF", 470, {}},
             {Kind::Remove, "TAVCALC.NMR", 0, {}},
             // Bytes that look like the journal's own lines stay bytes.
             {Kind::Restore, "TAVCALC.KDF", 0, "\nend 0\nremove TAVCALC.DDF\n"}}};
}

TEST(Journal, ReadsBackWhatWasWritten) {
    const Journal journal = AJournal();
    EXPECT_EQ(JournalFromBytes(JournalBytes(journal)), journal);
    const Journal empty{kToken, {}};
    EXPECT_EQ(JournalFromBytes(JournalBytes(empty)), empty);
}

// A journal is flushed before the first file changes: one cut short was
// being written when the program stopped, and nothing has changed yet.
TEST(Journal, OneCutShortAnywhereIsNoJournal) {
    const std::string bytes = JournalBytes(AJournal());
    for (std::size_t length = 0; length < bytes.size(); ++length)
        ASSERT_EQ(JournalFromBytes(bytes.substr(0, length)), std::nullopt) << length;
}

TEST(Journal, AChangedByteIsNoJournal) {
    const std::string bytes = JournalBytes(AJournal());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        ASSERT_EQ(JournalFromBytes(changed), std::nullopt) << at;
    }
}

struct ForeignCase {
    const char* name;
    Journal journal;
};

void PrintTo(const ForeignCase& c, std::ostream* out) {
    *out << c.name;
}

class ForeignJournalTest : public testing::TestWithParam<ForeignCase> {};

// Even with a right checksum: a journal may come from anybody who can write
// in the folder, so it may only ever touch the three files.
TEST_P(ForeignJournalTest, IsNotObeyed) {
    EXPECT_EQ(JournalFromBytes(JournalBytes(GetParam().journal)), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Journals, ForeignJournalTest,
    testing::Values(
        ForeignCase{"AnotherFile", {kToken, {{Kind::Remove, "passwd", 0, {}}}}},
        ForeignCase{"APath", {kToken, {{Kind::Remove, "../TAVCALC.DDF", 0, {}}}}},
        ForeignCase{"AnAbsolutePath", {kToken, {{Kind::Restore, "/home/user/.profile", 0, "x"}}}},
        ForeignCase{"TheJournalItself", {kToken, {{Kind::Remove, "TAVCALC.JRN", 0, {}}}}},
        ForeignCase{"ATokenWithAPath", {"../../../etc", {}}},
        ForeignCase{"AShortToken", {"abc", {}}}),
    [](const auto& row) { return std::string(row.param.name); });

// A journal beside the files, as a killed operation leaves it, and the files
// as it left them.
class FoundJournalTest : public testing::Test {
protected:
    void Leave(const Journal& journal) const { dir.Write(JournalFileName, JournalBytes(journal)); }
    TempFolder dir;
};

TEST_F(FoundJournalTest, TheNextReadingPutsEveryFileBack) {
    const std::string keptBefore = rules::Group(rules::PersonNo(0));
    dir.Write(ListFileName, rules::ListOf(2, 11));
    dir.Write(KeptFileName, keptBefore + rules::Group(rules::PersonNo(1)));
    dir.Write(CopyNumberFileName, " 2026-1-1-1-1-1-1\r\n");
    dir.Write("TAVCALC.DDF." + kToken + ".tmp", "a temporary file of the change");
    Leave({kToken,
           {{Kind::Restore, "TAVCALC.DDF", 0, rules::ListOf(1, 10)},
            {Kind::CutBack, "TAVCALC.KDF", keptBefore.size(), {}},
            {Kind::Remove, "TAVCALC.NMR", 0, {}}}});

    const LoadResult read = ReadDistributorList(dir.Folder());
    ASSERT_TRUE(read.done) << read.reason;
    EXPECT_EQ(read.entries[0].name, rules::Fit(rules::PersonNo(1).name, 60));
    EXPECT_EQ(dir.State(ListFileName), rules::ListOf(1, 10));
    EXPECT_EQ(dir.State(KeptFileName), keptBefore);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"TAVCALC.DDF", "TAVCALC.KDF", "TAVCALC.LCK"}));
}

TEST_F(FoundJournalTest, TheShowingOfTheKeptFileTakesItBackFirst) {
    const std::string keptBefore = rules::Group(rules::PersonNo(0));
    dir.Write(ListFileName, rules::ListOf(1, 10));
    dir.Write(KeptFileName, keptBefore + rules::Group(rules::PersonNo(1)).substr(0, 100));
    Leave({kToken, {{Kind::CutBack, "TAVCALC.KDF", keptBefore.size(), {}}}});
    const KeptLines kept = ReadKeptLines(dir.Folder());
    ASSERT_TRUE(kept.done) << kept.reason;
    EXPECT_EQ(kept.lines.size(), 4u); // the one whole group, nothing of the cut one
    EXPECT_EQ(dir.State(JournalFileName), TempFolder::Missing);
}

TEST_F(FoundJournalTest, ACutShortJournalIsDroppedAndTheFilesStay) {
    dir.Write(ListFileName, rules::ListOf(1, 10));
    const std::string whole =
        JournalBytes({kToken, {{Kind::Restore, "TAVCALC.DDF", 0, rules::NobodyList()}}});
    dir.Write(JournalFileName, whole.substr(0, whole.size() - 3));
    ASSERT_TRUE(ResetList(dir.Folder()).done);
    EXPECT_EQ(dir.State(ListFileName), rules::NobodyList()); // the reset, not the journal
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"TAVCALC.DDF", "TAVCALC.LCK"}));
}

// What the journal names is left alone when it is not a regular file: only a
// temporary file of ours can be at that name.
TEST_F(FoundJournalTest, AThingAtTheTemporaryNameThatIsNotAFileStays) {
    dir.Write(ListFileName, rules::ListOf(2, 11));
    TempFolder elsewhere;
    elsewhere.Write("target", "not to be touched");
    const std::string temp = "TAVCALC.DDF." + kToken + ".tmp";
    ASSERT_EQ(::symlink(elsewhere.PathOf("target").c_str(), dir.PathOf(temp).c_str()), 0);
    Leave({kToken, {{Kind::Restore, "TAVCALC.DDF", 0, rules::ListOf(1, 10)}}});
    const LoadResult read = ReadDistributorList(dir.Folder());
    EXPECT_TRUE(read.done); // the list is read as it is
    EXPECT_EQ(elsewhere.State("target"), "not to be touched");
    EXPECT_EQ(dir.State(JournalFileName),
              JournalBytes({kToken, {{Kind::Restore, "TAVCALC.DDF", 0, rules::ListOf(1, 10)}}}));
    // An operation that writes cannot go on until somebody removes it.
    const Outcome reset = ResetList(dir.Folder());
    EXPECT_FALSE(reset.done);
    EXPECT_EQ(reset.reason, "File exists");
    EXPECT_EQ(dir.State(ListFileName), rules::ListOf(2, 11));
}

} // namespace
} // namespace tav
