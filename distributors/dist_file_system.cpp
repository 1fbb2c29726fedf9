// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/dist_file_system.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace tav {
namespace {

int Flags(OpenMode mode) {
    switch (mode) {
    case OpenMode::Read: return O_RDONLY;
    case OpenMode::Update: return O_RDWR;
    case OpenMode::OpenOrCreate: return O_RDWR | O_CREAT;
    case OpenMode::CreateNew: return O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
    case OpenMode::ReadOwn: return O_RDONLY | O_NOFOLLOW;
    case OpenMode::LockShared: return O_RDONLY | O_NOFOLLOW;
    case OpenMode::LockWrite: return O_RDWR | O_CREAT | O_NOFOLLOW;
    }
    return O_RDONLY;
}

IoStatus LastError() {
    return {errno};
}

int OpenRetrying(const char* path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

class PosixFileSystem final : public FileSystem {
public:
    IoStatus Open(const std::string& path, OpenMode mode, FileId& file) override {
        // O_NONBLOCK keeps a FIFO from waiting for its other end; regular
        // files do not heed it.
        const int fd = OpenRetrying(path.c_str(), Flags(mode) | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) return LastError();
        struct stat st {};
        int refused = 0;
        if (::fstat(fd, &st) != 0)
            refused = errno;
        else if (S_ISDIR(st.st_mode))
            refused = EISDIR;
        else if (!S_ISREG(st.st_mode))
            refused = kNotRegularFile;
        if (refused != 0) {
            ::close(fd);
            return {refused};
        }
        file = fd;
        return {};
    }

    IoStatus Read(FileId file, std::size_t max, std::string& out) override {
        const std::size_t start = out.size();
        out.resize(start + max);
        std::size_t got = 0;
        while (got < max) {
            const ssize_t n = ::read(file, out.data() + start + got, max - got);
            if (n < 0) {
                if (errno == EINTR) continue;
                const IoStatus failed = LastError();
                out.resize(start + got);
                return failed;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        out.resize(start + got);
        return {};
    }

    IoStatus Write(FileId file, std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t n = ::write(file, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                return LastError();
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return {};
    }

    IoStatus WriteAt(FileId file, std::uint64_t offset, std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t n =
                ::pwrite(file, bytes.data(), bytes.size(), static_cast<off_t>(offset));
            if (n < 0) {
                if (errno == EINTR) continue;
                return LastError();
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
            offset += static_cast<std::uint64_t>(n);
        }
        return {};
    }

    IoStatus Truncate(FileId file, std::uint64_t length) override {
        if (::ftruncate(file, static_cast<off_t>(length)) != 0) return LastError();
        return {};
    }

    IoStatus Flush(FileId file) override {
        if (::fsync(file) != 0) return LastError();
        return {};
    }

    IoStatus Info(FileId file, FileInfo& info) override {
        struct stat st {};
        if (::fstat(file, &st) != 0) return LastError();
        info.size = static_cast<std::uint64_t>(st.st_size);
        info.permissions = st.st_mode & 0777;
        return {};
    }

    IoStatus SetPermissions(FileId file, unsigned permissions) override {
        if (::fchmod(file, permissions) != 0) return LastError();
        return {};
    }

    IoStatus Close(FileId file) override {
        // Linux closes the descriptor even when close reports an error, so no retry.
        if (::close(file) != 0) return LastError();
        return {};
    }

    IoStatus Rename(const std::string& from, const std::string& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
        return {};
    }

    IoStatus Remove(const std::string& path) override {
        if (::unlink(path.c_str()) != 0) return LastError();
        return {};
    }

    IoStatus Kind(const std::string& path, EntryKind& kind) override {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT && errno != ENOTDIR) return LastError();
            kind = EntryKind::Missing;
            return {};
        }
        kind = S_ISREG(st.st_mode)   ? EntryKind::Regular
               : S_ISLNK(st.st_mode) ? EntryKind::Link
               : S_ISDIR(st.st_mode) ? EntryKind::Folder
                                     : EntryKind::Other;
        return {};
    }

    IoStatus ReadLink(const std::string& path, std::string& target) override {
        std::string buffer(256, '\0');
        for (;;) {
            const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
            if (n < 0) return LastError();
            if (static_cast<std::size_t>(n) < buffer.size()) {
                buffer.resize(static_cast<std::size_t>(n));
                target = std::move(buffer);
                return {};
            }
            buffer.resize(buffer.size() * 2);
        }
    }

    IoStatus SyncFolder(const std::string& path) override {
        const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (fd < 0) return LastError();
        const IoStatus status = ::fsync(fd) == 0 ? IoStatus{} : LastError();
        ::close(fd);
        return status;
    }

    IoStatus Lock(FileId file, LockRange range, bool exclusive,
                  std::chrono::milliseconds wait) override {
        // Open-file-description locks: they belong to the open file, so two
        // opens in one process exclude each other too, and the kernel lets go
        // of them when the process dies.
        struct flock request {};
        request.l_type = exclusive ? F_WRLCK : F_RDLCK;
        request.l_whence = SEEK_SET;
        request.l_start = range == LockRange::Files ? 0 : 1;
        request.l_len = 1;
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + wait;
        std::chrono::microseconds pause{200};
        for (;;) {
            if (::fcntl(file, F_OFD_SETLK, &request) == 0) return {};
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EACCES) return LastError();
            const Clock::time_point now = Clock::now();
            if (now >= deadline) return {EWOULDBLOCK};
            // Short pauses: the other holder's operation takes milliseconds.
            std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
            pause = std::min(pause * 2, std::chrono::microseconds{1000});
        }
    }
};

} // namespace

std::string IoStatus::Reason() const {
    switch (error) {
    case 0: return {};
    case kNotRegularFile: return "Not a regular file";
    case kFilesBusy: return "Another copy of the program is writing the files";
    default: return std::generic_category().message(error);
    }
}

FileSystem& RealFileSystem() {
    static PosixFileSystem files;
    return files;
}

std::string DistFolder::PathOf(std::string_view name) const {
    if (dir.empty()) return std::string(name);
    std::string path = dir;
    if (path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

} // namespace tav
