// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Entering a new distributor: the new entry at position #10, everybody else one
// place up, and the distributor leaving #1 logged in the kept file.
#pragma once

#include "distributors/dist_file_system.h"
#include "distributors/dist_outcome.h"

#include <string_view>

namespace tav {

// The texts are Windows-1252 bytes with their CR LF; each is made up to its
// field's width. Under the folder's lock, the list file's ten records are
// read (a missing or short one gives placeholders at the missing positions),
// how to put both files back is journaled, the leaving #1 is logged in the
// kept file (restarted when beyond KeptFileLimit) and the list replaced in
// one step. On a failure both files are put back; when even that fails, or
// the program is killed part-way, the next operation on the folder puts them
// back. So an insertion is done whole or not at all, and the leaving #1 is
// logged once. A list or kept file that cannot be read or written is left
// alone and fails the insertion, as does another user's link at either name.
// Memory and journal stay small whatever the files' sizes.
Outcome InsertDistributor(std::string_view nameText, std::string_view addrText,
                          std::string_view payText, const DistFolder& where = {});

} // namespace tav
