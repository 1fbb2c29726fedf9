// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/runtime_folder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tav::app {

bool IsPrivateFolder(const std::string& path, uid_t uid) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == uid && (info.st_mode & 07777) == 0700;
}

std::string ChooseRuntimeFolder(const std::string& sessionFolder, const std::string& fallback,
                                uid_t uid) {
    if (IsPrivateFolder(sessionFolder, uid)) return sessionFolder;
    // The mode is given to mkdir and not set afterwards: a folder of that name
    // made by someone else in the meantime is refused by the check below.
    if (mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (IsPrivateFolder(fallback, uid)) return fallback;
    return {};
}

namespace {

// The folder for temporary files as Qt finds it: $TMPDIR, else /tmp.
std::string TempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The user's login name, or the uid when the user database has none.
std::string UserName(uid_t uid) {
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_name != nullptr && *found->pw_name != '\0')
        return found->pw_name;
    return std::to_string(uid);
}

} // namespace

void SetRuntimeFolder() {
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set != nullptr && *set != '\0') return;
    const uid_t uid = geteuid();
    const std::string folder = ChooseRuntimeFolder("/run/user/" + std::to_string(uid),
                                                   TempFolder() + "/runtime-" + UserName(uid), uid);
    // Without a private folder the variable stays unset, and Qt's warning
    // says what is wrong.
    if (!folder.empty()) setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

} // namespace tav::app
