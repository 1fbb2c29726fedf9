// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever fails part-way, the list and the kept file hold exactly their old
// bytes or exactly their new ones: a failed operation has put them back, or,
// when putting them back failed too, the next reading does. Every call
// through the file seam is made to fail in turn, once and from then on, and
// then again together with each call that follows the failure (the undo and
// the clean-up); real faults follow at the end.
#include "distributors/list_file.h"
#include "tests/distributors/format_rules.h"
#include "tests/distributors/operation_cases.h"
#include "tests/distributors/support/faulty_file_system.h"
#include "tests/distributors/support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

namespace tav {
namespace {

using rules::Group;
using rules::ListOf;
using rules::PersonNo;

using namespace matrix;

struct Fault {
    FileOp op;
    int nth;
    bool persistent;
};

std::string RowName(const std::vector<Fault>& faults) {
    std::string name;
    for (const Fault& f : faults) {
        if (!name.empty()) name += " then ";
        name += std::string(f.persistent ? "every " : "") + std::string(FileOpName(f.op)) + "#" +
                std::to_string(f.nth);
    }
    return name.empty() ? "no fault" : name;
}

struct RunResult {
    Result result;
    std::vector<FaultyFileSystem::Call> trace;
    std::array<int, AllFileOps.size()> calls{};
};

// One row: a fresh folder with the old files, the faults, the action, and the checks.
RunResult RunRow(const MatrixCase& c, const std::vector<Fault>& faults) {
    SCOPED_TRACE(RowName(faults));
    TempFolder dir;
    Lay(dir, c.before);
    FaultyFileSystem files;
    files.SkipDiskFlushes();
    for (const Fault& f : faults)
        files.Fail(f.op, f.nth, f.persistent);
    RunResult run;
    run.result = c.action(dir.Folder(files));
    run.trace = files.Trace();
    for (std::size_t i = 0; i < AllFileOps.size(); ++i)
        run.calls[i] = files.Calls(AllFileOps[i]);
    SCOPED_TRACE("calls:\n" + files.TraceText());

    const Result& r = run.result;
    if (r.done) {
        EXPECT_EQ(Snapshot(dir), c.after);
    } else {
        EXPECT_EQ(r.reason, "Input/output error");
        // Put back at once, unless putting back failed too: then the journal
        // stays for the next operation.
        if (dir.State(kJrn) == Missing) {
            EXPECT_EQ(Snapshot(dir), c.before);
        }
    }
    // A clearing up after a done change that failed is finished by the next
    // reading, as is a taking back that failed.
    EXPECT_TRUE(ReadDistributorList(dir.Folder()).done);
    EXPECT_EQ(Snapshot(dir), r.done ? c.after : c.before);
    // No journal or temporary file is left, at the latest after that reading.
    for (const std::string& name : dir.Names())
        EXPECT_TRUE(IsFileOfTheScheme(name)) << "left behind: " << name;
    return run;
}

class FaultMatrixTest : public testing::TestWithParam<MatrixCase> {};

TEST_P(FaultMatrixTest, EveryFailureLeavesOldOrNewBytes) {
    const MatrixCase& c = GetParam();
    const RunResult clean = RunRow(c, {});
    ASSERT_TRUE(clean.result.done) << clean.result.reason;

    std::set<FileOp> failedOps;
    int rows = 1;
    for (std::size_t i = 0; i < AllFileOps.size(); ++i) {
        const FileOp op = AllFileOps[i];
        for (int nth = 1; nth <= clean.calls[i]; ++nth) {
            for (const bool persistent : {false, true}) {
                const RunResult run = RunRow(c, {{op, nth, persistent}});
                ++rows;
                failedOps.insert(op);
                if (persistent || run.result.done) continue;
                // Fail each call that came after the failure as well: the undo
                // and the clean-up must hold up too.
                bool after = false;
                for (const auto& call : run.trace) {
                    if (after) {
                        RunRow(c, {{op, nth, false}, {call.op, call.nth, false}});
                        ++rows;
                        failedOps.insert(call.op);
                    }
                    after |= call.failed;
                }
            }
        }
    }
    RecordProperty("rows", rows);

    // Every kind of step the operation takes has failed in some row.
    for (const FileOp op : c.steps)
        EXPECT_TRUE(failedOps.count(op)) << FileOpName(op);
}

INSTANTIATE_TEST_SUITE_P(Operations, FaultMatrixTest, testing::ValuesIn(Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

// Real faults, without the seam.

struct RealFault {
    const char* name;
    std::function<void(const TempFolder&)> arrange;
    bool permissionBits; // relies on permission bits, which root ignores
    std::string reason;
};

void PrintTo(const RealFault& c, std::ostream* out) {
    *out << c.name;
}

class RealFaultTest : public testing::TestWithParam<RealFault> {};

TEST_P(RealFaultTest, InsertionLeavesBothFilesAsTheyWere) {
    if (GetParam().permissionBits && RunningAsRoot())
        GTEST_SKIP() << "root is not stopped by permission bits";
    for (const std::string& kept : {Group(PersonNo(0)), KeptBeyondTheLimit()}) {
        SCOPED_TRACE(kept.size() > 90000 ? "kept file to restart" : "kept file to append to");
        TempFolder dir;
        const World before{ListOf(1, 10), kept, Missing};
        Lay(dir, before);
        const std::vector<std::string> namesBefore = [&] {
            GetParam().arrange(dir);
            return dir.Names();
        }();
        const World arranged = Snapshot(dir);
        const Result r = Insert11(dir.Folder());
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.reason, GetParam().reason);
        EXPECT_EQ(Snapshot(dir), arranged);
        EXPECT_EQ(dir.Names(), namesBefore); // nothing new
    }
}

void ReadOnly(const TempFolder& dir, const std::string& name) {
    ASSERT_EQ(chmod(dir.PathOf(name).c_str(), 0444), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RealFaultTest,
    testing::Values(RealFault{"ReadOnlyList", [](const TempFolder& d) { ReadOnly(d, kDdf); }, true,
                              "Permission denied"},
                    RealFault{"ReadOnlyKeptFile", [](const TempFolder& d) { ReadOnly(d, kKdf); },
                              true, "Permission denied"},
                    RealFault{
                        "ReadOnlyFolder",
                        [](const TempFolder& d) { ASSERT_EQ(chmod(d.Path().c_str(), 0555), 0); },
                        true, "Permission denied"},
                    RealFault{"FolderInsteadOfTheList",
                              [](const TempFolder& d) {
                                  d.Remove(kDdf);
                                  d.MakeFolder(kDdf);
                              },
                              false, "Is a directory"},
                    RealFault{"FolderInsteadOfTheKeptFile",
                              [](const TempFolder& d) {
                                  d.Remove(kKdf);
                                  d.MakeFolder(kKdf);
                              },
                              false, "Is a directory"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RealFaults, ResetAndCopyNumberInAReadOnlyFolder) {
    if (RunningAsRoot()) GTEST_SKIP() << "root creates files in a read-only folder";
    TempFolder dir;
    const World before{ListOf(1, 10), Group(PersonNo(0)), kOldNumber};
    Lay(dir, before);
    ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
    EXPECT_EQ(Reset(dir.Folder()).reason, "Permission denied");
    EXPECT_EQ(WriteNumber(dir.Folder()).reason, "Permission denied");
    EXPECT_EQ(Snapshot(dir), before);
}

} // namespace
} // namespace tav
