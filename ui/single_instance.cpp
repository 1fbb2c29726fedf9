#include "ui/single_instance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav::ui {

namespace {

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A directory of this user that nobody else can write into.
bool IsPrivateFolder(const QByteArray& path, bool followLink, QString* why) {
    struct stat st {};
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
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        *why = QStringLiteral("%1 can be written by others").arg(QString::fromLocal8Bit(path));
        return false;
    }
    return true;
}

// The folder for the lock file, or an empty text with the reason.
QString RuntimeFolder(QString* error) {
    QString why;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && IsPrivateFolder(runtime, true, &why))
        return QString::fromLocal8Bit(runtime);

    const QString fallback = QStringLiteral("%1/tavcalc-%2")
                                 .arg(QDir::tempPath())
                                 .arg(static_cast<qulonglong>(::getuid()));
    const QByteArray path = QFile::encodeName(fallback);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        if (error) *error = QStringLiteral("%1: %2").arg(fallback, SystemError(errno));
        return {};
    }
    // An existing folder must be our own real folder, not a link planted there.
    if (!IsPrivateFolder(path, false, &why)) {
        if (error) *error = why;
        return {};
    }
    return fallback;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& name) : name_(name) {}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (fd_ >= 0) ::close(fd_); // releases the lock; the file stays for the next start
}

InstanceCheck SingleInstanceGuard::Check() {
    if (checked_) return result_;
    checked_ = true;
    const QString folder = RuntimeFolder(&error_);
    if (folder.isEmpty()) return result_ = InstanceCheck::Failed;
    path_ = folder + QLatin1Char('/') + name_ + QStringLiteral(".lock");

    const QByteArray file = QFile::encodeName(path_);
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error_ = QStringLiteral("%1: %2").arg(path_, SystemError(errno));
        return result_ = InstanceCheck::Failed;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return result_ = InstanceCheck::AlreadyRunning;
        error_ = QStringLiteral("%1: %2").arg(path_, SystemError(why));
        return result_ = InstanceCheck::Failed;
    }
    fd_ = fd;
    // The process number is only for people looking at the file.
    const QByteArray pid = QByteArray::number(static_cast<qlonglong>(::getpid())) + '\n';
    if (::ftruncate(fd_, 0) == 0 && ::write(fd_, pid.constData(), pid.size()) < 0) {
        // Not needed for the lock itself.
    }
    return result_ = InstanceCheck::First;
}

} // namespace tav::ui
