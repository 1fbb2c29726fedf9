// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The single-instance guard: in one process, and with real processes,
// including a first instance killed with SIGKILL, and with the fallback place
// taken by somebody else.
#include "calculator/working_folder_lock.h"
#include "ui/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav::ui {
namespace {

// Points XDG_RUNTIME_DIR and TMPDIR at private temporary folders for a test.
class InstanceEnvironment : public ::testing::Test {
protected:
    // GoogleTest skips the test body after a fatal failure here, so no test runs with paths built
    // from a folder that could not be made.
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid() && temp.isValid() && work.isValid());
        ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
        // The environment belongs to the whole process, so a changed value would leak into later
        // tests. TearDown writes back what is read here.
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        oldTemp = qgetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        qputenv("TMPDIR", oldTemp);
    }
    // For user id 1000 this is tavcalc-1000 inside the temporary folder. It only builds the name
    // and creates nothing, so a test can plant something there before the guard looks.
    QString Fallback() const { return temp.path() + QStringLiteral("/tavcalc-%1").arg(::getuid()); }

    // The working folder, the guard's last place.
    QString WorkingLock() const { return work.path() + QStringLiteral("/TAVCALC.LCK"); }

    // GoogleTest makes a new fixture object for each test, so a test starts with three empty
    // folders, and their destructors remove them with any lock file inside.
    QTemporaryDir runtime, temp, work;
    QByteArray oldRuntime, oldTemp;
};

using SingleInstance = InstanceEnvironment;

// The lock lasts as long as the guard object, so the first guard sits in a pointer that can be
// reset in mid-test. The refused second guard is still alive when the third one asks, which shows
// that a refusal leaves no lock behind.
TEST_F(SingleInstance, SecondGuardFindsTheFirstAndFreesItWhenGone) {
    auto first = std::make_unique<SingleInstanceGuard>();
    EXPECT_EQ(first->Check(), InstanceCheck::First);
    EXPECT_EQ(first->LockFilePath(), runtime.path() + "/tavcalc.lock");
    EXPECT_EQ(first->Check(), InstanceCheck::First) << "asking again keeps the answer";
    // Both guards live in one process. A lock that belongs to the process as a whole, such as a
    // POSIX record lock, would let the second one through.
    SingleInstanceGuard second;
    EXPECT_EQ(second.Check(), InstanceCheck::AlreadyRunning);
    first.reset();
    SingleInstanceGuard third;
    EXPECT_EQ(third.Check(), InstanceCheck::First);
}

TEST_F(SingleInstance, LockFileIsPrivateToTheUser) {
    SingleInstanceGuard guard;
    ASSERT_EQ(guard.Check(), InstanceCheck::First);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(guard.LockFilePath()).constData(), &st), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits: read and write
    // for the owner, nothing for group and others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, ::getuid());
}

