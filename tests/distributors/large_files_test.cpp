// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Files far larger than any the program writes (only a damaged or foreign
// file is): each operation on them, and the taking back of one, runs in a
// child whose peak memory is measured, and stays small and quick, as does
// the journal. The large files are sparse, so that making them is quick.
#include "distributors/copy_number.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"
#include "tests/distributors/format_rules.h"
#include "tests/distributors/operation_cases.h"
#include "tests/distributors/support/child_process.h"
#include "tests/distributors/support/faulty_file_system.h"
#include "tests/distributors/support/temp_folder.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tav {
namespace {

using namespace matrix;

constexpr off_t kLarge = off_t{256} * 1024 * 1024;
// Far below the hundreds of megabytes a file of kLarge bytes read whole takes.
constexpr long kMostGrowthKb = 32 * 1024;

// The file `name` made `length` bytes long, beginning with `start`, the rest a hole.
void MakeLarge(const TempFolder& dir, const std::string& name, const std::string& start,
               off_t length) {
    dir.Write(name, start);
    ASSERT_EQ(::truncate(dir.PathOf(name).c_str(), length), 0);
}

struct Measured {
    bool done = false;
    long growthKb = -1; // the peak resident memory above that at the start
    double seconds = 0;
    std::size_t journalBytes = 0; // the most written to the journal at once
};

// Runs the operation in a child, and how much memory it took at its peak.
Measured Measure(const std::function<bool(const DistFolder&)>& operation, const TempFolder& dir) {
    const std::optional<std::string> text = TextFromChild([&] {
        FaultyFileSystem files; // counts the journal's bytes, fails nothing
        const long before = OwnStatusKb("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        const bool done = operation(dir.Folder(files));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::size_t journal = 0;
        for (const FaultyFileSystem::Call& call : files.Trace())
            if (call.op == FileOp::Write && call.on == kJrn)
                journal = std::max(journal, std::stoul(call.what));
        std::ostringstream out;
        out << done << ' ' << OwnStatusKb("VmHWM") - before << ' ' << took.count() << ' '
            << journal;
        return out.str();
    });
    Measured m;
    if (!text) return m;
    std::istringstream in(*text);
    in >> m.done >> m.growthKb >> m.seconds >> m.journalBytes;
    return m;
}

void ExpectSmallAndQuick(const Measured& m, const char* what) {
    EXPECT_TRUE(m.done) << what;
    EXPECT_GE(m.growthKb, 0) << what;
    EXPECT_LT(m.growthKb, kMostGrowthKb) << what;
    EXPECT_LT(m.seconds, 10.0) << what;
    EXPECT_LT(m.journalBytes, 4096u) << what;
    std::printf("%s: %ld kB above the start at the peak, %.3f s, journal %zu bytes\n", what,
                m.growthKb, m.seconds, m.journalBytes);
}

TEST(LargeFiles, AnInsertionBesideALargeKeptFileRestartsItInLittleMemory) {
    TempFolder dir;
    dir.Write(kDdf, ListOf(1, 10));
    MakeLarge(dir, kKdf, Group(PersonNo(0)), kLarge);
    ExpectSmallAndQuick(Measure([](const DistFolder& w) { return Insert11(w).done; }, dir),
                        "insertion beside a 256 MB kept file");
    EXPECT_EQ(dir.State(kKdf), rules::Marker() + Group(PersonNo(1)));
    EXPECT_EQ(dir.State(kDdf), ListOf(2, 11));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{kDdf, kKdf}));
}

TEST(LargeFiles, AResetKeepsWhatALargeListHoldsBeyondItsRecordsInLittleMemory) {
    TempFolder dir;
    constexpr off_t kLength = off_t{32} * 1024 * 1024; // all of it is copied
    MakeLarge(dir, kDdf, ListOf(1, 10) + "beyond", kLength);
    ExpectSmallAndQuick(Measure([](const DistFolder& w) { return Reset(w).done; }, dir),
                        "reset of a 32 MB list file");
    const std::string list = dir.State(kDdf);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kLength));
    EXPECT_EQ(list.substr(0, ListFileLength + 6), rules::NobodyList() + "beyond");
    EXPECT_EQ(list.find_first_not_of('\0', ListFileLength + 6), std::string::npos);
}

