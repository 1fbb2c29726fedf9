// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal's bytes, and what a journal found in the folder does to the
// files: a whole one is taken back by the next operation, one marked done is
// cleared up after, a cut-short one is dropped; one that names anything but
// the scheme's files, that does not fit the files it names, that others can
// write or that an earlier version wrote is not obeyed.
#include "distributors/copy_number.h"
#include "distributors/dist_file_steps.h"
#include "distributors/insert_distributor.h"
#include "distributors/journal.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"
#include "tests/distributors/format_rules.h"
#include "tests/distributors/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav {
namespace {

using Kind = UndoStep::Kind;
using State = FoundJournal::State;

const std::string kToken = "Ab3dEf6hIj9K";

Journal AJournal() {
    return {kToken,
            {{Kind::Replace, "TAVCALC.DDF", {}, 2049, 1234567, 0},
             {Kind::CutBack, "TAVCALC.KDF", "shared/kept file\nwith a line feed", 2049, 77, 470},
             {Kind::Create, "TAVCALC.NMR", "/abs/path", 18446744073709551615u, 1, 0},
             // A link's text that looks like the journal's own lines stays text.
             {Kind::Replace, "TAVCALC.KDF", "\nend 0\ncreate TAVCALC.DDF 1 1 0\n", 1, 2, 0}}};
}

TEST(Journal, ReadsBackWhatWasWritten) {
    const Journal journal = AJournal();
    const FoundJournal found = JournalFromBytes(JournalBytes(journal));
    EXPECT_EQ(found.state, State::Open);
    EXPECT_EQ(found.journal, journal);
    const Journal empty{kToken, {}};
    EXPECT_EQ(JournalFromBytes(JournalBytes(empty)).journal, empty);
}

TEST(Journal, ADoneLineMarksTheChangeDone) {
    const std::string bytes = JournalBytes(AJournal());
    const std::string done = DoneLine(bytes);
    const FoundJournal found = JournalFromBytes(bytes + done);
    EXPECT_EQ(found.state, State::Done);
    EXPECT_EQ(found.journal, AJournal());
    // Cut short, the done line was being written: the change is not done.
    for (std::size_t length = 0; length < done.size(); ++length)
        ASSERT_EQ(JournalFromBytes(bytes + done.substr(0, length)).state, State::Open) << length;
    // The done line of another journal does not count.
    EXPECT_EQ(JournalFromBytes(bytes + DoneLine(bytes + "x")).state, State::Open);
}

// A journal is flushed before the first file changes: one cut short was
// being written when the program stopped, and nothing has changed yet.
TEST(Journal, OneCutShortAnywhereIsDamaged) {
    const std::string bytes = JournalBytes(AJournal());
    for (std::size_t length = 0; length < bytes.size(); ++length)
        ASSERT_EQ(JournalFromBytes(bytes.substr(0, length)).state, State::Damaged) << length;
}

TEST(Journal, AChangedByteIsDamaged) {
    const std::string bytes = JournalBytes(AJournal());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        ASSERT_EQ(JournalFromBytes(changed).state, State::Damaged) << at;
    }
}

