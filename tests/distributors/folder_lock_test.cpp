// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One writer at a time on a folder, whatever runtime folder each copy of the
// program has: a second writer waits for the first, gives up after the
// folder's wait with a reason that says why, and a killed holder leaves no
// lock behind. The guard's lock on the same file blocks only another guard.
#include "distributors/folder_lock.h"
#include "distributors/list_file.h"
#include "tests/distributors/operation_cases.h"
#include "tests/distributors/support/child_process.h"
#include "tests/distributors/support/faulty_file_system.h"
#include "tests/distributors/support/temp_folder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tav {
namespace {

using namespace matrix;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Another copy of the program that holds the folder's lock (exclusive, or
// shared as a reading does) until it is told to go or killed.
class OtherCopy {
public:
    OtherCopy(const TempFolder& dir, bool exclusive) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(go_), 0);
        child_ = StartChild([&] {
            ::close(go_[1]); // or the read below would never see the end
            ::close(ready[0]);
            FolderLock lock(dir.Folder());
            const bool held = exclusive ? lock.TakeForWriting().ok() : lock.TakeForReading().ok();
            const char answer = held ? 'y' : 'n';
            if (::write(ready[1], &answer, 1) != 1) return 2;
            char byte;
            return ::read(go_[0], &byte, 1) >= 0 ? 0 : 1;
        });
        char answer = 0;
        EXPECT_EQ(::read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y') << "the other copy could not take the lock";
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~OtherCopy() {
        LetGo();
        WaitForChild(child_, 5s);
    }
    void LetGo() {
        if (go_[1] >= 0) ::close(go_[1]);
        go_[1] = -1;
    }
    void Kill() { ::kill(child_, SIGKILL); }

private:
    pid_t child_ = -1;
    int go_[2] = {-1, -1};
};

DistFolder Waiting(const TempFolder& dir, std::chrono::milliseconds wait) {
    DistFolder where = dir.Folder();
    where.lockWait = wait;
    return where;
}

class WriterTest : public testing::TestWithParam<MatrixCase> {};

TEST_P(WriterTest, GivesUpAfterTheWaitSayingAnotherCopyIsWriting) {
    const MatrixCase& c = GetParam();
    for (const bool exclusive : {true, false}) {
        SCOPED_TRACE(exclusive ? "the other copy writes" : "the other copy reads");
        TempFolder dir;
        Lay(dir, c.before);
        OtherCopy other(dir, exclusive);
        const Clock::time_point start = Clock::now();
        const Result r = c.action(Waiting(dir, 150ms));
        const auto waited = Clock::now() - start;
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.reason, "Another copy of the program is writing the files");
        EXPECT_GE(waited, 150ms);
        EXPECT_LT(waited, 3s);
        EXPECT_EQ(Snapshot(dir), c.before);
    }
}

TEST_P(WriterTest, GoesOnOnceTheOtherCopyLetsGo) {
    const MatrixCase& c = GetParam();
    TempFolder dir;
    Lay(dir, c.before);
    OtherCopy other(dir, true);
    std::thread letGo([&] {
        std::this_thread::sleep_for(200ms);
        other.LetGo();
    });
    const Clock::time_point start = Clock::now();
    const Result r = c.action(Waiting(dir, 10s));
    letGo.join();
    EXPECT_TRUE(r.done) << r.reason;
    EXPECT_GE(Clock::now() - start, 150ms);
    EXPECT_EQ(Snapshot(dir), c.after);
}

TEST_P(WriterTest, AKilledHolderLeavesNoLock) {
    const MatrixCase& c = GetParam();
    TempFolder dir;
    Lay(dir, c.before);
    {
        OtherCopy other(dir, true);
        other.Kill();
    }
    const Result r = c.action(Waiting(dir, 0ms));
    EXPECT_TRUE(r.done) << r.reason;
    EXPECT_EQ(Snapshot(dir), c.after);
}

