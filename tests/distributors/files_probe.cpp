// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The files layer's operations from the command line, for planted_files_test.sh,
// which runs them as the real users root and nobody:
//   files_probe read|show|insert|reset|number FOLDER
//       one operation on the folder's files; prints "done" or "failed: REASON",
//       then, on standard error, the peak memory and the time it took
//   files_probe plant-journal FOLDER
//       what a user who can write the folder plants: a journal whose steps
//       reach, through the links at the three names, the files they point to
//   files_probe plant-own-journal FOLDER TOKEN
//       the journal of an insertion of the folder owner's, interrupted once the
//       list was replaced (its old version kept under the change's name)
#include "distributors/copy_number.h"
#include "distributors/dist_file_steps.h"
#include "distributors/insert_distributor.h"
#include "distributors/journal.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"
#include "tests/distributors/support/child_process.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Kind = tav::UndoStep::Kind;

tav::UndoStep StepAt(Kind kind, const fs::path& folder, const std::string& name,
                     const fs::path& identityOf) {
    struct stat st {};
    ::stat(identityOf.c_str(), &st);
    std::error_code error;
    const fs::path link = fs::read_symlink(folder / name, error);
    return {kind, name, error ? std::string() : link.string(), st.st_dev, st.st_ino, 0};
}

void WriteJournal(const fs::path& folder, const tav::Journal& journal) {
    const fs::path path = folder / std::string(tav::JournalFileName);
    std::ofstream(path, std::ios::binary) << tav::JournalBytes(journal);
    ::chmod(path.c_str(), 0600);
}

int Report(const tav::Outcome& outcome, std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << (outcome.done ? "done" : "failed: " + outcome.reason) << '\n';
    std::cerr << "peak " << tav::OwnStatusKb("VmHWM") << " kB, " << took.count() << " s\n";
    return outcome.done ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: files_probe OPERATION FOLDER [TOKEN]\n";
        return 2;
    }
    const std::string operation = argv[1];
    const fs::path folder = argv[2];
    const tav::DistFolder where{&tav::RealFileSystem(), folder.string()};
    const auto start = std::chrono::steady_clock::now();
    if (operation == "read") return Report(tav::ReadDistributorList(where), start);
    if (operation == "show") {
        const tav::KeptLines kept = tav::ReadKeptLines(where);
        std::cerr << kept.lines.size() << " lines" << (kept.cut ? ", cut" : "") << '\n';
        return Report(kept, start);
    }
    if (operation == "insert")
        return Report(tav::InsertDistributor("Probe\r\n\r\n", "1 Road\r\nTown\r\n\r\n",
                                             "Cash\r\n\r\n\r\n", where),
                      start);
    if (operation == "reset") return Report(tav::ResetList(where), start);
    if (operation == "number") return Report(tav::WriteCopyNumber(where), start);
    const std::string token = argc > 3 ? argv[3] : "Pl4nt3dT0k3n";
    if (operation == "plant-journal") {
        WriteJournal(folder,
                     {token,
                      {StepAt(Kind::Create, folder, "TAVCALC.NMR",
                              fs::path(fs::read_symlink(folder / "TAVCALC.NMR")).parent_path()),
                       StepAt(Kind::Replace, folder, "TAVCALC.DDF", folder / "TAVCALC.DDF"),
                       StepAt(Kind::CutBack, folder, "TAVCALC.KDF", folder / "TAVCALC.KDF")}});
        return 0;
    }
    if (operation == "plant-own-journal") {
        const fs::path old = folder / tav::OldNameFor("TAVCALC.DDF", token);
        fs::copy_file(folder / "TAVCALC.DDF", old);
        WriteJournal(folder, {token, {StepAt(Kind::Replace, folder, "TAVCALC.DDF", old)}});
        return 0;
    }
    std::cerr << "files_probe: no operation " << operation << '\n';
    return 2;
}
