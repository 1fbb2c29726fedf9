// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/distributors/support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <unistd.h>

namespace tav {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and path_ is taken after
    // the call.
    std::string pattern = (fs::temp_directory_path() / "tavcalc-dist-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overloads keep a failed clean-up from throwing out of the destructor.
    std::error_code ignored;
    // Tests make files and folders read-only; make them removable again.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    // The iterator enters a folder on increment, after the body has given back its rights, so
    // locked folders are reached too.
    for (auto it = fs::recursive_directory_iterator(path_, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string TempFolder::PathOf(std::string_view name) const {
    // An absolute name would replace path_ instead of being added to it.
    return (fs::path(path_) / name).string();
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also sets the stream's error state, so this one test covers opening and
    // writing.
    if (!out) throw std::runtime_error("cannot write " + PathOf(name));
}

void TempFolder::MakeFolder(std::string_view name) const {
    fs::create_directory(PathOf(name));
}

void TempFolder::Remove(std::string_view name) const {
    // A missing name is no error, but a folder that still has entries throws.
    fs::remove(PathOf(name));
}

std::string TempFolder::State(std::string_view name) const {
    const fs::path path = PathOf(name);
    std::error_code error;
    // Folders are tested first, since exists() is true for them as well.
    if (fs::is_directory(path, error)) return AFolder;
    if (!fs::exists(path, error)) return Missing;
    std::ifstream in(path, std::ios::binary);
    // One read of the whole file: tests take thousands of snapshots.
    std::ostringstream bytes;
    // An empty file inserts nothing and gives an empty string, distinct from Missing.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> TempFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

bool RunningAsRoot() {
    return geteuid() == 0;
}

} // namespace tav
