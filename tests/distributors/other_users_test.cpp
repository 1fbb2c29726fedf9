// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A folder that two users share: what one of them plants in it never reaches
// a file of the other's outside it, and never stops the folder's owner. The
// folder belongs to user nobody, who plants journals and links in it for
// root to read and write, and root plants things there that must not stop
// nobody. Root alone can make another user's files, so these tests skip
// for any other user.
#include "distributors/copy_number.h"
#include "distributors/dist_file_steps.h"
#include "distributors/folder_lock.h"
#include "distributors/journal.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"
#include "tests/distributors/format_rules.h"
#include "tests/distributors/operation_cases.h"
#include "tests/distributors/support/child_process.h"
#include "tests/distributors/support/faulty_file_system.h"
#include "tests/distributors/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav {
namespace {

using namespace matrix;
using Kind = UndoStep::Kind;

const std::string kPrecious = "a file that only its owner may change\n";
const std::string kToken = "Pl4nt3dT0k3n";

struct Stat {
    unsigned owner = 0, group = 0, mode = 0;
    std::uint64_t device = 0, inode = 0;
};

Stat StatOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    return {st.st_uid, st.st_gid, st.st_mode & 07777, st.st_dev, st.st_ino};
}

std::string LinkText(const std::string& path) {
    char text[4096];
    const ssize_t n = ::readlink(path.c_str(), text, sizeof text);
    return n < 0 ? "<not a link>" : std::string(text, static_cast<std::size_t>(n));
}

class OtherUsersTest : public testing::Test {
protected:
    void SetUp() override {
        if (!RunningAsRoot()) GTEST_SKIP() << "only root can make another user's files";
        ASSERT_EQ(::chown(dir.Path().c_str(), nobody.uid, nobody.gid), 0);
        ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
        // Root's files, where nobody can see them but not change them.
        ASSERT_EQ(::chmod(outside.Path().c_str(), 0755), 0);
        for (const std::string& name : kVictims)
            outside.Write(name, kPrecious);
    }

    // Runs body as nobody; a failed expectation there fails the exit status.
    void AsNobody(const std::function<bool()>& body) const {
        const ChildEnd end = RunAs(nobody, [&] { return body() ? 0 : 1; });
        ASSERT_TRUE(end.Exited(0)) << "as nobody: status " << end.status;
    }
    void PlantLinksAsNobody() const {
        AsNobody([&] {
            bool done = true;
            for (std::size_t i = 0; i < kNames.size(); ++i)
                done &= ::symlink(outside.PathOf(kVictims[i]).c_str(),
                                  dir.PathOf(kNames[i]).c_str()) == 0;
            return done;
        });
    }
    void ExpectOutsideUntouched() const {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            EXPECT_EQ(outside.State(kVictims[i]), kPrecious) << kVictims[i];
            EXPECT_EQ(StatOf(outside.PathOf(kVictims[i])).owner, 0u);
        }
        EXPECT_EQ(outside.Names(), (std::vector<std::string>{"kept", "list", "number"}));
    }
    void ExpectLinksStay() const {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            EXPECT_EQ(LinkText(dir.PathOf(kNames[i])), outside.PathOf(kVictims[i])) << kNames[i];
    }

    const OtherUser nobody = Nobody();
    TempFolder dir, outside;
    const std::vector<std::string> kNames = {kDdf, kKdf, kNmr};
    const std::vector<std::string> kVictims = {"list", "kept", "number"};
};

// A journal as nobody writes it: well formed, right checksums, and made to
// reach root's files through nobody's links: the remove, restore and cut
// steps, in the journal of today and in that of earlier versions.
std::string PlantedJournal(bool old, const TempFolder& outside) {
    if (old) {
        std::string bytes = "TAVCALC JOURNAL 1\ntoken " + kToken +
                            "\nremove TAVCALC.NMR\nrestore TAVCALC.DDF 8\nnobody's\ncut "
                            "TAVCALC.KDF 0\n";
        return bytes + "end 0000000000000000\n";
    }
    const Stat folder = StatOf(outside.Path());
    const Stat list = StatOf(outside.PathOf("list"));
    const Stat kept = StatOf(outside.PathOf("kept"));
    return JournalBytes(
        {kToken,
         {{Kind::Create, kNmr, outside.PathOf("number"), folder.device, folder.inode, 0},
          {Kind::Replace, kDdf, outside.PathOf("list"), list.device, list.inode, 0},
          {Kind::CutBack, kKdf, outside.PathOf("kept"), kept.device, kept.inode, 0}}});
}

