// Whatever fails part-way, the list and the kept file hold exactly their old
// bytes or exactly their new ones: a failed operation has put them back, or,
// when putting them back failed too, the next reading does. Every call
// through the file seam is made to fail in turn, once and from then on, and
// then again together with each call that follows the failure (the undo and
// the clean-up); real faults follow at the end.
#include "copy_number.h"
#include "faulty_file_system.h"
#include "format_rules.h"
#include "insert_distributor.h"
#include "list_file.h"
#include "temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

namespace tav {
namespace {

using rules::Group;
using rules::ListOf;
using rules::Nobodies;
using rules::PersonNo;
using rules::Record;

const std::string kDdf = "TAVCALC.DDF";
const std::string kKdf = "TAVCALC.KDF";
const std::string kNmr = "TAVCALC.NMR";
const std::string kLck = "TAVCALC.LCK";
const std::string kJrn = "TAVCALC.JRN";
const std::string& Missing = TempFolder::Missing;
const std::string kOldNumber = " 1999-1-1-1-1-1-1\r\n";

struct World {
    std::string list, kept, number;
    bool operator==(const World&) const = default;
};

std::ostream& operator<<(std::ostream& out, const World& w) {
    const auto show = [](const std::string& s) {
        return s.size() > 40 ? std::to_string(s.size()) + " bytes" : "\"" + s + "\"";
    };
    return out << "{list " << show(w.list) << ", kept " << show(w.kept) << ", number "
               << show(w.number) << "}";
}

void Lay(const TempFolder& dir, const World& w) {
    if (w.list != Missing) dir.Write(kDdf, w.list);
    if (w.kept != Missing) dir.Write(kKdf, w.kept);
    if (w.number != Missing) dir.Write(kNmr, w.number);
}

World Snapshot(const TempFolder& dir) {
    return {dir.State(kDdf), dir.State(kKdf), dir.State(kNmr)};
}

struct Result {
    bool done = false;
    std::string reason;
};

using Action = std::function<Result(const DistFolder&)>;

struct MatrixCase {
    const char* name;
    World before;
    World after;
    Action action;
    std::set<FileOp> steps; // the kinds of calls the operation makes, each to fail in some row
};

void PrintTo(const MatrixCase& c, std::ostream* out) {
    *out << c.name;
}

Result Insert11(const DistFolder& where) {
    const rules::Person p = PersonNo(11);
    const InsertOutcome o = InsertDistributor(p.name, p.addr, p.pay, where);
    return {o.done, o.reason};
}

Result Reset(const DistFolder& where) {
    const Outcome o = ResetList(where);
    return {o.done, o.reason};
}

Result WriteNumber(const DistFolder& where) {
    const Outcome o = WriteCopyNumber(" 2026-12-20-3-4-5-37", where);
    return {o.done, o.reason};
}

// A kept file one byte longer than the longest an insertion still appends to.
std::string KeptBeyondTheLimit() {
    return rules::KeptOfLength(90001);
}

std::vector<MatrixCase> Cases() {
    const std::string big = KeptBeyondTheLimit();
    using enum FileOp;
    // Taking the lock, finding the files (no links here), reading the list,
    // the journal, the kept file written at its old length and cut there, the
    // new list beside the old one with its permissions, and the names flushed.
    const std::set<FileOp> append = {Lock,  Kind,    Open,     Read,      Info,
                                     Write, WriteAt, Truncate, Flush,     SetPermissions,
                                     Close, Rename,  Remove,   SyncFolder};
    const std::set<FileOp> replace = {Lock,  Kind,  Open,           Read,   Info,   Write,
                                      Flush, Close, SetPermissions, Rename, Remove, SyncFolder};
    const std::set<FileOp> create = {Lock,  Kind,   Open,   Write,     Flush,
                                     Close, Rename, Remove, SyncFolder};
    return {
        {"InsertAppends",
         {ListOf(1, 10), Group(PersonNo(0)), kOldNumber},
         {ListOf(2, 11), Group(PersonNo(0)) + Group(PersonNo(1)), kOldNumber},
         Insert11,
         append},
        {"InsertRestartsTheKeptFile",
         {ListOf(1, 10), big, kOldNumber},
         {ListOf(2, 11), rules::Marker() + Group(PersonNo(1)), kOldNumber},
         Insert11,
         replace},
        {"InsertCreatesTheKeptFile",
         {ListOf(1, 10), Missing, Missing},
         {ListOf(2, 11), Group(PersonNo(1)), Missing},
         Insert11,
         append},
        {"InsertWithoutAList",
         {Missing, Group(PersonNo(0)), Missing},
         {Nobodies(9) + Record(PersonNo(11)), Group(PersonNo(0)) + Group(rules::Nobody()), Missing},
         Insert11,
         {Lock, Kind, Open, Info, Write, WriteAt, Truncate, Flush, Close, Rename, Remove,
          SyncFolder}},
        {"InsertIntoAShortList",
         {ListOf(1, 2), Group(PersonNo(0)), Missing},
         {Record(PersonNo(2)) + Nobodies(8) + Record(PersonNo(11)),
          Group(PersonNo(0)) + Group(PersonNo(1)), Missing},
         Insert11,
         append},
        {"ResetList",
         {ListOf(1, 10) + "beyond", Group(PersonNo(0)), kOldNumber},
         {rules::NobodyList() + "beyond", Group(PersonNo(0)), kOldNumber},
         Reset,
         replace},
        {"ResetCreatesTheList",
         {Missing, Missing, Missing},
         {rules::NobodyList(), Missing, Missing},
         Reset,
         create},
        {"WriteCopyNumber",
         {ListOf(1, 10), Group(PersonNo(0)), kOldNumber},
         {ListOf(1, 10), Group(PersonNo(0)), " 2026-12-20-3-4-5-37\r\n"},
         WriteNumber,
         replace},
        {"WriteCopyNumberCreatesTheFile",
         {ListOf(1, 10), Group(PersonNo(0)), Missing},
         {ListOf(1, 10), Group(PersonNo(0)), " 2026-12-20-3-4-5-37\r\n"},
         WriteNumber,
         create},
    };
}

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
        EXPECT_TRUE(ReadDistributorList(dir.Folder()).done);
        EXPECT_EQ(Snapshot(dir), c.before);
    }
    // No journal or temporary file is left, at the latest after that reading;
    // the lock file stays.
    for (const std::string& name : dir.Names())
        EXPECT_TRUE(name == kDdf || name == kKdf || name == kNmr || name == kLck)
            << "left behind: " << name;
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
                         [](const auto& info) { return std::string(info.param.name); });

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
        // Nothing new but the lock file, which stays once made.
        std::vector<std::string> namesAfter = dir.Names();
        std::erase(namesAfter, kLck);
        EXPECT_EQ(namesAfter, namesBefore);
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
    [](const auto& info) { return std::string(info.param.name); });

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