TEST(Journal, AnEarlierVersionsJournalIsOld) {
    const std::string old = "TAVCALC JOURNAL 1\ntoken " + kToken + "\nremove TAVCALC.NMR\nend 0\n";
    EXPECT_EQ(JournalFromBytes(old).state, State::Old);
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
TEST_P(ForeignJournalTest, IsDamaged) {
    EXPECT_EQ(JournalFromBytes(JournalBytes(GetParam().journal)).state, State::Damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Journals, ForeignJournalTest,
    testing::Values(ForeignCase{"AnotherFile", {kToken, {{Kind::Create, "passwd", {}, 1, 1, 0}}}},
                    ForeignCase{"APath", {kToken, {{Kind::Create, "../TAVCALC.DDF", {}, 1, 1, 0}}}},
                    ForeignCase{"AnAbsolutePath",
                                {kToken, {{Kind::Replace, "/home/user/.profile", {}, 1, 1, 0}}}},
                    ForeignCase{"TheJournalItself",
                                {kToken, {{Kind::Create, "TAVCALC.JRN", {}, 1, 1, 0}}}},
                    ForeignCase{"ATokenWithAPath", {"../../../etc", {}}},
                    ForeignCase{"AShortToken", {"abc", {}}}),
    [](const auto& row) { return std::string(row.param.name); });

// The device and inode of a file or folder.
struct Identity {
    std::uint64_t device = 0, inode = 0;
};

Identity IdentityOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return {st.st_dev, st.st_ino};
}

// A journal beside the files, as a killed operation leaves it, and the files
// as it left them.
class FoundJournalTest : public testing::Test {
protected:
    void Leave(const std::string& bytes, mode_t mode = 0600) const {
        dir.Write(JournalFileName, bytes);
        ASSERT_EQ(::chmod(dir.PathOf(JournalFileName).c_str(), mode), 0);
    }
    UndoStep Step(Kind kind, const std::string& name, const std::string& identityOf,
                  std::uint64_t length = 0) const {
        const Identity id = IdentityOf(dir.PathOf(identityOf));
        return {kind, name, {}, id.device, id.inode, length};
    }
    // An insertion stopped after it changed every file: the list replaced
    // (its old version at its kept name), the kept file added to and a
    // copy-number file made.
    Journal Interrupted() const {
        dir.Write(OldNameFor(ListFileName, kToken), rules::ListOf(1, 10));
        dir.Write(ListFileName, rules::ListOf(2, 11));
        dir.Write(KeptFileName, keptBefore + rules::Group(rules::PersonNo(1)));
        dir.Write(CopyNumberFileName, " 2026-1-1-1-1-1-1\r\n");
        dir.Write(TempNameFor(CopyNumberFileName, kToken), "a temporary file of the change");
        return {kToken,
                {Step(Kind::Replace, "TAVCALC.DDF", OldNameFor(ListFileName, kToken)),
                 Step(Kind::CutBack, "TAVCALC.KDF", "TAVCALC.KDF", keptBefore.size()),
                 Step(Kind::Create, "TAVCALC.NMR", ".")}};
    }
    std::vector<std::string> NamesBut(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const std::string& name : dir.Names())
            if (!name.starts_with(prefix)) names.push_back(name);
        return names;
    }

    TempFolder dir;
    const std::string keptBefore = rules::Group(rules::PersonNo(0));
};

TEST_F(FoundJournalTest, TheNextReadingPutsEveryFileBack) {
    Leave(JournalBytes(Interrupted()));
    const LoadResult read = ReadDistributorList(dir.Folder());
    ASSERT_TRUE(read.done) << read.reason;
    EXPECT_EQ(read.entries[0].name, rules::Fit(rules::PersonNo(1).name, 60));
    EXPECT_EQ(dir.State(ListFileName), rules::ListOf(1, 10));
    EXPECT_EQ(dir.State(KeptFileName), keptBefore);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"TAVCALC.DDF", "TAVCALC.KDF"}));
}

TEST_F(FoundJournalTest, ADoneChangeIsClearedUpAfterAndStays) {
    const std::string bytes = JournalBytes(Interrupted());
    Leave(bytes + DoneLine(bytes));
    ASSERT_TRUE(ResetList(dir.Folder()).done);
    EXPECT_EQ(dir.State(ListFileName), rules::NobodyList());
    EXPECT_EQ(dir.State(KeptFileName), keptBefore + rules::Group(rules::PersonNo(1)));
    EXPECT_EQ(dir.State(CopyNumberFileName), " 2026-1-1-1-1-1-1\r\n");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"TAVCALC.DDF", "TAVCALC.KDF", "TAVCALC.NMR"}));
}

TEST_F(FoundJournalTest, TheShowingOfTheKeptFileTakesItBackFirst) {
    dir.Write(ListFileName, rules::ListOf(1, 10));
    dir.Write(KeptFileName, keptBefore + rules::Group(rules::PersonNo(1)).substr(0, 100));
    Leave(JournalBytes(
        {kToken, {Step(Kind::CutBack, "TAVCALC.KDF", "TAVCALC.KDF", keptBefore.size())}}));
    const KeptLines kept = ReadKeptLines(dir.Folder());
    ASSERT_TRUE(kept.done) << kept.reason;
    EXPECT_EQ(kept.lines.size(), 4u); // the one whole group, nothing of the cut one
    EXPECT_EQ(dir.State(JournalFileName), TempFolder::Missing);
}

TEST_F(FoundJournalTest, ACutShortJournalIsDroppedAndTheFilesStay) {
    dir.Write(ListFileName, rules::ListOf(1, 10));
    const std::string whole =
        JournalBytes({kToken, {Step(Kind::Replace, "TAVCALC.DDF", "TAVCALC.DDF")}});
    Leave(whole.substr(0, whole.size() - 3));
    ASSERT_TRUE(ResetList(dir.Folder()).done);
    EXPECT_EQ(dir.State(ListFileName), rules::NobodyList()); // the reset, not the journal
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"TAVCALC.DDF"});
}