class PlantedJournalTest : public OtherUsersTest, public testing::WithParamInterface<bool> {};

TEST_P(PlantedJournalTest, RootsReadingsAndWritingsLeaveEveryFileOutsideAsItWas) {
    const std::string journal = PlantedJournal(GetParam(), outside);
    PlantLinksAsNobody();
    AsNobody([&] {
        dir.Write(kJrn, journal);
        return ::chmod(dir.PathOf(kJrn).c_str(), 0600) == 0;
    });
    const std::string refused = "Not following another user's link";
    const LoadResult list = ReadDistributorList(dir.Folder());
    EXPECT_EQ(list.reason, refused);
    EXPECT_EQ(ReadKeptLines(dir.Folder()).reason, refused);
    EXPECT_EQ(ReadCopyNumber(dir.Folder()).reason, refused);
    ExpectOutsideUntouched();
    EXPECT_EQ(dir.State(kJrn), journal) << "a reading leaves another user's journal alone";
    EXPECT_EQ(Insert11(dir.Folder()).reason, refused);
    EXPECT_EQ(Reset(dir.Folder()).reason, refused);
    EXPECT_EQ(WriteNumber(dir.Folder()).reason, refused);
    ExpectOutsideUntouched();
    ExpectLinksStay();
}

INSTANTIATE_TEST_SUITE_P(Formats, PlantedJournalTest, testing::Bool(),
                         [](const auto& row) { return row.param ? "Old" : "Today"; });

// A journal of nobody's own change to nobody's own files, which nobody's
// program would take back: root's reading leaves it and the files to
// nobody, whose next reading takes it back.
TEST_F(OtherUsersTest, AnotherUsersJournalIsLeftToItsOwner) {
    const std::string kept = Group(PersonNo(0)) + Group(PersonNo(1));
    AsNobody([&] {
        Lay(dir, {ListOf(1, 10), kept, Missing});
        const Stat file = StatOf(dir.PathOf(kKdf));
        dir.Write(
            kJrn,
            JournalBytes(
                {kToken,
                 {{Kind::CutBack, kKdf, {}, file.device, file.inode, Group(PersonNo(0)).size()}}}));
        return ::chmod(dir.PathOf(kJrn).c_str(), 0600) == 0;
    });
    const std::string journal = dir.State(kJrn);
    EXPECT_TRUE(ReadDistributorList(dir.Folder()).done);
    EXPECT_EQ(dir.State(kJrn), journal);
    EXPECT_EQ(dir.State(kKdf), kept);
    AsNobody([&] {
        return ReadDistributorList(dir.Folder()).done && dir.State(kJrn) == TempFolder::Missing &&
               dir.State(kKdf) == Group(PersonNo(0));
    });
}

