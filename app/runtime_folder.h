// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's runtime folder when the environment names none.
//
// A shell from su, sudo, ssh or cron may lack XDG_RUNTIME_DIR. Qt looks into
// the runtime folder while QApplication starts (and warns on standard error
// when the variable is missing), and the single-instance guard keeps its lock
// there. So before Qt starts, a missing variable is set to the folder that the
// user's other programs use: the login session's /run/user/<uid> when it is
// there, else the one Qt itself falls back to, <temp>/runtime-<user>.
//
//   int main(...) { tav::app::SetRuntimeFolder(); QApplication app(...); ... }
#pragma once

#include <string>
#include <sys/types.h>

namespace tav::app {

// Whether path is a folder of uid that nobody else may read, write or enter
// (mode 0700), as the runtime folder must be.
bool IsPrivateFolder(const std::string& path, uid_t uid);

// sessionFolder when it is private; otherwise fallback, made with mode 0700
// when it is missing, if it is private then; otherwise "".
std::string ChooseRuntimeFolder(const std::string& sessionFolder, const std::string& fallback,
                                uid_t uid);

// Sets XDG_RUNTIME_DIR when it is unset or empty and a private folder can be
// had; a variable that is set is left to Qt, which checks it. Call before
// any thread starts.
void SetRuntimeFolder();

} // namespace tav::app
