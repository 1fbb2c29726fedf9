// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The distributors list's files: plain C++, the standard library and POSIX.
//
// How the pieces fit together:
//   A position is a DistRecord of three fixed-width fields, stored scrambled
//   (ScrambleText). The list file TAVCALC.DDF holds ten of them
//   (ReadDistributorList, ResetList); InsertDistributor moves #2..#10 up,
//   puts the new entry at #10 and logs the leaving #1 in the kept file
//   TAVCALC.KDF (ReadKeptLines for showing and printing); WriteCopyNumber and
//   ReadCopyNumber keep TAVCALC.NMR. Every operation holds the folder's lock
//   (a kernel lock on the folder itself, folder_lock.h) from its first read
//   to its last write, first takes back a change that an earlier one left
//   unfinished, and journals its own change (TAVCALC.JRN, journal.h) before
//   it touches a file (folder_session.h). Files are replaced in one step (a
//   temporary file of an unguessable name beside them, flushed, renamed over
//   them, the old one kept under a name of the change's until it is done).
//   Every name is opened inside the open folder and never through a link;
//   the user's own link to one of the files is followed, one link at a time,
//   and written through, another user's is refused (dist_file_steps.h). Only
//   regular files are opened, and no file's size makes an operation take
//   more memory. All file work goes through the FileSystem seam of a
//   DistFolder, which by default is the real files in the current directory.
//   Nothing throws or shows a message: each operation returns done or the
//   platform's reason, and the windows show the message. Texts are
//   Windows-1252 bytes (text/windows1252.h); stored_text.h says what a field
//   may hold.
#pragma once

#include "distributors/copy_number.h"
#include "distributors/dist_file_system.h"
#include "distributors/dist_outcome.h"
#include "distributors/dist_record.h"
#include "distributors/folder_lock.h"
#include "distributors/folder_session.h"
#include "distributors/insert_distributor.h"
#include "distributors/journal.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"
#include "distributors/stored_text.h"
#include "text/windows1252.h"