// A link of nobody's at one name at a time; every operation that uses the
// name refuses it and says so; the others go on.
struct LinkCase {
    const char* name;
    std::string at;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

class ForeignLinkTest : public OtherUsersTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(ForeignLinkTest, IsNeitherFollowedNorTouched) {
    const std::string& at = GetParam().at;
    const std::string victimName = at == kDdf ? "list" : at == kKdf ? "kept" : "number";
    const std::string victim = outside.PathOf(victimName);
    const World before{ListOf(1, 10), Group(PersonNo(0)), kOldNumber};
    struct Operation {
        const char* name;
        Action run;
        std::set<std::string> uses;
    };
    const std::vector<Operation> operations = {
        {"insertion", Insert11, {kDdf, kKdf}},
        {"reset", Reset, {kDdf}},
        {"copy-number write", WriteNumber, {kNmr}},
        {"reading of the list",
         [](const DistFolder& w) {
             const LoadResult read = ReadDistributorList(w);
             return Result{read.done, read.reason};
         },
         {kDdf}},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        outside.Write(victimName, kPrecious);
        dir.Remove(at); // the link of the operation before: not to be written through
        Lay(dir, before);
        dir.Remove(at);
        AsNobody([&] { return ::symlink(victim.c_str(), dir.PathOf(at).c_str()) == 0; });
        const Result r = operation.run(dir.Folder());
        if (operation.uses.count(at)) {
            EXPECT_FALSE(r.done);
            EXPECT_EQ(r.reason, "Not following another user's link");
        } else {
            EXPECT_TRUE(r.done) << r.reason;
        }
        EXPECT_EQ(LinkText(dir.PathOf(at)), victim);
        ExpectOutsideUntouched();
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ForeignLinkTest,
                         testing::Values(LinkCase{"TheList", kDdf}, LinkCase{"TheKeptFile", kKdf},
                                         LinkCase{"TheCopyNumberFile", kNmr}),
                         [](const auto& row) { return std::string(row.param.name); });

// The rule holds for every user: root's link in nobody's folder is refused
// by nobody's program as well, and nobody's own link is written through.
TEST_F(OtherUsersTest, ALinkIsFollowedOnlyWhenItIsTheUsersOwn) {
    TempFolder shared;
    ASSERT_EQ(::chown(shared.Path().c_str(), nobody.uid, nobody.gid), 0);
    shared.Write("list", ListOf(1, 10));
    ASSERT_EQ(::chown(shared.PathOf("list").c_str(), nobody.uid, nobody.gid), 0);
    ASSERT_EQ(::symlink(shared.PathOf("list").c_str(), dir.PathOf(kDdf).c_str()), 0); // root's
    AsNobody([&] { return Reset(dir.Folder()).reason == "Not following another user's link"; });
    EXPECT_EQ(shared.State("list"), ListOf(1, 10));
    ASSERT_EQ(::unlink(dir.PathOf(kDdf).c_str()), 0);
    AsNobody([&] {
        return ::symlink(shared.PathOf("list").c_str(), dir.PathOf(kDdf).c_str()) == 0 &&
               Reset(dir.Folder()).done;
    });
    EXPECT_EQ(shared.State("list"), rules::NobodyList());
    EXPECT_EQ(LinkText(dir.PathOf(kDdf)), shared.PathOf("list"));
}

// What root leaves in nobody's folder stops nothing of nobody's: a lock file
// nobody cannot write, a journal of root's, and a folder and a link at the
// temporary names of a journal of nobody's own.
TEST_F(OtherUsersTest, RootsThingsInTheFolderDoNotStopItsOwner) {
    AsNobody([&] {
        Lay(dir, {ListOf(2, 11), Group(PersonNo(0)), kOldNumber});
        dir.Write(OldNameFor(kDdf, kToken), ListOf(1, 10));
        const Stat old = StatOf(dir.PathOf(OldNameFor(kDdf, kToken)));
        dir.Write(kJrn,
                  JournalBytes({kToken, {{Kind::Replace, kDdf, {}, old.device, old.inode, 0}}}));
        return ::chmod(dir.PathOf(kJrn).c_str(), 0600) == 0;
    });
    dir.Write(kLck, "");
    ASSERT_EQ(::chmod(dir.PathOf(kLck).c_str(), 0444), 0);
    dir.MakeFolder(TempNameFor(kDdf, kToken));
    ASSERT_EQ(
        ::symlink(outside.PathOf("list").c_str(), dir.PathOf(TempNameFor(kKdf, kToken)).c_str()),
        0);
    AsNobody([&] {
        InstanceLock guard(dir.Folder());
        const Result r = Insert11(dir.Folder());
        // Taken back (the list was 1..10), then inserted.
        return guard.Take() == InstanceLock::Result::Taken && r.done &&
               dir.State(kDdf) == ListOf(2, 11) &&
               dir.State(kKdf) == Group(PersonNo(0)) + Group(PersonNo(1));
    });
    ExpectOutsideUntouched();
    EXPECT_EQ(dir.State(TempNameFor(kDdf, kToken)), TempFolder::AFolder);
    EXPECT_EQ(StatOf(dir.PathOf(kLck)).owner, 0u);

    // A journal of root's is not nobody's to obey: set aside, and nobody goes on.
    dir.Write(kJrn, JournalBytes({kToken, {}}));
    ASSERT_EQ(::chmod(dir.PathOf(kJrn).c_str(), 0600), 0);
    AsNobody([&] { return Reset(dir.Folder()).done && dir.State(kDdf) == rules::NobodyList(); });
    EXPECT_EQ(dir.State(kJrn), TempFolder::Missing);
}

// Root writing in nobody's folder leaves nobody's files nobody's, with their
// permissions, and gives nobody what it makes there.
TEST_F(OtherUsersTest, RootWritingInAUsersFolderLeavesTheFilesTheUsers) {
    EXPECT_TRUE(Insert11(dir.Folder()).done);
    EXPECT_TRUE(WriteNumber(dir.Folder()).done);
    InstanceLock guard(dir.Folder());
    EXPECT_EQ(guard.Take(), InstanceLock::Result::Taken);
    for (const std::string& name : {kDdf, kKdf, kNmr, kLck}) {
        EXPECT_EQ(StatOf(dir.PathOf(name)).owner, nobody.uid) << name;
        EXPECT_EQ(StatOf(dir.PathOf(name)).group, nobody.gid) << name;
    }
    AsNobody([&] { return Insert11(dir.Folder()).done && WriteNumber(dir.Folder()).done; });

    ASSERT_EQ(::chmod(dir.PathOf(kDdf).c_str(), 0640), 0);
    EXPECT_TRUE(Reset(dir.Folder()).done);
    EXPECT_TRUE(Insert11(dir.Folder()).done);
    const Stat list = StatOf(dir.PathOf(kDdf));
    EXPECT_EQ(list.owner, nobody.uid);
    EXPECT_EQ(list.mode, 0640u);
    AsNobody([&] { return Reset(dir.Folder()).done; });
}

// Root's insertion stopped part-way leaves a journal that is nobody's, which
// nobody's next reading takes back.
TEST_F(OtherUsersTest, RootsUnfinishedChangeIsTakenBackByTheFoldersOwner) {
    // Stopped before the list's first rename: the journal and the kept file
    // have changed. Where that is, an insertion in a folder like it says.
    TempFolder probe;
    ASSERT_EQ(::chown(probe.Path().c_str(), nobody.uid, nobody.gid), 0);
    AsNobody([&] {
        Lay(dir, {ListOf(1, 10), Group(PersonNo(0)), Missing});
        Lay(probe, {ListOf(1, 10), Group(PersonNo(0)), Missing});
        return true;
    });
    FaultyFileSystem counting;
    ASSERT_TRUE(Insert11(probe.Folder(counting)).done);
    int call = 0;
    for (const FaultyFileSystem::Call& c : counting.Trace()) {
        ++call;
        if (c.op == FileOp::Rename) break;
    }
    const ChildEnd stopped = RunInChild([&] {
        FaultyFileSystem files;
        files.SkipDiskFlushes();
        files.StopAt(call);
        Insert11(dir.Folder(files));
        return 0;
    });
    ASSERT_TRUE(stopped.Exited(FaultyFileSystem::kStopped));
    ASSERT_NE(dir.State(kJrn), TempFolder::Missing);
    EXPECT_EQ(StatOf(dir.PathOf(kJrn)).owner, nobody.uid);
    EXPECT_NE(dir.State(kKdf), Group(PersonNo(0)));
    AsNobody([&] {
        return ReadDistributorList(dir.Folder()).done && dir.State(kJrn) == TempFolder::Missing &&
               dir.State(kKdf) == Group(PersonNo(0)) && dir.State(kDdf) == ListOf(1, 10);
    });
}

} // namespace
} // namespace tav