INSTANTIATE_TEST_SUITE_P(Operations, WriterTest, testing::ValuesIn(Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Readers, ReadTogether) {
    TempFolder dir;
    dir.Write(kDdf, ListOf(1, 10));
    OtherCopy other(dir, false);
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(ReadDistributorList(Waiting(dir, 5s)).done);
    EXPECT_LT(Clock::now() - start, 1s);
}

// A reading waits for a writer; when the writer keeps the files beyond the
// wait the list is read all the same, since it is replaced in one step.
TEST(Readers, WaitForAWriterThenReadTheListAsItIs) {
    TempFolder dir;
    dir.Write(kDdf, ListOf(1, 10));
    OtherCopy other(dir, true);
    const Clock::time_point start = Clock::now();
    const LoadResult read = ReadDistributorList(Waiting(dir, 150ms));
    EXPECT_GE(Clock::now() - start, 150ms);
    ASSERT_TRUE(read.done) << read.reason;
    EXPECT_EQ(read.entries[0].name, rules::Fit(PersonNo(1).name, 60));
}

TEST(Readers, MakeNoFile) {
    TempFolder dir;
    dir.Write(kDdf, ListOf(1, 10));
    EXPECT_TRUE(ReadDistributorList(dir.Folder()).done);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{kDdf});
}

// Where the file system locks no folders (as NFS, which answers ENOLCK or
// EBADF), the lock is taken on the lock file, and still keeps writers apart.
TEST(OnAFileSystemThatLocksNoFolders, TheLockFileKeepsTheWritersApart) {
    for (const int error : {ENOLCK, EBADF}) {
        SCOPED_TRACE(error);
        TempFolder dir;
        dir.Write(kDdf, ListOf(1, 10));
        FaultyFileSystem files;
        files.Fail(FileOp::Lock, 1, false, error); // the folder's
        ASSERT_TRUE(Reset(dir.Folder(files)).done);
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{kDdf, kLck}));
        // A writer that holds the lock file's lock keeps the next one out.
        FaultyFileSystem holding, waiting;
        holding.Fail(FileOp::Lock, 1, false, error);
        waiting.Fail(FileOp::Lock, 1, false, error);
        DistFolder held = dir.Folder(holding);
        FolderLock lock(held);
        ASSERT_TRUE(lock.TakeForWriting().ok());
        const ChildEnd other = RunInChild([&] {
            DistFolder where = dir.Folder(waiting);
            where.lockWait = 100ms;
            return Reset(where).reason == "Another copy of the program is writing the files" ? 0
                                                                                             : 1;
        });
        EXPECT_TRUE(other.Exited(0));
    }
}

TEST(InstanceLock, BlocksAnotherGuardAndNoOperation) {
    TempFolder dir;
    dir.Write(kDdf, ListOf(1, 10));
    InstanceLock first(dir.Folder());
    ASSERT_EQ(first.Take(), InstanceLock::Result::Taken) << first.Error().Reason();
    EXPECT_EQ(first.Path(), dir.PathOf(kLck));
    EXPECT_TRUE(ResetList(Waiting(dir, 0ms)).done);
    EXPECT_TRUE(ReadDistributorList(Waiting(dir, 0ms)).done);

    InstanceLock second(dir.Folder());
    EXPECT_EQ(second.Take(), InstanceLock::Result::HeldElsewhere);
    const ChildEnd inAnotherProcess = RunInChild([&] {
        InstanceLock third(dir.Folder());
        return static_cast<int>(third.Take());
    });
    EXPECT_TRUE(inAnotherProcess.Exited(static_cast<int>(InstanceLock::Result::HeldElsewhere)));

    // And an operation in another process does not block the guard.
    OtherCopy writer(dir, true);
    InstanceLock fourth(dir.Folder());
    EXPECT_EQ(fourth.Take(), InstanceLock::Result::HeldElsewhere); // still the first's
}

TEST(InstanceLock, FailsOnALinkAndLeavesIt) {
    TempFolder dir, elsewhere;
    elsewhere.Write("target", "stays");
    ASSERT_EQ(::symlink(elsewhere.PathOf("target").c_str(), dir.PathOf(kLck).c_str()), 0);
    InstanceLock lock(dir.Folder());
    EXPECT_EQ(lock.Take(), InstanceLock::Result::Failed);
    EXPECT_EQ(lock.Error().Reason(), "Too many levels of symbolic links");
    EXPECT_EQ(elsewhere.State("target"), "stays");
}

} // namespace
} // namespace tav
