// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells the window manager that a window has one fixed size, so that it
// offers neither to resize nor to maximise it. Qt gives such a window the
// same minimum and maximum size, but on X11 its Motif hints still allow
// resizing (Qt adds that to every window that has a close or minimise box),
// and window managers that go by those hints offer it; so the hints are set
// again when the window's X window is made: moving, closing and, where the
// window has the box, minimising; a border, a title and the system menu.
// Elsewhere (Wayland, offscreen) it does nothing.
//
//   window->setFixedSize(size);
//   MarkFixedSize(window);      // before the window is first shown
#pragma once

#include <Qt>

class QWidget;

namespace tav::ui {

void MarkFixedSize(QWidget* window);

// The Motif hints (flags, functions, decorations) MarkFixedSize gives a window
// with these Qt window flags.
struct MotifHints {
    unsigned flags, functions, decorations;
};
MotifHints FixedSizeMotifHints(Qt::WindowFlags flags);

} // namespace tav::ui
