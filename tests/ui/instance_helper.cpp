// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for a starting program in the single-instance tests: it prints
// what the guard says, and the first instance keeps the guard until its
// standard input closes (or it is killed).
#include "calculator/working_folder_lock.h"
#include "ui/single_instance.h"

#include <cstdio>
#include <iostream>
#include <string>

int main() {
    tav::ui::SingleInstanceGuard guard(QStringLiteral("tavcalc"), tav::WorkingFolderLock());
    switch (guard.Check()) {
    case tav::ui::InstanceCheck::First: {
        std::printf("first %s\n", guard.LockFilePath().toLocal8Bit().constData());
        std::fflush(stdout);
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        return 0;
    }
    case tav::ui::InstanceCheck::AlreadyRunning: std::printf("running\n"); return 3;
    case tav::ui::InstanceCheck::Failed:
        std::printf("failed %s\n", guard.ErrorText().toLocal8Bit().constData());
        return 4;
    }
    return 5;
}