TEST(LargeFiles, ACopyNumberWriteOverALargeFileTakesLittleMemory) {
    TempFolder dir;
    MakeLarge(dir, kNmr, "", kLarge);
    ExpectSmallAndQuick(Measure([](const DistFolder& w) { return WriteNumber(w).done; }, dir),
                        "copy-number write over a 256 MB file");
    EXPECT_EQ(dir.State(kNmr), " 2026-12-20-3-4-5-37\r\n");
}

// An insertion killed once it has restarted the large kept file: the reading
// after it puts the large file back by its name, not by its bytes.
TEST(LargeFiles, TakingBackARestartOfALargeKeptFileTakesLittleMemory) {
    TempFolder dir;
    dir.Write(kDdf, ListOf(1, 10));
    MakeLarge(dir, kKdf, Group(PersonNo(0)), kLarge);
    int renames = 0, stop = 0;
    {
        TempFolder probe;
        probe.Write(kDdf, ListOf(1, 10));
        MakeLarge(probe, kKdf, Group(PersonNo(0)), kLarge);
        FaultyFileSystem counting;
        ASSERT_TRUE(Insert11(probe.Folder(counting)).done);
        // Stopped before the list's first rename: the kept file is restarted.
        for (const FaultyFileSystem::Call& call : counting.Trace()) {
            ++stop;
            if (call.op == FileOp::Rename && ++renames == 3) break;
        }
    }
    const ChildEnd stopped = RunInChild([&] {
        FaultyFileSystem files;
        files.StopAt(stop);
        Insert11(dir.Folder(files));
        return 0;
    });
    ASSERT_TRUE(stopped.Exited(FaultyFileSystem::kStopped));
    ASSERT_EQ(dir.State(kKdf), rules::Marker() + Group(PersonNo(1)));
    ExpectSmallAndQuick(
        Measure([](const DistFolder& w) { return ReadDistributorList(w).done; }, dir),
        "taking back the restart of a 256 MB kept file");
    struct stat st {};
    ASSERT_EQ(::stat(dir.PathOf(kKdf).c_str(), &st), 0);
    EXPECT_EQ(st.st_size, kLarge);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{kDdf, kKdf}));
}

TEST(LargeFiles, ShowingALargeKeptFileReadsOnlyItsBeginning) {
    TempFolder dir;
    std::string groups;
    for (int n = 0; n < 100; ++n)
        groups += Group(PersonNo(n));
    MakeLarge(dir, kKdf, groups, kLarge);
    KeptLines kept;
    const Measured m = Measure(
        [&](const DistFolder& w) {
            kept = ReadKeptLines(w);
            return kept.done && kept.cut;
        },
        dir);
    ExpectSmallAndQuick(m, "showing a 256 MB kept file");
    // And what it shows, here.
    kept = ReadKeptLines(dir.Folder());
    ASSERT_TRUE(kept.done) << kept.reason;
    EXPECT_TRUE(kept.cut);
    ASSERT_GE(kept.lines.size(), 400u);
    EXPECT_EQ(kept.lines[0], "Name: " + rules::Fit(PersonNo(0).name, 60));
    // The hole's zero bytes make one long line that goes on beyond: left out.
    EXPECT_EQ(kept.lines.size(), 400u);
}

TEST(LargeFiles, AKeptFileOfExactlyTheLimitIsShownWhole) {
    TempFolder dir;
    std::string bytes;
    while (bytes.size() + 235 <= KeptShowLimit)
        bytes += Group(PersonNo(static_cast<int>(bytes.size() % 89)));
    const std::string last(KeptShowLimit - bytes.size() - 2, 'a');
    bytes += rules::Scr(last) + "\r\n";
    ASSERT_EQ(bytes.size(), KeptShowLimit);
    dir.Write(kKdf, bytes);
    const KeptLines kept = ReadKeptLines(dir.Folder());
    ASSERT_TRUE(kept.done);
    EXPECT_FALSE(kept.cut);
    EXPECT_EQ(kept.lines.back(), last);
    dir.Write(kKdf, rules::KeptOfLength(KeptShowLimit + 1));
    EXPECT_TRUE(ReadKeptLines(dir.Folder()).cut);
}

} // namespace
} // namespace tav
