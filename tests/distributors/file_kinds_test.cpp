// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What is at the files' names, and at the names beside them, besides plain
// files: a link planted where a temporary file used to go is never followed;
// a list, kept or copy-number file that is a link is written through, and
// stays a link; a FIFO, device or socket is refused at once.
#include "distributors/copy_number.h"
#include "distributors/folder_lock.h"
#include "distributors/journal.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"
#include "tests/distributors/format_rules.h"
#include "tests/distributors/operation_cases.h"
#include "tests/distributors/support/child_process.h"
#include "tests/distributors/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tav {
namespace {

using namespace matrix;
namespace fs = std::filesystem;

const std::string kPrecious = "a file of the user's that nobody may overwrite\n";

std::string LinkTarget(const TempFolder& dir, const std::string& name) {
    std::error_code error;
    const fs::path target = fs::read_symlink(dir.PathOf(name), error);
    return error ? std::string("<not a link>") : target.string();
}

// Links planted at every name the program ever used for a temporary file,
// and folders planted there, each pointing at a file of the user's.
const std::vector<std::string> kOldTemporaryNames = {"TAVCALC.DDF.tmp", "TAVCALC.KDF.tmp",
                                                     "TAVCALC.KDF.old", "TAVCALC.NMR.tmp"};

class PlantedAtTheTemporaryNames : public testing::TestWithParam<MatrixCase> {};

TEST_P(PlantedAtTheTemporaryNames, LinksAreLeftAloneAndTheirTargetsUnchanged) {
    const MatrixCase& c = GetParam();
    TempFolder dir, elsewhere;
    Lay(dir, c.before);
    for (const std::string& name : kOldTemporaryNames) {
        elsewhere.Write(name, kPrecious);
        ASSERT_EQ(::symlink(elsewhere.PathOf(name).c_str(), dir.PathOf(name).c_str()), 0);
    }
    const Result r = c.action(dir.Folder());
    ASSERT_TRUE(r.done) << r.reason;
    EXPECT_EQ(Snapshot(dir), c.after);
    for (const std::string& name : kOldTemporaryNames) {
        EXPECT_EQ(elsewhere.State(name), kPrecious) << name;
        EXPECT_EQ(LinkTarget(dir, name), elsewhere.PathOf(name)) << name;
    }
}

TEST_P(PlantedAtTheTemporaryNames, FoldersAreNotInTheWay) {
    const MatrixCase& c = GetParam();
    TempFolder dir;
    Lay(dir, c.before);
    for (const std::string& name : kOldTemporaryNames)
        dir.MakeFolder(name);
    const Result r = c.action(dir.Folder());
    ASSERT_TRUE(r.done) << r.reason;
    EXPECT_EQ(Snapshot(dir), c.after);
    for (const std::string& name : kOldTemporaryNames)
        EXPECT_EQ(dir.State(name), TempFolder::AFolder) << name;
}

INSTANTIATE_TEST_SUITE_P(Operations, PlantedAtTheTemporaryNames, testing::ValuesIn(Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

// The lock file and the journal have fixed names, so anybody can put a link
// there. It is never followed and stops nothing: the files' lock needs no
// file, and a writing sets whatever is at the journal's name aside.
TEST(PlantedAtTheOwnNames, ALinkIsNeverFollowedAndStopsNothing) {
    for (const std::string& name : {kLck, kJrn}) {
        SCOPED_TRACE(name);
        for (const MatrixCase& c : Cases()) {
            SCOPED_TRACE(c.name);
            TempFolder dir, elsewhere;
            Lay(dir, c.before);
            elsewhere.Write("target", kPrecious);
            ASSERT_EQ(::symlink(elsewhere.PathOf("target").c_str(), dir.PathOf(name).c_str()), 0);
            EXPECT_TRUE(ReadDistributorList(dir.Folder()).done);
            const Result r = c.action(dir.Folder());
            EXPECT_TRUE(r.done) << r.reason;
            EXPECT_EQ(Snapshot(dir), c.after);
            EXPECT_EQ(elsewhere.State("target"), kPrecious);
            // The link stays, at its name or at the name it was set aside under.
            std::vector<std::string> links;
            for (const std::string& entry : dir.Names())
                if (LinkTarget(dir, entry) == elsewhere.PathOf("target")) links.push_back(entry);
            ASSERT_EQ(links.size(), 1u);
            EXPECT_TRUE(links[0] == name || (name == kJrn && links[0].ends_with(".aside")))
                << links[0];
        }
    }
}

// One of the three files is a link to a file elsewhere (shared, say, between
// two folders): the change goes to the target, and the link stays.
struct LinkedCase {
    const char* name;
    std::string linked; // which of the three files is the link
    bool relative;      // a link by a relative path
    MatrixCase operation;
};

void PrintTo(const LinkedCase& c, std::ostream* out) {
    *out << c.name;
}

std::string StateOf(const World& w, const std::string& name) {
    return name == kDdf ? w.list : name == kKdf ? w.kept : w.number;
}

std::vector<LinkedCase> LinkedCases() {
    const auto find = [](const std::string& name) {
        for (const MatrixCase& c : Cases())
            if (c.name == name) return c;
        ADD_FAILURE() << "no operation " << name;
        return MatrixCase{};
    };
    return {
        {"TheListOfAnInsertion", kDdf, false, find("InsertAppends")},
        {"TheKeptFileOfAnInsertion", kKdf, false, find("InsertAppends")},
        {"TheKeptFileOfARestart", kKdf, false, find("InsertRestartsTheKeptFile")},
        {"TheKeptFileOfARestartByARelativePath", kKdf, true, find("InsertRestartsTheKeptFile")},
        {"TheListOfAReset", kDdf, true, find("ResetList")},
        {"TheCopyNumberFile", kNmr, false, find("WriteCopyNumber")},
    };
}

class LinkedFileTest : public testing::TestWithParam<LinkedCase> {};

TEST_P(LinkedFileTest, IsWrittenThroughAndStaysALink) {
    const LinkedCase& c = GetParam();
    TempFolder dir;
    Lay(dir, c.operation.before);
    // The target in a folder inside the scheme's folder, so that a relative
    // link can reach it too.
    dir.MakeFolder("shared");
    const std::string target = dir.PathOf("shared/" + c.linked);
    fs::rename(dir.PathOf(c.linked), target);
    const std::string linkText = c.relative ? "shared/" + c.linked : target;
    ASSERT_EQ(::symlink(linkText.c_str(), dir.PathOf(c.linked).c_str()), 0);

    const Result r = c.operation.action(dir.Folder());
    ASSERT_TRUE(r.done) << r.reason;
    EXPECT_EQ(LinkTarget(dir, c.linked), linkText);
    EXPECT_EQ(dir.State("shared/" + c.linked), StateOf(c.operation.after, c.linked));
    EXPECT_EQ(Snapshot(dir), c.operation.after); // through the link
    std::vector<std::string> shared;
    for (const auto& entry : fs::directory_iterator(dir.PathOf("shared")))
        shared.push_back(entry.path().filename().string());
    EXPECT_EQ(shared, std::vector<std::string>{c.linked}) << "no temporary file beside the target";
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedFileTest, testing::ValuesIn(LinkedCases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LinkedFile, ATargetThatCannotBeWrittenIsRefused) {
    if (RunningAsRoot()) GTEST_SKIP() << "root writes a read-only file";
    TempFolder dir, elsewhere;
    dir.Write(kKdf, Group(PersonNo(0)));
    elsewhere.Write(kDdf, ListOf(1, 10));
    ASSERT_EQ(chmod(elsewhere.PathOf(kDdf).c_str(), 0444), 0);
    ASSERT_EQ(::symlink(elsewhere.PathOf(kDdf).c_str(), dir.PathOf(kDdf).c_str()), 0);
    const Result r = Insert11(dir.Folder());
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.reason, "Permission denied");
    EXPECT_EQ(elsewhere.State(kDdf), ListOf(1, 10));
    EXPECT_EQ(dir.State(kKdf), Group(PersonNo(0)));
}

TEST(LinkedFile, ALinkIntoAMissingFolderFails) {
    TempFolder dir;
    ASSERT_EQ(::symlink("no/such/folder/file", dir.PathOf(kDdf).c_str()), 0);
    const Result r = Reset(dir.Folder());
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.reason, "No such file or directory");
    EXPECT_EQ(LinkTarget(dir, kDdf), "no/such/folder/file");
}

// Anything but a regular file at a name: every operation that opens it
// answers at once. Each runs in a child that is killed when it hangs.
enum class Thing { Fifo, Device, Socket };

struct OddCase {
    const char* name;
    std::string at;
    Thing thing;
};

void PrintTo(const OddCase& c, std::ostream* out) {
    *out << c.name;
}

void Make(const TempFolder& dir, const OddCase& c) {
    const std::string path = dir.PathOf(c.at);
    dir.Remove(c.at);
    switch (c.thing) {
    case Thing::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); break;
    case Thing::Device: ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); break;
    case Thing::Socket: {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.size(), sizeof address.sun_path);
        path.copy(address.sun_path, path.size());
        ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(s); // the name stays
        break;
    }
    }
}

