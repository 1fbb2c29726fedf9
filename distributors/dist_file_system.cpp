// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/dist_file_system.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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
    case OpenMode::CreateNew:
    case OpenMode::CreatePrivate: return O_RDWR | O_CREAT | O_EXCL;
    case OpenMode::LockFile: return O_RDONLY | O_CREAT;
    }
    return O_RDONLY;
}

// Has to come straight after the failed call, since a later call such as close may overwrite
// errno.
IoStatus LastError() {
    return {errno};
}

template <typename Call> int Retrying(Call call) {
    int result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

EntryKind KindOf(mode_t mode) {
    return S_ISREG(mode)   ? EntryKind::Regular
           : S_ISLNK(mode) ? EntryKind::Link
           : S_ISDIR(mode) ? EntryKind::Folder
                           : EntryKind::Other;
}

void Fill(const struct stat& st, EntryInfo& info) {
    info.kind = KindOf(st.st_mode);
    info.device = st.st_dev;
    info.inode = st.st_ino;
    info.size = static_cast<std::uint64_t>(st.st_size);
    info.owner = st.st_uid;
    info.group = st.st_gid;
    info.permissions = st.st_mode & 0777;
}

class PosixFileSystem final : public FileSystem {
public:
    IoStatus OpenFolder(const std::string& path, FileId& folder) override {
        const int fd = Retrying([&] { return ::open(path.c_str(), kFolderFlags); });
        if (fd < 0) return LastError();
        folder = fd;
        return {};
    }

    IoStatus OpenFolderIn(FileId folder, const std::string& name, FileId& inner) override {
        const int fd =
            Retrying([&] { return ::openat(folder, name.c_str(), kFolderFlags | O_NOFOLLOW); });
        if (fd < 0) return LastError();
        inner = fd;
        return {};
    }

    IoStatus Open(FileId folder, const std::string& name, OpenMode mode, FileId& file) override {
        // O_NONBLOCK keeps a FIFO from waiting for its other end; regular
        // files do not heed it.
        const mode_t created = mode == OpenMode::CreatePrivate ? 0600 : 0666;
        const int fd = Retrying([&] {
            return ::openat(folder, name.c_str(), Flags(mode) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                            created);
        });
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
        // Makes room for all of max first and trims it afterwards: with 10 bytes in out, max 100
        // and 30 left in the file, out grows to 110 and ends at 40.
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
        // write may take only part of the bytes, so the rest is offered again; after EINTR nothing
        // was taken and the same bytes go again.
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
            // Keeps offset in step with the bytes left: if 4 of 10 bytes go to offset 100, the
            // other 6 go to 104.
            offset += static_cast<std::uint64_t>(n);
        }
        return {};
    }

    IoStatus Truncate(FileId file, std::uint64_t length) override {
        if (Retrying([&] { return ::ftruncate(file, static_cast<off_t>(length)); }) != 0)
            return LastError();
        return {};
    }

    IoStatus Flush(FileId file) override {
        if (::fsync(file) != 0) return LastError();
        return {};
    }

    IoStatus Info(FileId file, EntryInfo& info) override {
        struct stat st {};
        if (::fstat(file, &st) != 0) return LastError();
        Fill(st, info);
        return {};
    }

    IoStatus SetPermissions(FileId file, unsigned permissions) override {
        if (::fchmod(file, permissions) != 0) return LastError();
        return {};
    }

    IoStatus SetOwner(FileId file, unsigned owner, unsigned group) override {
        if (::fchown(file, owner, group) != 0) return LastError();
        return {};
    }

    IoStatus Close(FileId file) override {
        // Linux closes the descriptor even when close reports an error, so no retry.
        if (::close(file) != 0) return LastError();
        return {};
    }

    IoStatus Rename(FileId folder, const std::string& from, const std::string& to) override {
        if (::renameat(folder, from.c_str(), folder, to.c_str()) != 0) return LastError();
        return {};
    }

    IoStatus Remove(FileId folder, const std::string& name) override {
        if (::unlinkat(folder, name.c_str(), 0) != 0) return LastError();
        return {};
    }

    IoStatus Look(FileId folder, const std::string& name, EntryInfo& info) override {
        struct stat st {};
        info = {};
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return LastError();
            return {};
        }
        Fill(st, info);
        return {};
    }

    IoStatus ReadLink(FileId folder, const std::string& name, std::string& target) override {
        std::string buffer(256, '\0');
        for (;;) {
            const ssize_t n = ::readlinkat(folder, name.c_str(), buffer.data(), buffer.size());
            if (n < 0) return LastError();
            if (static_cast<std::size_t>(n) < buffer.size()) {
                buffer.resize(static_cast<std::size_t>(n));
                target = std::move(buffer);
                return {};
            }
            buffer.resize(buffer.size() * 2);
        }
    }

    IoStatus Lock(FileId file, bool exclusive, std::chrono::milliseconds wait) override {
        // flock, not a record lock: it needs no right to write the file, so
        // a lock file or folder that another user made cannot refuse it.
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + wait;
        std::chrono::microseconds pause{200};
        for (;;) {
            if (::flock(file, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return {};
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) return LastError();
            const Clock::time_point now = Clock::now();
            if (now >= deadline) return {EWOULDBLOCK};
            // Short pauses: the other holder's operation takes milliseconds.
            std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
            pause = std::min(pause * 2, std::chrono::microseconds{1000});
        }
    }

private:
    static constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
};

} // namespace

std::string IoStatus::Reason() const {
    switch (error) {
    case 0: return {};
    case kNotRegularFile: return "Not a regular file";
    case kFilesBusy: return "Another copy of the program is writing the files";
    case kForeignLink: return "Not following another user's link";
    case kForeignJournal: return "Another user's unfinished change is in the way";
    default: return std::generic_category().message(error);
    }
}

FileSystem& RealFileSystem() {
    static PosixFileSystem files;
    return files;
}

} // namespace tav
