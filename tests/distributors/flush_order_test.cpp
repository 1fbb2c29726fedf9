// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The order of the flushes that a power cut needs, checked on the trace of
// the file calls of every operation and of the taking back of each one
// interrupted: a kill keeps what the kernel holds, so only the trace shows a
// flush that is missing.
//  1. The journal's bytes are flushed, and then its folder, before any other
//     file is touched.
//  2. Every temporary file is flushed after it is written and before it is
//     renamed.
//  3. After each rename or removal of a file, and after each file is written
//     in place, the folder or the file is flushed before the journal goes
//     (its done line is written, or it is removed).
#include "distributors/list_file.h"
#include "tests/distributors/operation_cases.h"
#include "tests/distributors/support/child_process.h"
#include "tests/distributors/support/faulty_file_system.h"
#include "tests/distributors/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

using namespace matrix;
using Call = FaultyFileSystem::Call;
using Trace = std::vector<Call>;

std::string FirstWord(const std::string& text) {
    return text.substr(0, text.find(' '));
}

// The name a call changes, or empty when it changes none.
std::string Changes(const Call& call) {
    switch (call.op) {
    case FileOp::Open:
        // Opening for writing alone changes nothing; creating does.
        return call.what.find("create") != std::string::npos ? FirstWord(call.what) : "";
    case FileOp::Write:
    case FileOp::WriteAt:
    case FileOp::Truncate:
    case FileOp::SetPermissions:
    case FileOp::SetOwner: return call.on;
    case FileOp::Rename:
    case FileOp::Remove: return FirstWord(call.what);
    default: return "";
    }
}

bool Flushes(const Call& call, const std::string& name) {
    return call.op == FileOp::Flush && call.on == name;
}

// The first call from `from` on at which the journal goes: its done line, a
// write after its first flush, or its removal. The end when it never does.
std::size_t JournalGoes(const Trace& trace, std::size_t from) {
    bool flushed = false;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const Call& call = trace[i];
        if (i >= from && ((call.op == FileOp::Write && call.on == kJrn && flushed) ||
                          (call.op == FileOp::Remove && call.what == kJrn)))
            return i;
        flushed |= Flushes(call, kJrn);
    }
    return trace.size();
}

std::string At(const Trace& trace, std::size_t i) {
    if (i >= trace.size()) return "the end";
    return "call " + std::to_string(i + 1) + " (" + std::string(FileOpName(trace[i].op)) + " " +
           trace[i].what + ")";
}

// Rule 1, for an operation that writes a journal.
testing::AssertionResult JournalFlushedFirst(const Trace& trace) {
    std::size_t firstChange = trace.size();
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const std::string name = Changes(trace[i]);
        if (!name.empty() && name != kJrn) {
            firstChange = i;
            break;
        }
    }
    std::string folder;
    bool written = false, flushed = false, folderFlushed = false;
    for (std::size_t i = 0; i < firstChange; ++i) {
        const Call& call = trace[i];
        if (call.op == FileOp::Open && FirstWord(call.what) == kJrn) folder = call.on;
        if (call.op == FileOp::Write && call.on == kJrn) {
            written = true;
            flushed = false;
        }
        if (written && Flushes(call, kJrn)) {
            flushed = true;
            folderFlushed = false;
        }
        if (flushed && !folder.empty() && Flushes(call, folder)) folderFlushed = true;
    }
    if (!written)
        return testing::AssertionFailure() << "no journal before " << At(trace, firstChange);
    if (!flushed)
        return testing::AssertionFailure()
               << "the journal is not flushed before " << At(trace, firstChange);
    if (!folderFlushed)
        return testing::AssertionFailure()
               << "the journal's folder is not flushed before " << At(trace, firstChange);
    return testing::AssertionSuccess();
}

// Rule 2.
testing::AssertionResult TemporariesFlushedBeforeTheirRename(const Trace& trace) {
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const Call& rename = trace[i];
        if (rename.op != FileOp::Rename) continue;
        const std::string from = FirstWord(rename.what);
        if (!from.ends_with(".tmp")) continue;
        bool flushed = false;
        for (std::size_t j = 0; j < i; ++j) {
            if (trace[j].on != from) continue;
            if (trace[j].op == FileOp::Flush)
                flushed = true;
            else if (!Changes(trace[j]).empty())
                flushed = false; // written after its last flush
        }
        if (!flushed)
            return testing::AssertionFailure() << from << " is not flushed before " << At(trace, i);
    }
    return testing::AssertionSuccess();
}

