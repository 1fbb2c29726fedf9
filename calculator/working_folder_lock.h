// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The single-instance guard's last place (ui/single_instance.h): the lock
// file TAVCALC.LCK in the working folder (distributors/folder_lock.h), so
// that two instances that work in one folder always meet there; the files'
// own lock is on the folder, so neither blocks an operation on the files.
#pragma once

#include "ui/single_instance.h"

#include <QString>

#include <memory>

namespace tav {

// `folder` is the working folder, the current directory when empty.
std::unique_ptr<ui::InstanceLockPlace> WorkingFolderLock(const QString& folder = QString());

} // namespace tav
