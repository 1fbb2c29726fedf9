// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A copy of the program killed at any moment of a writing operation: the
// operation runs in a child process that stops dead before each of its file
// calls in turn (and in the middle of each write), and then one fresh reading
// of the list in this process must find the files exactly as they were
// before, or, once the journal was gone, exactly as the operation makes them,
// with no journal or temporary file left. The reading that does the taking
// back is itself stopped at each of its calls, and taken back again.
#include "distributors/list_file.h"
#include "tests/distributors/operation_cases.h"
#include "tests/distributors/support/child_process.h"
#include "tests/distributors/support/faulty_file_system.h"
#include "tests/distributors/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

using namespace matrix;

struct Stop {
    int call;  // from 1
    bool torn; // in the middle of a write
};

std::string StopName(const Stop& stop) {
    return std::string(stop.torn ? "in the middle of call " : "before call ") +
           std::to_string(stop.call);
}

// The trace of the operation run to its end on the given files.
std::vector<FaultyFileSystem::Call> CleanTrace(const MatrixCase& c) {
    TempFolder dir;
    Lay(dir, c.before);
    FaultyFileSystem files;
    files.SkipDiskFlushes();
    EXPECT_TRUE(c.action(dir.Folder(files)).done);
    return files.Trace();
}

// The call (from 1) that writes the journal's done line, its second write:
// once it is made, the change counts as done.
int CommitCall(const std::vector<FaultyFileSystem::Call>& trace) {
    int writes = 0;
    for (std::size_t i = 0; i < trace.size(); ++i)
        if (trace[i].op == FileOp::Write && trace[i].on == kJrn && ++writes == 2)
            return static_cast<int>(i) + 1;
    return 0;
}

bool IsWrite(const FaultyFileSystem::Call& call) {
    return call.op == FileOp::Write || call.op == FileOp::WriteAt;
}

// Runs action in a child over the folder, stopped at `stop`; true when it stopped there.
bool StoppedIn(const TempFolder& dir, const Action& action, const Stop& stop) {
    const ChildEnd end = RunInChild([&] {
        FaultyFileSystem files;
        files.SkipDiskFlushes();
        files.StopAt(stop.call, stop.torn);
        action(dir.Folder(files));
        return 0;
    });
    return end.Exited(FaultyFileSystem::kStopped);
}

testing::AssertionResult NothingLeftBehind(const TempFolder& dir) {
    for (const std::string& name : dir.Names())
        if (!IsFileOfTheScheme(name)) return testing::AssertionFailure() << "left behind: " << name;
    return testing::AssertionSuccess();
}

Result Read(const DistFolder& where) {
    const LoadResult read = ReadDistributorList(where);
    return {read.done, read.reason};
}

class KillMatrixTest : public testing::TestWithParam<MatrixCase> {};

TEST_P(KillMatrixTest, TheNextReadingFindsTheOldOrTheNewFiles) {
    const MatrixCase& c = GetParam();
    const std::vector<FaultyFileSystem::Call> trace = CleanTrace(c);
    const int commit = CommitCall(trace);
    ASSERT_GT(commit, 0);
    std::vector<Stop> stops;
    for (int call = 1; call <= static_cast<int>(trace.size()); ++call) {
        stops.push_back({call, false});
        if (IsWrite(trace[static_cast<std::size_t>(call - 1)])) stops.push_back({call, true});
    }
    for (const Stop& stop : stops) {
        SCOPED_TRACE(StopName(stop) + ", " +
                     std::string(FileOpName(trace[static_cast<std::size_t>(stop.call - 1)].op)) +
                     " " + trace[static_cast<std::size_t>(stop.call - 1)].what);
        TempFolder dir;
        Lay(dir, c.before);
        ASSERT_TRUE(StoppedIn(dir, c.action, stop));
        const LoadResult read = ReadDistributorList(dir.Folder());
        EXPECT_TRUE(read.done) << read.reason;
        EXPECT_EQ(Snapshot(dir), stop.call > commit ? c.after : c.before);
        EXPECT_TRUE(NothingLeftBehind(dir));
    }
    RecordProperty("stops", static_cast<int>(stops.size()));
}

// The reading that takes an interrupted change back is killed too, at each
// of its own calls; the reading after it takes the change back all the same.
TEST_P(KillMatrixTest, AKilledTakingBackIsTakenBackAgain) {
    const MatrixCase& c = GetParam();
    // Stopped just before the journal goes, every file has changed, so the
    // taking back has the most to do; half-way, some files have.
    const int commit = CommitCall(CleanTrace(c));
    ASSERT_GT(commit, 0);
    int stops = 0;
    for (const int changeStop : {commit, commit / 2}) {
        for (int readStop = 1;; ++readStop, ++stops) {
            SCOPED_TRACE("change stopped before call " + std::to_string(changeStop) +
                         ", reading before call " + std::to_string(readStop));
            TempFolder dir;
            Lay(dir, c.before);
            ASSERT_TRUE(StoppedIn(dir, c.action, {changeStop, false}));
            const bool readingStopped = StoppedIn(dir, Read, {readStop, false});
            ASSERT_TRUE(ReadDistributorList(dir.Folder()).done);
            EXPECT_EQ(Snapshot(dir), c.before);
            EXPECT_TRUE(NothingLeftBehind(dir));
            if (!readingStopped) break;
            ASSERT_LT(readStop, 200) << "the reading never ends";
        }
    }
    RecordProperty("stops", stops);
}

INSTANTIATE_TEST_SUITE_P(Operations, KillMatrixTest, testing::ValuesIn(Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tav