using Operation = std::function<Outcome(const DistFolder&)>;

struct NamedOperation {
    std::string name;
    Operation run;
    std::set<std::string> opens; // the names it must open
};

std::vector<NamedOperation> AllOperations() {
    const auto outcome = [](const Action& action) {
        return [action](const DistFolder& where) {
            const Result r = action(where);
            return Outcome{r.done, r.reason};
        };
    };
    return {
        {"InsertDistributor", outcome(Insert11), {kDdf, kKdf}},
        {"ResetList", outcome(Reset), {kDdf}},
        {"WriteCopyNumber", outcome(WriteNumber), {kNmr}},
        {"ReadDistributorList",
         [](const DistFolder& where) { return Outcome(ReadDistributorList(where)); },
         {kDdf}},
        {"ReadKeptLines",
         [](const DistFolder& where) { return Outcome(ReadKeptLines(where)); },
         {kKdf}},
        {"ReadCopyNumber",
         [](const DistFolder& where) { return Outcome(ReadCopyNumber(where)); },
         {kNmr}},
    };
}

class OddFileTest : public testing::TestWithParam<OddCase> {};

TEST_P(OddFileTest, EveryOperationAnswersAtOnce) {
    const OddCase& c = GetParam();
    const std::string expected =
        c.thing == Thing::Socket ? "No such device or address" : "Not a regular file";
    for (const NamedOperation& operation : AllOperations()) {
        SCOPED_TRACE(operation.name);
        TempFolder dir;
        Lay(dir, {ListOf(1, 10), Group(PersonNo(0)), kOldNumber});
        Make(dir, c);
        const auto started = std::chrono::steady_clock::now();
        const std::optional<std::string> reason = TextFromChild(
            [&] {
                const Outcome o = operation.run(dir.Folder());
                return o.done ? std::string("done") : o.reason;
            },
            std::chrono::seconds(5));
        ASSERT_TRUE(reason.has_value()) << "still waiting after 5 s";
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        // An operation that does not open the name does not mind it; a
        // reading reads without the lock file or the journal if it must.
        EXPECT_EQ(*reason, operation.opens.count(c.at) ? expected : "done");
    }
}

INSTANTIATE_TEST_SUITE_P(Names, OddFileTest,
                         testing::Values(OddCase{"AFifoForTheList", kDdf, Thing::Fifo},
                                         OddCase{"AFifoForTheKeptFile", kKdf, Thing::Fifo},
                                         OddCase{"AFifoForTheCopyNumber", kNmr, Thing::Fifo},
                                         OddCase{"AFifoForTheLockFile", kLck, Thing::Fifo},
                                         OddCase{"AFifoForTheJournal", kJrn, Thing::Fifo},
                                         OddCase{"ADeviceForTheList", kDdf, Thing::Device},
                                         OddCase{"ADeviceForTheKeptFile", kKdf, Thing::Device},
                                         OddCase{"ASocketForTheList", kDdf, Thing::Socket},
                                         OddCase{"ASocketForTheCopyNumber", kNmr, Thing::Socket}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tav
