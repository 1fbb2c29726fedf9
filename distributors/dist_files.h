// The distributors list's files: plain C++, standard library only.
//
// How the pieces fit together:
//   A position is a DistRecord of three fixed-width fields, stored scrambled
//   (ScrambleText). The list file TAVCALC.DDF holds ten of them
//   (ReadDistributorList, ResetList); InsertDistributor moves #2..#10 up,
//   puts the new entry at #10 and logs the leaving #1 in the kept file
//   TAVCALC.KDF (KeptFileLog; ReadKeptLines for showing and printing);
//   WriteCopyNumber and ReadCopyNumber keep TAVCALC.NMR. Every file is
//   replaced in one step (a temporary file beside it, flushed, renamed over
//   it) and every operation opens, works and closes within itself. All file
//   work goes through the FileSystem seam of a DistFolder, which by default is
//   the real files in the current directory. Nothing throws or shows a
//   message: each operation returns done or the platform's reason, and the
//   windows show the message. Texts are Windows-1252 bytes (windows1252.h).
#pragma once

#include "copy_number.h"
#include "dist_file_system.h"
#include "dist_outcome.h"
#include "dist_record.h"
#include "insert_distributor.h"
#include "kept_file.h"
#include "list_file.h"
#include "windows1252.h"
