// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether another instance of the program runs for this user.
//
// The guard holds a kernel lock on a lock file, in the first of these places
// that can be trusted and used:
//   1. the user's runtime directory $XDG_RUNTIME_DIR, when it is the user's
//      own folder with mode 0700;
//   2. a folder <temp>/tavcalc-<uid> made with mode 0700, when it is (or
//      becomes) the user's own real folder with that mode;
//   3. a last place that the program gives it (InstanceLockPlace); tavcalc
//      gives a lock file in the folder it works in, so that another user's
//      folder or link at the place of 2 cannot switch the guard off, and two
//      instances that work in one folder always meet there. Without a last
//      place the guard fails where 1 and 2 cannot be used.
// The kernel releases the lock when the process ends in any way, so a crashed
// or killed instance never blocks the next one.
//
//   SingleInstanceGuard guard(QStringLiteral("tavcalc"), WorkingFolderLock());
//   if (guard.Check() == InstanceCheck::AlreadyRunning) { ...refuse...; return 0; }
//   // Failed: the question cannot be answered (guard.ErrorText() says why);
//   // the program runs as if it were the first.
#pragma once

#include <QString>

#include <memory>

namespace tav::ui {

enum class InstanceCheck { First, AlreadyRunning, Failed };

// The guard's last place: a lock that it takes at most once and holds as long
// as it lives.
class InstanceLockPlace {
public:
    virtual ~InstanceLockPlace() = default;
    // The lock file.
    virtual QString Path() const = 0;
    // First when the lock is taken, AlreadyRunning when another instance
    // holds it, Failed when it cannot be had.
    virtual InstanceCheck Take() = 0;
    // Why Take failed, with the path.
    virtual QString ErrorText() const = 0;
};

class SingleInstanceGuard {
public:
    // `name` names the lock file ("<name>.lock") of places 1 and 2;
    // `lastPlace` is place 3.
    explicit SingleInstanceGuard(const QString& name = QStringLiteral("tavcalc"),
                                 std::unique_ptr<InstanceLockPlace> lastPlace = nullptr);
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
    InstanceCheck CheckInLastPlace();

    QString name_;
    std::unique_ptr<InstanceLockPlace> lastPlace_;
    QString path_;
    QString error_;
    int fd_ = -1;
    bool checked_ = false;
    InstanceCheck result_ = InstanceCheck::Failed;
};

} // namespace tav::ui
