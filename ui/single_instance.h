// Whether another instance of the program runs for this user.
//
// The guard holds a kernel lock on a lock file, in the first of these places
// that can be trusted and used:
//   1. the user's runtime directory $XDG_RUNTIME_DIR, when it is the user's
//      own folder with mode 0700;
//   2. a folder <temp>/tavcalc-<uid> made with mode 0700, when it is (or
//      becomes) the user's own real folder with that mode;
//   3. the lock file of the distributors files in the working folder, on a
//      byte of its own (folder_lock.h): another user's folder or link at the
//      place of 2 cannot switch the guard off, and two instances that work in
//      one folder always meet there.
// The kernel releases the lock when the process ends in any way, so a crashed
// or killed instance never blocks the next one.
//
//   SingleInstanceGuard guard;                 // lives as long as the program
//   if (guard.Check() == InstanceCheck::AlreadyRunning) { ...refuse...; return 0; }
//   // Failed: the question cannot be answered (guard.ErrorText() says why);
//   // the program runs as if it were the first.
#pragma once

#include <QString>

#include <memory>

namespace tav {
class InstanceLock;
}

namespace tav::ui {

enum class InstanceCheck { First, AlreadyRunning, Failed };

class SingleInstanceGuard {
public:
    // `name` names the lock file ("<name>.lock") of places 1 and 2;
    // `workingFolder` is place 3, the current directory when empty.
    explicit SingleInstanceGuard(const QString& name = QStringLiteral("tavcalc"),
                                 const QString& workingFolder = QString());
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // The first call takes the lock if it can; later calls repeat its answer.
    InstanceCheck Check();

    QString LockFilePath() const { return path_; }
    // Why a place was passed over, and why the guard failed.
    QString ErrorText() const { return error_; }

private:
    InstanceCheck CheckInFolder(const QString& folder);
    InstanceCheck CheckInWorkingFolder();

    QString name_;
    QString workingFolder_;
    QString path_;
    QString error_;
    int fd_ = -1;
    std::unique_ptr<InstanceLock> workingFolderLock_;
    bool checked_ = false;
    InstanceCheck result_ = InstanceCheck::Failed;
};

} // namespace tav::ui
