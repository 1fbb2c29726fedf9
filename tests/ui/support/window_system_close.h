// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window system's close of a window (Alt+F4, the title bar's or a window
// list's Close), which reaches the window as a spontaneous close event,
// unlike the program's own close(). Only a real X server carries it: the
// test runs on xcb.
//
//   if (!CanSendWindowSystemClose()) GTEST_SKIP() << "...";
//   SendWindowSystemClose(window);   // and waits until the window had it
#pragma once

class QWidget;

namespace tav::ui::testing {

bool CanSendWindowSystemClose();

// Sends WM_DELETE_WINDOW to the shown top-level window and waits until the
// program has handled the close event. False when it could not be sent or
// did not arrive.
bool SendWindowSystemClose(QWidget& window);

} // namespace tav::ui::testing
