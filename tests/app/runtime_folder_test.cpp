// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The runtime folder that the program names when the environment names none.
#include "app/runtime_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tav::app {
namespace {

namespace fs = std::filesystem;

// Checks how the program picks a private folder for XDG_RUNTIME_DIR. Each table row puts a session
// and a fallback folder into a fresh scratch folder in the states given by the enumeration, then
// compares the chosen path and the mode the fallback ends up with. Separate tests cover a foreign
// owner and a missing parent. The last two change the real environment of the process, so a guard
// object saves each variable before it is touched and restores it when the test ends.
enum class Place { Missing, Private, Open, File };

struct RuntimeCase {
    const char* name;
    Place session;
    Place fallback;
    // "session", "fallback" or "" (none)
    const char* chosen;
    // The fallback's mode afterwards; 0: it is not a folder.
    unsigned fallbackModeAfter;
};

// A uniquely named folder for one test, removed with its contents at the end. Copying is disabled
// because a second owner would delete the same folder.
class Scratch {
public:
    Scratch() {
        // mkdtemp replaces the X's in place, so it needs a writable string rather than the path's
        // own constant text.
        std::string pattern = (fs::temp_directory_path() / "tavcalc-runtime-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~Scratch() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // Returns the path in every case, so a Missing place still yields a name that the code under
    // test may create.
    std::string Make(const std::string& name, Place place) const {
        const std::string path = path_ + "/" + name;
        switch (place) {
        case Place::Missing: break;
        case Place::Private: Folder(path, 0700); break;
        case Place::Open: Folder(path, 0755); break;
        case Place::File: std::ofstream(path) << "not a folder"; break;
        }
        return path;
    }

private:
    static void Folder(const std::string& path, mode_t mode) {
        fs::create_directory(path);
        // The mode given at creation would be narrowed by the process's umask; chmod sets exactly
        // the bits the case asks for.
        chmod(path.c_str(), mode);
    }
    std::string path_;
};

// Yields 0 for a missing path as well as for a file. The mask drops the file type bits, so a
// private folder gives exactly 0700.
unsigned ModeOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return 0;
    return info.st_mode & 07777;
}

class RuntimeFolder : public ::testing::TestWithParam<RuntimeCase> {};

TEST_P(RuntimeFolder, IsTheSessionsOrAPrivateFallback) {
    const RuntimeCase& c = GetParam();
    Scratch scratch;
    const std::string session = scratch.Make("session", c.session);
    const std::string fallback = scratch.Make("fallback", c.fallback);
    const std::string expected = std::string(c.chosen) == "session"    ? session
                                 : std::string(c.chosen) == "fallback" ? fallback
                                                                       : "";
    EXPECT_EQ(ChooseRuntimeFolder(session, fallback, geteuid()), expected);
    // Checked for every row: a chosen session folder must leave the fallback uncreated (0), and a
    // refused open fallback must keep its 0755.
    EXPECT_EQ(ModeOf(fallback), c.fallbackModeAfter);
}

const RuntimeCase kRuntimeCases[] = {
    {"PrivateSessionFolder", Place::Private, Place::Missing, "session", 0},
    {"NoSessionFolderMakesTheFallback", Place::Missing, Place::Missing, "fallback", 0700},
    {"OpenSessionFolderIsNotTaken", Place::Open, Place::Missing, "fallback", 0700},
    {"SessionFolderThatIsAFile", Place::File, Place::Missing, "fallback", 0700},
    {"PrivateFallbackIsKept", Place::Missing, Place::Private, "fallback", 0700},
    // An open fallback is left as it is, for Qt to report.
    {"OpenFallbackIsRefused", Place::Missing, Place::Open, "", 0755},
    {"FallbackThatIsAFile", Place::Missing, Place::File, "", 0},
};

INSTANTIATE_TEST_SUITE_P(Table, RuntimeFolder, ::testing::ValuesIn(kRuntimeCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RuntimeFolder, AnotherUsersFolderIsNotPrivate) {
    Scratch scratch;
    const std::string folder = scratch.Make("mine", Place::Private);
    EXPECT_TRUE(IsPrivateFolder(folder, geteuid()));
    // The folder stays the same and the user id asked about changes, which tests foreign ownership
    // without needing a second account.
    EXPECT_FALSE(IsPrivateFolder(folder, geteuid() + 1));
}

// The parent "gone" is not created, so making the fallback would take two levels of folders. The
// expected answer is an empty path, not a created parent.
TEST(RuntimeFolder, FallbackMissingItsParentIsRefused) {
    Scratch scratch;
    const std::string fallback = scratch.Make("gone", Place::Missing) + "/runtime";
    EXPECT_EQ(ChooseRuntimeFolder("", fallback, geteuid()), "");
}

// The environment of one test, put back afterwards.
class Environment {
public:
    explicit Environment(const char* name) : name_(name) {
        // The value is copied because a later setenv may invalidate the pointer from getenv. An
        // unset variable leaves saved_ empty, which keeps it distinct from one set to an empty
        // text.
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~Environment() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    // Kept as a bare pointer, so the name must outlive the object; the tests pass string literals.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(SetRuntimeFolder, LeavesASetVariableAlone) {
    Environment runtime("XDG_RUNTIME_DIR");
    setenv("XDG_RUNTIME_DIR", "/nowhere/in/particular", 1);
    SetRuntimeFolder();
    EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), "/nowhere/in/particular");
}

TEST(SetRuntimeFolder, SetsAnUnsetOrEmptyVariableToAPrivateFolder) {
    Environment runtime("XDG_RUNTIME_DIR");
    Environment tmp("TMPDIR");
    Scratch scratch;
    // The scratch folder was made before this line, so it lies in the original temporary folder
    // and TMPDIR then points inside it.
    setenv("TMPDIR", scratch.Make("tmp", Place::Open).c_str(), 1);
    const std::string session = "/run/user/" + std::to_string(geteuid());
    // Where the fallback is used, the second pass meets the folder that the first one made, so
    // accepting an existing private folder is covered too.
    for (const bool empty : {false, true}) {
        if (empty)
            setenv("XDG_RUNTIME_DIR", "", 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        SetRuntimeFolder();
        const char* set = std::getenv("XDG_RUNTIME_DIR");
        ASSERT_NE(set, nullptr);
        // The session's folder when this machine has one for the user,
        // else the fallback under $TMPDIR.
        if (IsPrivateFolder(session, geteuid())) {
            EXPECT_EQ(std::string(set), session);
        } else {
            EXPECT_EQ(fs::path(set).parent_path(), fs::path(std::getenv("TMPDIR")));
            // rfind with position 0 can match at the start alone, which makes this a prefix test.
            EXPECT_EQ(fs::path(set).filename().string().rfind("runtime-", 0), 0u) << set;
        }
        EXPECT_TRUE(IsPrivateFolder(set, geteuid())) << set;
    }
}

} // namespace
} // namespace tav::app