// Journals that are not acted on: a reading leaves them, a writing sets them
// aside and goes on with the files as they are.
class DistrustedJournalTest : public FoundJournalTest,
                              public testing::WithParamInterface<const char*> {
protected:
    void Arrange() {
        const std::string which = GetParam();
        const Journal interrupted = Interrupted();
        if (which == std::string("WritableByOthers")) {
            Leave(JournalBytes(interrupted), 0622);
        } else if (which == std::string("OfAnEarlierVersion")) {
            Leave("TAVCALC JOURNAL 1\ntoken " + kToken + "\nremove TAVCALC.NMR\nend 0\n");
        } else if (which == std::string("ForAnotherFile")) {
            // The list is another file now, with a name kept from before.
            Journal other = interrupted;
            other.steps[0].inode += 1;
            Leave(JournalBytes(other));
        } else if (which == std::string("ReachedThroughALink")) {
            Journal other = interrupted;
            other.steps[1].via = "elsewhere/TAVCALC.KDF";
            Leave(JournalBytes(other));
        } else if (which == std::string("TooLong")) {
            const std::string bytes = JournalBytes(interrupted);
            Leave(bytes + std::string(kJournalLimit, '\n'));
        }
    }
};

TEST_P(DistrustedJournalTest, AReadingLeavesItAndTheFiles) {
    Arrange();
    const std::vector<std::string> names = dir.Names();
    const std::string journal = dir.State(JournalFileName);
    const LoadResult read = ReadDistributorList(dir.Folder());
    ASSERT_TRUE(read.done) << read.reason;
    EXPECT_EQ(read.entries[0].name, rules::Fit(rules::PersonNo(2).name, 60)); // as it is
    EXPECT_EQ(dir.Names(), names);
    EXPECT_EQ(dir.State(JournalFileName), journal);
}

TEST_P(DistrustedJournalTest, AWritingSetsItAsideAndGoesOn) {
    Arrange();
    const std::string journal = dir.State(JournalFileName);
    const Outcome reset = ResetList(dir.Folder());
    ASSERT_TRUE(reset.done) << reset.reason;
    EXPECT_EQ(dir.State(ListFileName), rules::NobodyList());
    EXPECT_EQ(dir.State(KeptFileName), keptBefore + rules::Group(rules::PersonNo(1)));
    EXPECT_EQ(dir.State(CopyNumberFileName), " 2026-1-1-1-1-1-1\r\n");
    // Under a name of its own, whole.
    std::vector<std::string> aside;
    for (const std::string& name : dir.Names())
        if (name.starts_with("TAVCALC.JRN")) aside.push_back(name);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(aside[0], "TAVCALC.JRN");
    EXPECT_TRUE(aside[0].ends_with(".aside")) << aside[0];
    EXPECT_EQ(dir.State(aside[0]), journal);
    // The next writing finds nothing in the way either.
    EXPECT_TRUE(WriteCopyNumber(" 2026-2-2-2-2-2-2", dir.Folder()).done);
}

INSTANTIATE_TEST_SUITE_P(Journals, DistrustedJournalTest,
                         testing::Values("WritableByOthers", "OfAnEarlierVersion", "ForAnotherFile",
                                         "ReachedThroughALink", "TooLong"),
                         [](const auto& row) { return std::string(row.param); });

// What the journal names at its temporary names is left alone when it is not
// a regular file of the user's, and never stops an operation: every
// operation uses temporary names of its own.
TEST_F(FoundJournalTest, AThingAtTheTemporaryNameIsLeftAloneAndStopsNothing) {
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link" : "a folder");
        TempFolder here, elsewhere;
        elsewhere.Write("target", "not to be touched");
        here.Write(ListFileName, rules::ListOf(2, 11));
        here.Write(OldNameFor(ListFileName, kToken), rules::ListOf(1, 10));
        const std::string temp = TempNameFor(ListFileName, kToken);
        if (link)
            ASSERT_EQ(::symlink(elsewhere.PathOf("target").c_str(), here.PathOf(temp).c_str()), 0);
        else
            here.MakeFolder(temp);
        const Identity old = IdentityOf(here.PathOf(OldNameFor(ListFileName, kToken)));
        here.Write(
            JournalFileName,
            JournalBytes({kToken, {{Kind::Replace, "TAVCALC.DDF", {}, old.device, old.inode, 0}}}));
        ASSERT_EQ(::chmod(here.PathOf(JournalFileName).c_str(), 0600), 0);

        const Outcome reset = ResetList(here.Folder());
        EXPECT_TRUE(reset.done) << reset.reason;
        EXPECT_EQ(here.State(ListFileName), rules::NobodyList()); // taken back, then reset
        EXPECT_EQ(elsewhere.State("target"), "not to be touched");
        EXPECT_EQ(here.Names(), (std::vector<std::string>{"TAVCALC.DDF", temp}));
        // And again: nothing in the way.
        const rules::Person p = rules::PersonNo(12);
        const Outcome inserted = InsertDistributor(p.name, p.addr, p.pay, here.Folder());
        EXPECT_TRUE(inserted.done) << inserted.reason;
    }
}

} // namespace
} // namespace tav
