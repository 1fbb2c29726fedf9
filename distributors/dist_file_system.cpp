#include "dist_file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tav {
namespace {

int Flags(OpenMode mode) {
    switch (mode) {
    case OpenMode::Read: return O_RDONLY;
    case OpenMode::Update: return O_RDWR;
    case OpenMode::Append: return O_RDWR | O_APPEND;
    case OpenMode::CreateAppend: return O_RDWR | O_APPEND | O_CREAT | O_EXCL;
    case OpenMode::Replace: return O_WRONLY | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

IoStatus LastError() {
    return {errno};
}

IoStatus WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

class PosixFileSystem final : public FileSystem {
public:
    IoStatus Open(const std::string& path, OpenMode mode, FileId& file) override {
        int fd;
        do {
            fd = ::open(path.c_str(), Flags(mode) | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) return LastError();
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

    IoStatus Write(FileId file, std::string_view bytes) override { return WriteAll(file, bytes); }
    IoStatus Append(FileId file, std::string_view bytes) override { return WriteAll(file, bytes); }

    IoStatus Truncate(FileId file, std::uint64_t length) override {
        if (::ftruncate(file, static_cast<off_t>(length)) != 0) return LastError();
        return {};
    }

    IoStatus Flush(FileId file) override {
        if (::fsync(file) != 0) return LastError();
        return {};
    }

    IoStatus Size(FileId file, std::uint64_t& size) override {
        struct stat st {};
        if (::fstat(file, &st) != 0) return LastError();
        size = static_cast<std::uint64_t>(st.st_size);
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
};

} // namespace

std::string IoStatus::Reason() const {
    if (error == 0) return {};
    return std::generic_category().message(error);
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
