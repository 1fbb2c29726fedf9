// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh folder for one test, removed with everything in it afterwards, and
// a look at its files that does not go through the code under test.
#pragma once

#include "distributors/dist_file_system.h"

#include <string>
#include <string_view>
#include <vector>

namespace tav {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }
    std::string PathOf(std::string_view name) const;
    DistFolder Folder(FileSystem& files = RealFileSystem()) const { return {&files, path_}; }

    void Write(std::string_view name, std::string_view bytes) const;
    void MakeFolder(std::string_view name) const;
    void Remove(std::string_view name) const;
    // The bytes of the file, or Missing, or AFolder.
    std::string State(std::string_view name) const;
    // The names in the folder, sorted.
    std::vector<std::string> Names() const;

    static inline const std::string Missing = "<missing>";
    static inline const std::string AFolder = "<a folder>";

private:
    std::string path_;
};

// Permission bits do not stop root, so tests that rely on them skip there.
bool RunningAsRoot();

} // namespace tav
