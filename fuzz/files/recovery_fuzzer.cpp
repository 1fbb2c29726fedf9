// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: a journal of fuzzed steps, with a right checksum, found
// in a fresh folder beside the three files, a kept old list, a temporary
// file and a link out of the folder at a kept file's name; then a reading
// and a reset of the list. "%F", "%L", "%K", "%N" and "%O" in the input
// stand for the identities of the folder, of the three files and of the kept
// old list, so that steps can fit; the first byte's lowest bit adds a done line. Besides the
// sanitizers' checks: nothing outside the folder changes, no other name appears in it, the kept
// file is at most cut back, and the reset is done.
#include "distributors/journal.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kToken = "Fuzz0Token00";
const std::string kOutside = "a file outside the folder\n";

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Identity(const fs::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return std::to_string(st.st_dev) + " " + std::to_string(st.st_ino);
}

void Replace(std::string& text, std::string_view mark, const std::string& by) {
    for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += by.size())
        text.replace(at, mark.size(), by);
}

// The folder of every run, removed at the exit. It is never destroyed, so
// that it outlives the exit's handlers.
const fs::path& Base() {
    static const fs::path* const base = [] {
        std::string pattern =
            (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
            "tavcalc-recovery-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Base(), ignored);
        });
        return new fs::path(pattern);
    }();
    return *base;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = Base() / "folder";
    const fs::path outside = Base() / "outside";
    fs::remove_all(dir);
    fs::remove_all(outside);
    fs::create_directory(dir);
    fs::create_directory(outside);
    Write(outside / "file", kOutside);
    const std::string list(tav::ListFileLength, 'a');
    std::string kept;
    for (int n = 0; n < 10; ++n)
        kept += "kept line\r\n";
    Write(dir / "TAVCALC.DDF", list);
    Write(dir / "TAVCALC.KDF", kept);
    Write(dir / "TAVCALC.NMR", "number\r\n");
    Write(dir / tav::OldNameFor("TAVCALC.DDF", kToken), "old list");
    Write(dir / tav::TempNameFor("TAVCALC.KDF", kToken), "temporary");
    fs::create_symlink(outside / "file", dir / tav::OldNameFor("TAVCALC.KDF", kToken));

    std::string body(reinterpret_cast<const char*>(data), size);
    const bool done = !body.empty() && (body[0] & 1) != 0;
    if (!body.empty()) body.erase(0, 1);
    Replace(body, "%F", Identity(dir));
    Replace(body, "%L", Identity(dir / "TAVCALC.DDF"));
    Replace(body, "%K", Identity(dir / "TAVCALC.KDF"));
    Replace(body, "%N", Identity(dir / "TAVCALC.NMR"));
    Replace(body, "%O", Identity(dir / tav::OldNameFor("TAVCALC.DDF", kToken)));
    // The journal's frame around the steps, with its checksum: the done
    // line's, which is of the same bytes.
    const std::string empty = tav::JournalBytes({kToken, {}});
    std::string journal = empty.substr(0, empty.find("end ")) + body;
    journal += "end " + tav::DoneLine(journal).substr(5);
    if (done) journal += tav::DoneLine(journal);
    Write(dir / "TAVCALC.JRN", journal);
    ::chmod((dir / "TAVCALC.JRN").c_str(), 0600);

    const tav::DistFolder where{&tav::RealFileSystem(), dir.string(), std::chrono::milliseconds(0)};
    tav::ReadDistributorList(where);
    if (!tav::ResetList(where).done) std::abort();

    if (Read(outside / "file") != kOutside) std::abort();
    if (fs::read_symlink(dir / tav::OldNameFor("TAVCALC.KDF", kToken)) != outside / "file")
        std::abort();
    const std::set<std::string> known = {"TAVCALC.DDF",
                                         "TAVCALC.KDF",
                                         "TAVCALC.NMR",
                                         "TAVCALC.JRN",
                                         tav::OldNameFor("TAVCALC.DDF", kToken),
                                         tav::TempNameFor("TAVCALC.KDF", kToken),
                                         tav::OldNameFor("TAVCALC.KDF", kToken)};
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!known.count(name) && !(name.starts_with("TAVCALC.JRN.") && name.ends_with(".aside")))
            std::abort();
    }
    if (fs::exists(dir / "TAVCALC.KDF") && !kept.starts_with(Read(dir / "TAVCALC.KDF")))
        std::abort();
    if (Read(dir / "TAVCALC.DDF").substr(0, tav::ListFileLength) != tav::ListFileBytes([] {
            tav::DistList nobodies;
            nobodies.fill(tav::PlaceholderRecord());
            return nobodies;
        }()))
        std::abort();
    return 0;
}
