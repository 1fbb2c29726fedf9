// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Real processes on one folder, with the real files: two copies of the
// program inserting at once, and a copy killed with SIGKILL at random
// moments of repeated insertions. Afterwards the kept file and the list hold
// every insertion that was reported done exactly once, nothing else, and the
// leaving distributors in the order they left.
#include "distributors/insert_distributor.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"
#include "tests/distributors/format_rules.h"
#include "tests/distributors/operation_cases.h"
#include "tests/distributors/support/child_process.h"
#include "tests/distributors/support/temp_folder.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <unistd.h>

namespace tav {
namespace {

using namespace matrix;

// Who a stored group or record is, by its bytes.
class Persons {
public:
    void Add(int n) {
        groups_[rules::Group(PersonNo(n))] = n;
        records_[rules::Record(PersonNo(n))] = n;
    }
    // The persons of the kept file's groups in order; -1 for bytes that are
    // no group of a known person.
    std::vector<int> InKept(const std::string& kept) const {
        std::vector<int> found;
        for (std::size_t at = 0; at < kept.size(); at += 235) {
            const auto it = groups_.find(kept.substr(at, 235));
            found.push_back(it == groups_.end() ? -1 : it->second);
        }
        return found;
    }
    std::vector<int> InList(const std::string& list) const {
        std::vector<int> found;
        for (std::size_t at = 0; at < list.size(); at += RecordLength) {
            const auto it = records_.find(list.substr(at, RecordLength));
            found.push_back(it == records_.end() ? -1 : it->second);
        }
        return found;
    }

private:
    std::map<std::string, int> groups_, records_;
};

// Inserts persons first, first + 1, ... in a child, writing the number of
// each done insertion to `report` as it is done, with a pause of up to
// maxPause between them (no user enters distributors faster); returns the
// number of insertions that failed.
int InsertInTurn(const TempFolder& dir, int first, int count, int report,
                 std::chrono::microseconds maxPause = {}) {
    std::mt19937 random(static_cast<unsigned>(first));
    std::uniform_int_distribution<long> pause(0, maxPause.count());
    int failed = 0;
    for (int n = first; n < first + count; ++n) {
        if (maxPause.count() > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        const rules::Person p = PersonNo(n);
        if (!InsertDistributor(p.name, p.addr, p.pay, dir.Folder()).done) {
            ++failed;
            continue;
        }
        if (::write(report, &n, sizeof n) != sizeof n) return 100;
    }
    return failed;
}

std::vector<int> Reported(int fd) {
    std::vector<int> done;
    int n;
    while (::read(fd, &n, sizeof n) == sizeof n)
        done.push_back(n);
    return done;
}

TEST(TwoCopies, InsertingAtOnceLoseNothingAndLogNothingTwice) {
    constexpr int kEach = 150;
    TempFolder dir;
    dir.Write(kDdf, ListOf(1, 10));
    Persons persons;
    for (int n = 1; n <= 10; ++n)
        persons.Add(n);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    struct Copy {
        int first;
        int report[2];
        pid_t pid;
    };
    std::array<Copy, 2> copies{{{1001, {}, -1}, {2001, {}, -1}}};
    for (Copy& copy : copies) {
        for (int n = copy.first; n < copy.first + kEach; ++n)
            persons.Add(n);
        ASSERT_EQ(::pipe2(copy.report, O_CLOEXEC), 0);
        copy.pid = StartChild([&] {
            ::close(go[1]);
            char byte;
            if (::read(go[0], &byte, 1) < 0) return 101; // both start together
            return InsertInTurn(dir, copy.first, kEach, copy.report[1],
                                std::chrono::milliseconds(2));
        });
        ::close(copy.report[1]);
    }
    ::close(go[0]);
    ::close(go[1]); // go
    std::set<int> reported;
    for (Copy& copy : copies) {
        const ChildEnd end = WaitForChild(copy.pid, std::chrono::seconds(60));
        EXPECT_TRUE(end.Exited(0))
            << "copy from " << copy.first << ": status " << end.status << ", signal " << end.signal;
        for (const int n : Reported(copy.report[0]))
            reported.insert(n);
        ::close(copy.report[0]);
    }
    EXPECT_EQ(reported.size(), 2u * kEach);

    const std::string kept = dir.State(kKdf);
    ASSERT_EQ(kept.size() % 235, 0u) << "only whole groups, and no restart at this size";
    std::vector<int> order = persons.InKept(kept);
    for (const int n : persons.InList(dir.State(kDdf)))
        order.push_back(n);
    // Each copy's own insertions in its own order, the first ten ahead of them.
    std::map<int, int> seen;
    std::array<int, 2> last = {0, 0};
    int turns = 0, previousCopy = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int n = order[i];
        ASSERT_NE(n, -1) << "unknown bytes at entry " << i;
        EXPECT_EQ(++seen[n], 1) << "person " << n << " twice";
        if (n <= 10) {
            EXPECT_EQ(static_cast<int>(i), n - 1);
            continue;
        }
        const int copy = n >= 2001 ? 1 : 0;
        EXPECT_GT(n, last[static_cast<std::size_t>(copy)]) << "out of order";
        last[static_cast<std::size_t>(copy)] = n;
        turns += previousCopy != -1 && previousCopy != copy;
        previousCopy = copy;
    }
    for (const int n : reported)
        EXPECT_EQ(seen[n], 1) << "person " << n << " was reported inserted";
    EXPECT_EQ(order.size(), 10 + reported.size()) << "an insertion that was not reported";
    RecordProperty("turns", turns); // how often the copies took turns
    std::printf("two copies, %d insertions each: %zu found, %d turns between the copies\n", kEach,
                reported.size(), turns);
}

// A kept file 230 bytes short of the limit: the second insertion restarts it.
std::string KeptNearTheLimit() {
    std::string kept;
    for (int n = 0; kept.size() + 235 <= KeptFileLimit - 230; ++n)
        kept += rules::Group(PersonNo(100000 + n));
    return kept;
}

// The kept file as the insertions make it, from KeptNearTheLimit() on: the
// leaving #1 of each, restarted beyond the limit.
class ExpectedKept {
public:
    const std::string& After(int leavers) {
        for (; leavers_ < leavers; ++leavers_) {
            if (kept_.size() > KeptFileLimit) kept_ = rules::Marker();
            kept_ += rules::Group(PersonNo(leavers_ + 1));
        }
        return kept_;
    }

private:
    std::string kept_ = KeptNearTheLimit();
    int leavers_ = 0;
};

TEST(AKilledCopy, EveryTrialLeavesTenInARowAndEachLeaverLoggedOnce) {
    constexpr int kTrials = 300;
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Up to about twice as long as an insertion that restarts the kept file takes.
    std::uniform_int_distribution<int> pause(0, 10000); // microseconds

    TempFolder dir;
    dir.Write(kDdf, ListOf(1, 10));
    dir.Write(kKdf, KeptNearTheLimit());
    ASSERT_EQ(KeptNearTheLimit().size(), KeptFileLimit - 230);
    int newest = 10; // the person at #10
    ExpectedKept expectedKept;
    int interrupted = 0, insertions = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int report[2];
        ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
        const int first = newest + 1;
        const pid_t child = StartChild([&] { return InsertInTurn(dir, first, 1000, report[1]); });
        ::close(report[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(child, SIGKILL);
        WaitForChild(child, std::chrono::seconds(10));
        const std::vector<int> done = Reported(report[0]);
        ::close(report[0]);
        const int reportedNewest = done.empty() ? newest : done.back();
        interrupted += dir.State(kJrn) != Missing;

        const LoadResult read = ReadDistributorList(dir.Folder());
        ASSERT_TRUE(read.done) << read.reason;
        // The insertion under way may have finished before its report.
        const std::string list = dir.State(kDdf);
        if (list == ListOf(reportedNewest - 8, reportedNewest + 1))
            newest = reportedNewest + 1;
        else
            newest = reportedNewest;
        ASSERT_EQ(list, ListOf(newest - 9, newest));
        const std::string kept = dir.State(kKdf);
        const std::string& expected = expectedKept.After(newest - 10);
        ASSERT_TRUE(kept == expected)
            << kept.size() << " bytes instead of " << expected.size() << ": the leavers of "
            << newest - 10 << " insertions, each once";
        for (const std::string& name : dir.Names())
            ASSERT_TRUE(IsFileOfTheScheme(name)) << "left behind: " << name;
        insertions = newest - 10;
    }
    RecordProperty("insertions", insertions);
    RecordProperty("interrupted", interrupted);
    std::printf("%d kills: %d insertions done, %d kills in the middle of a change\n", kTrials,
                insertions, interrupted);
}

} // namespace
} // namespace tav
