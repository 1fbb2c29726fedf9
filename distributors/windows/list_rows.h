// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The ten rows of the list window's List picture, with their dividing lines.
#pragma once

#include "distributors/windows/reg_menu.h"

#include <array>

namespace tav::scheme {

// Builds the rows on `list` with the design's placeholder captions; row #1
// is dark red throughout.
std::array<ListRow, 10> BuildListRows(QWidget* list);

} // namespace tav::scheme