TEST_F(SingleInstance, WithoutARuntimeFolderAPrivateOneIsMade) {
    qunsetenv("XDG_RUNTIME_DIR");
    SingleInstanceGuard guard;
    ASSERT_EQ(guard.Check(), InstanceCheck::First) << guard.ErrorText().toStdString();
    EXPECT_EQ(QFileInfo(guard.LockFilePath()).path(), Fallback());
    struct stat st {};
    // lstat does not follow a link, so a link to a folder would fail the S_ISDIR check below
    // instead of passing as the folder itself.
    ASSERT_EQ(::lstat(QFile::encodeName(Fallback()).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// XDG_RUNTIME_DIR stays set here. The mode 0777, in place of the 0700 from SetUp, is the one thing
// that sends the guard on to the fallback.
TEST_F(SingleInstance, ASharedRuntimeFolderIsNotTrusted) {
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0777);
    SingleInstanceGuard guard;
    ASSERT_EQ(guard.Check(), InstanceCheck::First);
    EXPECT_EQ(QFileInfo(guard.LockFilePath()).path(), Fallback());
}

// What somebody else may have put at the fallback place before the user's
// first start; none of it may switch the guard off.
struct Planted {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    bool needsRoot; // to give a folder to another user
    // Called at the end of SetUp, when nothing exists at place yet and elsewhere is an empty
    // folder. The function returns void because the ASSERT macros need that.
    std::function<void(const QString& place, const QString& elsewhere)> plant;
};

// GoogleTest finds this by argument type and shows the name of the row; without it a failure would
// list the bytes of the struct.
void PrintTo(const Planted& p, std::ostream* out) {
    *out << p.name;
}

class PlantedFallback : public InstanceEnvironment, public ::testing::WithParamInterface<Planted> {
protected:
    void SetUp() override {
        InstanceEnvironment::SetUp();
        // The skip returns from SetUp before anything is planted, and GoogleTest then leaves out
        // the test body too.
        if (GetParam().needsRoot && ::geteuid() != 0) GTEST_SKIP() << "chown needs root";
        // With the variable gone the guard has to turn to the fallback. The folder itself stays on
        // disk and holds elsewhere.
        qunsetenv("XDG_RUNTIME_DIR");
        elsewhere = runtime.path() + QStringLiteral("/elsewhere");
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        GetParam().plant(Fallback(), elsewhere);
    }
    QString elsewhere;
};

TEST_P(PlantedFallback, TheWorkingFolderGuardsInstead) {
    SingleInstanceGuard first(QStringLiteral("tavcalc"), WorkingFolderLock(work.path()));
    ASSERT_EQ(first.Check(), InstanceCheck::First) << first.ErrorText().toStdString();
    EXPECT_EQ(first.LockFilePath(), WorkingLock());
    // The text is filled even though the answer was First, so a passed-over place can still be
    // reported after a successful start.
    EXPECT_TRUE(first.ErrorText().contains(Fallback())) << "says why the fallback was passed over";
    SingleInstanceGuard second(QStringLiteral("tavcalc"), WorkingFolderLock(work.path()));
    EXPECT_EQ(second.Check(), InstanceCheck::AlreadyRunning);
    // Nothing was made through what was planted.
    EXPECT_TRUE(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlantedFallback,
    ::testing::Values(Planted{"ALinkToAFolder", false,
                              [](const QString& place, const QString& elsewhere) {
                                  // The first argument is the target and the second the link's own
                                  // name. A check that followed the link would see an ordinary
                                  // folder.
                                  ASSERT_TRUE(QFile::link(elsewhere, place));
                              }},
                      Planted{"AFolderOpenToOthers", false,
                              [](const QString& place, const QString&) {
                                  // The umask can take bits away from the mode given to mkdir but
                                  // not from chmod, so the second call is what makes the folder
                                  // open to everybody.
                                  ASSERT_EQ(::mkdir(QFile::encodeName(place).constData(), 0700), 0);
                                  ::chmod(QFile::encodeName(place).constData(), 0777);
                              }},
                      Planted{"AnotherUsersFolder", true,
                              [](const QString& place, const QString&) {
                                  // The mode stays private, so ownership is all that is wrong.
                                  // Root can enter the folder whatever its owner, so being able to
                                  // create a file there proves nothing.
                                  ASSERT_EQ(::mkdir(QFile::encodeName(place).constData(), 0700), 0);
                                  ASSERT_EQ(
                                      ::chown(QFile::encodeName(place).constData(), 65534, 65534),
                                      0);
                              }},
                      Planted{"AFile", false,
                              [](const QString& place, const QString&) {
                                  QFile file(place);
                                  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                              }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SingleInstance, FailsOnlyWhenTheWorkingFolderCannotGuardEither) {
    qunsetenv("XDG_RUNTIME_DIR");
    QDir().mkpath(runtime.path() + "/elsewhere");
    ASSERT_TRUE(QFile::link(runtime.path() + "/elsewhere", Fallback()));
    // The link points at a file that does not exist. An open that followed it with leave to create
    // would make that file, which the last check looks for; the folder was made above so that such
    // an open could succeed.
    ASSERT_TRUE(QFile::link(runtime.path() + "/elsewhere/lock", WorkingLock()));
    SingleInstanceGuard guard(QStringLiteral("tavcalc"), WorkingFolderLock(work.path()));
    EXPECT_EQ(guard.Check(), InstanceCheck::Failed);
    EXPECT_TRUE(guard.ErrorText().contains(Fallback())) << guard.ErrorText().toStdString();
    EXPECT_TRUE(guard.ErrorText().contains(WorkingLock())) << guard.ErrorText().toStdString();
    EXPECT_FALSE(QFile::exists(runtime.path() + "/elsewhere/lock"));
}

TEST_F(SingleInstance, WithoutALastPlaceItFailsWhereTheFirstTwoCannotGuard) {
    qunsetenv("XDG_RUNTIME_DIR");
    QDir().mkpath(runtime.path() + "/elsewhere");
    ASSERT_TRUE(QFile::link(runtime.path() + "/elsewhere", Fallback()));
    // Built without a WorkingFolderLock, so the search ends at the fallback. The same planted link
    // is survived in PlantedFallback, where a working folder is given.
    SingleInstanceGuard guard;
    EXPECT_EQ(guard.Check(), InstanceCheck::Failed);
    EXPECT_TRUE(guard.ErrorText().contains(Fallback())) << guard.ErrorText().toStdString();
}

class TwoProcesses : public InstanceEnvironment {
protected:
    // The child inherits the environment as the test has changed it, and the working directory is
    // set so that its last place is the same file that WorkingLock names.
    void Start(QProcess& p) {
        p.setProgram(TAVCALC_INSTANCE_HELPER);
        p.setWorkingDirectory(work.path());
        p.start();
        ASSERT_TRUE(p.waitForStarted(5000));
    }
    // Starts a first instance and waits until it holds the guard.
    void StartFirst(QProcess& p) {
        Start(p);
        // The helper's first line is the sign that it holds the guard. Starting the second process
        // sooner would leave it to chance which of the two wins.
        ASSERT_TRUE(p.waitForReadyRead(10000));
        EXPECT_TRUE(p.readLine().startsWith("first "));
    }
    void ExpectRefused() {
        QProcess second;
        Start(second);
        ASSERT_TRUE(second.waitForFinished(10000));
        EXPECT_EQ(second.exitCode(), 3);
        EXPECT_EQ(second.readAllStandardOutput(), "running\n");
    }
};

TEST_F(TwoProcesses, SecondStartIsRefusedAndTheFirstKeepsRunning) {
    QProcess first;
    StartFirst(first);
    ExpectRefused();
    EXPECT_EQ(first.state(), QProcess::Running);
    // Closing its input is how the helper is told to finish. Exit code 0 shows an orderly end,
    // after which the next start must be first again.
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitCode(), 0);
    QProcess again;
    StartFirst(again);
    again.closeWriteChannel();
    again.waitForFinished(10000);
}

TEST_F(TwoProcesses, AKilledFirstInstanceDoesNotBlockTheNextStart) {
    QProcess first;
    StartFirst(first);
    first.kill(); // SIGKILL: no cleanup runs, the lock file stays behind
    ASSERT_TRUE(first.waitForFinished(10000));
    // On Unix QProcess reports death by a signal as CrashExit, which confirms that the helper had
    // no chance to tidy up.
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
    // The file outlives its owner, so its mere presence must not count as a running instance.
    EXPECT_TRUE(QFile::exists(runtime.path() + "/tavcalc.lock"));

    QProcess next;
    StartFirst(next);
    // The leftover file must not just be ignored: taken over by the next instance, it has to keep
    // others out again.
    ExpectRefused();
    next.closeWriteChannel();
    ASSERT_TRUE(next.waitForFinished(10000));
}

// Two programs started without a runtime folder, after somebody planted a
// link at the fallback place: the second is still refused.
TEST_F(TwoProcesses, APlantedFallbackDoesNotLetASecondStart) {
    qunsetenv("XDG_RUNTIME_DIR");
    QDir().mkpath(runtime.path() + "/elsewhere");
    ASSERT_TRUE(QFile::link(runtime.path() + "/elsewhere", Fallback()));
    QProcess first;
    StartFirst(first);
    ExpectRefused();
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(WorkingLock()));
}

} // namespace
} // namespace tav::ui
