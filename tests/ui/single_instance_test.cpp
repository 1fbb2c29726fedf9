// The single-instance guard: in one process, and with real processes,
// including a first instance killed with SIGKILL.
#include "ui/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav::ui {
namespace {

// Points XDG_RUNTIME_DIR and TMPDIR at private temporary folders for a test.
class InstanceEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid() && temp.isValid());
        ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        oldTemp = qgetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        qputenv("TMPDIR", oldTemp);
    }
    QString Fallback() const { return temp.path() + QStringLiteral("/tavcalc-%1").arg(::getuid()); }

    QTemporaryDir runtime, temp;
    QByteArray oldRuntime, oldTemp;
};

using SingleInstance = InstanceEnvironment;

TEST_F(SingleInstance, SecondGuardFindsTheFirstAndFreesItWhenGone) {
    auto first = std::make_unique<SingleInstanceGuard>();
    EXPECT_EQ(first->Check(), InstanceCheck::First);
    EXPECT_EQ(first->LockFilePath(), runtime.path() + "/tavcalc.lock");
    EXPECT_EQ(first->Check(), InstanceCheck::First) << "asking again keeps the answer";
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
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, ::getuid());
}

TEST_F(SingleInstance, WithoutARuntimeFolderAPrivateOneIsMade) {
    qunsetenv("XDG_RUNTIME_DIR");
    SingleInstanceGuard guard;
    ASSERT_EQ(guard.Check(), InstanceCheck::First) << guard.ErrorText().toStdString();
    EXPECT_EQ(QFileInfo(guard.LockFilePath()).path(), Fallback());
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(Fallback()).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(SingleInstance, ASharedRuntimeFolderIsNotTrusted) {
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0777);
    SingleInstanceGuard guard;
    ASSERT_EQ(guard.Check(), InstanceCheck::First);
    EXPECT_EQ(QFileInfo(guard.LockFilePath()).path(), Fallback());
}

TEST_F(SingleInstance, APlantedLinkOrOpenFolderFails) {
    qunsetenv("XDG_RUNTIME_DIR");
    QDir().mkpath(runtime.path() + "/elsewhere");
    ASSERT_TRUE(QFile::link(runtime.path() + "/elsewhere", Fallback()));
    SingleInstanceGuard linked;
    EXPECT_EQ(linked.Check(), InstanceCheck::Failed);
    EXPECT_FALSE(linked.ErrorText().isEmpty());
    QFile::remove(Fallback());

    ASSERT_EQ(::mkdir(QFile::encodeName(Fallback()).constData(), 0700), 0);
    ::chmod(QFile::encodeName(Fallback()).constData(), 0777);
    SingleInstanceGuard open;
    EXPECT_EQ(open.Check(), InstanceCheck::Failed);
    EXPECT_TRUE(open.ErrorText().contains("written by others")) << open.ErrorText().toStdString();
}

class TwoProcesses : public InstanceEnvironment {
protected:
    void Start(QProcess& p) {
        p.setProgram(TAVCALC_INSTANCE_HELPER);
        p.start();
        ASSERT_TRUE(p.waitForStarted(5000));
    }
    // Starts a first instance and waits until it holds the guard.
    void StartFirst(QProcess& p) {
        Start(p);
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
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(QFile::exists(runtime.path() + "/tavcalc.lock"));

    QProcess next;
    StartFirst(next);
    ExpectRefused();
    next.closeWriteChannel();
    ASSERT_TRUE(next.waitForFinished(10000));
}

} // namespace
} // namespace tav::ui
