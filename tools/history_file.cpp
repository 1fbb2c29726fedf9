// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/history_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tav {
namespace {

std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

// Makes a folder that is missing; one that is there is kept as it is.
bool MakeFolder(const std::string& path, std::string& why) {
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return true;
    why = path + ": " + std::strerror(errno);
    return false;
}

} // namespace

std::string HistoryPath() {
    std::string state = AbsoluteEnv("XDG_STATE_HOME");
    if (state.empty()) {
        const std::string home = AbsoluteEnv("HOME");
        if (home.empty()) return {};
        state = home + "/.local/state";
    }
    return state + "/tavcalc/history";
}

std::string PrepareHistoryFile(std::string& why) {
    const std::string path = HistoryPath();
    if (path.empty()) {
        why = "neither XDG_STATE_HOME nor HOME names a folder";
        return {};
    }
    // The folders from the state folder's parent down, as the XDG base
    // directory rules make them: missing ones with mode 0700.
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string state = folder.substr(0, folder.rfind('/'));
    if (AbsoluteEnv("XDG_STATE_HOME").empty()) {
        const std::string local = state.substr(0, state.rfind('/'));
        if (!MakeFolder(local, why)) return {};
    }
    if (!MakeFolder(state, why) || !MakeFolder(folder, why)) return {};
    // O_EXCL leaves a file that is there alone; the line editor then reads
    // and writes it as it is, following a link the user made.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return path;
    }
    if (errno != EEXIST) {
        why = path + ": " + std::strerror(errno);
        return {};
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        why = path + " is not a file";
        return {};
    }
    if (info.st_uid != ::geteuid()) {
        why = path + " belongs to another user";
        return {};
    }
    return path;
}

} // namespace tav
