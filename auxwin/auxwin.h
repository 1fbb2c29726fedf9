// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's auxiliary windows and holders.
//
// How the pieces fit together:
//   The calculator window stores answers into the clipboard slots and fetches
//   them back (clipboard_slots.h), and copies the answer or the error font onto
//   its answer display (display_fonts.h), the error font also after a failed
//   plot in the graph window. Both holders are hidden windows made on first
//   use and never shown. The about window is shown at start-up and from the
//   calculator; it is kept between showings (about_window.h). The examples
//   window is made for each showing and destroyed when it closes
//   (examples_window.h). Every window is shown modally through ui::ExecModal;
//   whatever is kept is deleted at program end, while the QApplication still
//   exists (program_end.h).
#pragma once

#include "auxwin/about_window.h"
#include "auxwin/clipboard_slots.h"
#include "auxwin/display_fonts.h"
#include "auxwin/examples_window.h"
