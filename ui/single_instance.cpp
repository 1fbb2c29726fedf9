// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/single_instance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tav::ui {

namespace {

// Decides whether this process is the first by taking an exclusive lock. Check asks RuntimeFolder
// for a usable folder and CheckInFolder locks a file there; if either fails, CheckInLastPlace asks
// the lock place given to the constructor. Reasons for failure gather in error_, and fd_ holds the
// folder lock until the destructor closes it.
QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A directory of this user that nobody else can look into or write into.
bool IsPrivateFolder(const QByteArray& path, bool followLink, QString* why) {
    struct stat st {};
    // lstat looks at a link itself, so a link fails the folder test below; stat looks at what the
    // link points to.
    const int rc = followLink ? ::stat(path.constData(), &st) : ::lstat(path.constData(), &st);
    if (rc != 0) {
        *why = QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(path), SystemError(errno));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *why = QStringLiteral("%1 is not a folder").arg(QString::fromLocal8Bit(path));
        return false;
    }
    if (st.st_uid != ::getuid()) {
        *why = QStringLiteral("%1 belongs to another user").arg(QString::fromLocal8Bit(path));
        return false;
    }
    // The match is exact: 0750 fails, and so does 0500, which the user could not write into.
    if ((st.st_mode & 0777) != 0700) {
        *why = QStringLiteral("%1 is open to others").arg(QString::fromLocal8Bit(path));
        return false;
    }
    return true;
}

// The folder for the lock file, or an empty text with the reasons.
QString RuntimeFolder(QString* why) {
    QStringList reasons;
    QString reason;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // An unset or relative path is passed over without a reason.
    if (!runtime.isEmpty() && runtime.startsWith('/')) {
        if (IsPrivateFolder(runtime, true, &reason)) return QString::fromLocal8Bit(runtime);
        reasons << reason;
    }

    const QString fallback = QStringLiteral("%1/tavcalc-%2")
                                 .arg(QDir::tempPath())
                                 .arg(static_cast<qulonglong>(::getuid()));
    const QByteArray path = QFile::encodeName(fallback);
    // EEXIST is no failure here: the folder may be left from an earlier start, and the next branch
    // checks it either way.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        reasons << QStringLiteral("%1: %2").arg(fallback, SystemError(errno));
    } else if (IsPrivateFolder(path, false, &reason)) {
        // An existing folder must be our own real folder, not a link planted there.
        return fallback;
    } else {
        reasons << reason;
    }
    *why = reasons.join(QStringLiteral("; "));
    return {};
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& name,
                                         std::unique_ptr<InstanceLockPlace> lastPlace)
    : name_(name), lastPlace_(std::move(lastPlace)) {}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (fd_ >= 0) ::close(fd_); // releases the lock; the file stays for the next start
}

InstanceCheck SingleInstanceGuard::Check() {
    if (checked_) return result_;
    checked_ = true;
    const QString folder = RuntimeFolder(&error_);
    if (!folder.isEmpty()) {
        result_ = CheckInFolder(folder);
        // AlreadyRunning is as final as First. Going on to the last place then could find a free
        // lock and let a second instance through.
        if (result_ != InstanceCheck::Failed) return result_;
    }
    return result_ = CheckInLastPlace();
}

InstanceCheck SingleInstanceGuard::CheckInFolder(const QString& folder) {
    path_ = folder + QLatin1Char('/') + name_ + QStringLiteral(".lock");
    const QByteArray file = QFile::encodeName(path_);
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor and holding the
    // lock after this process ends. O_NOFOLLOW makes the open fail if the file name is a link. The
    // file is not truncated yet, since another instance may hold it.
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error_ = QStringLiteral("%1: %2").arg(path_, SystemError(errno));
        return InstanceCheck::Failed;
    }
    int rc;
    do {
        // LOCK_NB returns at once instead of waiting for the holder to end; only a call
        // interrupted by a signal is repeated.
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first because close may change errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return InstanceCheck::AlreadyRunning;
        error_ = QStringLiteral("%1: %2").arg(path_, SystemError(why));
        return InstanceCheck::Failed;
    }
    fd_ = fd;
    // The process number is only for people looking at the file.
    const QByteArray pid = QByteArray::number(static_cast<qlonglong>(::getpid())) + '\n';
    // Emptied before writing, or a shorter number would leave old digits behind: "678" over
    // "12345" would leave a stray "5" line.
    if (::ftruncate(fd_, 0) == 0 &&
        ::write(fd_, pid.constData(), static_cast<std::size_t>(pid.size())) < 0) {
        // Not needed for the lock itself.
    }
    return InstanceCheck::First;
}

InstanceCheck SingleInstanceGuard::CheckInLastPlace() {
    if (!lastPlace_) return InstanceCheck::Failed;
    // Set before Take, so LockFilePath names the last place whatever the outcome.
    path_ = lastPlace_->Path();
    const InstanceCheck check = lastPlace_->Take();
    if (check != InstanceCheck::Failed) return check;
    // Keeps the reasons from the folders in front of the last place's own.
    if (!error_.isEmpty()) error_ += QStringLiteral("; ");
    error_ += lastPlace_->ErrorText();
    return InstanceCheck::Failed;
}

} // namespace tav::ui
