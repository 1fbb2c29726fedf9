// Whether another instance of the program runs for this user.
//
// The guard holds an flock()ed lock file in the user's runtime directory
// ($XDG_RUNTIME_DIR when it is a private directory of the user; otherwise a
// private folder <temp>/tavcalc-<uid>, created with mode 0700 and refused if
// it is not the user's own). The kernel releases the lock when the process
// ends in any way, so a crashed or killed instance never blocks the next one.
//
//   SingleInstanceGuard guard;                 // lives as long as the program
//   if (guard.Check() == InstanceCheck::AlreadyRunning) { ...refuse...; return 0; }
//   // Failed: the question cannot be answered (guard.ErrorText() says why);
//   // the program runs as if it were the first.
#pragma once

#include <QString>

namespace tav::ui {

enum class InstanceCheck { First, AlreadyRunning, Failed };

class SingleInstanceGuard {
public:
    // `name` names the lock file ("<name>.lock"); the folder makes it per user.
    explicit SingleInstanceGuard(const QString& name = QStringLiteral("tavcalc"));
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // The first call takes the lock if it can; later calls repeat its answer.
    InstanceCheck Check();

    QString LockFilePath() const { return path_; }
    QString ErrorText() const { return error_; }

private:
    QString name_;
    QString path_;
    QString error_;
    int fd_ = -1;
    bool checked_ = false;
    InstanceCheck result_ = InstanceCheck::Failed;
};

} // namespace tav::ui