// Rule 3: what must be on the disk before the journal goes, and where its
// flush is: the folder for a rename or a removal, the file for a write in
// place. Empty for none: the journal's own calls, the temporaries' (rule 2),
// and the removals of what is left once the change is done or taken back.
std::string MustBeFlushed(const Call& call) {
    const std::string name = FirstWord(call.what);
    switch (call.op) {
    case FileOp::Rename: return call.on;
    case FileOp::Remove:
        return name == kJrn || name.ends_with(".old") || name.ends_with(".tmp") ? "" : call.on;
    case FileOp::Write:
    case FileOp::WriteAt:
    case FileOp::Truncate: return call.on == kJrn || call.on.ends_with(".tmp") ? "" : call.on;
    default: return "";
    }
}

testing::AssertionResult ChangesFlushedBeforeTheJournalGoes(const Trace& trace) {
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const std::string flushed = MustBeFlushed(trace[i]);
        if (flushed.empty()) continue;
        const std::size_t goes = JournalGoes(trace, i);
        bool found = false;
        for (std::size_t j = i + 1; j < goes && !found; ++j)
            found = Flushes(trace[j], flushed);
        if (!found)
            return testing::AssertionFailure() << At(trace, i) << " is not flushed (" << flushed
                                               << ") before " << At(trace, goes);
    }
    return testing::AssertionSuccess();
}

Trace TraceOf(const Action& action, const TempFolder& dir) {
    FaultyFileSystem files;
    files.SkipDiskFlushes();
    EXPECT_TRUE(action(dir.Folder(files)).done);
    return files.Trace();
}

class FlushOrderTest : public testing::TestWithParam<MatrixCase> {};

TEST_P(FlushOrderTest, OfTheOperation) {
    const MatrixCase& c = GetParam();
    TempFolder dir;
    Lay(dir, c.before);
    const Trace trace = TraceOf(c.action, dir);
    std::string text;
    for (const Call& call : trace)
        text += std::string(FileOpName(call.op)) + " [" + call.on + "] " + call.what + "\n";
    SCOPED_TRACE("calls:\n" + text);
    EXPECT_TRUE(JournalFlushedFirst(trace));
    EXPECT_TRUE(TemporariesFlushedBeforeTheirRename(trace));
    EXPECT_TRUE(ChangesFlushedBeforeTheJournalGoes(trace));
}

// The operation stopped just before its done line (every file changed: the
// most to take back) and half-way, then the reading that takes it back.
TEST_P(FlushOrderTest, OfTheTakingBackOfTheOperationInterrupted) {
    const MatrixCase& c = GetParam();
    int commit = 0;
    {
        TempFolder probe;
        Lay(probe, c.before);
        const Trace trace = TraceOf(c.action, probe);
        int writes = 0;
        for (std::size_t i = 0; i < trace.size() && commit == 0; ++i)
            if (trace[i].op == FileOp::Write && trace[i].on == kJrn && ++writes == 2)
                commit = static_cast<int>(i) + 1;
    }
    ASSERT_GT(commit, 0);
    for (const int stop : {commit, commit / 2}) {
        SCOPED_TRACE("stopped before call " + std::to_string(stop));
        TempFolder dir;
        Lay(dir, c.before);
        const ChildEnd end = RunInChild([&] {
            FaultyFileSystem files;
            files.SkipDiskFlushes();
            files.StopAt(stop);
            c.action(dir.Folder(files));
            return 0;
        });
        ASSERT_TRUE(end.Exited(FaultyFileSystem::kStopped));
        const Trace trace = TraceOf(
            [](const DistFolder& where) {
                return Result{ReadDistributorList(where).done, {}};
            },
            dir);
        EXPECT_TRUE(TemporariesFlushedBeforeTheirRename(trace));
        EXPECT_TRUE(ChangesFlushedBeforeTheJournalGoes(trace));
        EXPECT_EQ(Snapshot(dir), c.before);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, FlushOrderTest, testing::ValuesIn(Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tav
