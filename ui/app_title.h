// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The application title, shown on message boxes without a caption of their
// own and given to printed documents.
#pragma once

namespace tav::ui {

// The application title: module "TAVCALC", title "Tav Calc".
inline constexpr const char* kAppTitle = "Tav Calc";

} // namespace tav::ui
