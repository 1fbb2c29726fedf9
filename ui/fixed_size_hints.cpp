// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fixed_size_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace tav::ui {

namespace {

// The Motif window manager hints, as window managers read them.
constexpr unsigned kHintFunctions = 1u << 0, kHintDecorations = 1u << 1;
constexpr unsigned kFunctionMove = 1u << 2, kFunctionMinimize = 1u << 3, kFunctionClose = 1u << 5;
constexpr unsigned kDecorBorder = 1u << 1, kDecorTitle = 1u << 3, kDecorMenu = 1u << 4,
                   kDecorMinimize = 1u << 5;

void SetMotifHints(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    // Asked for once: the answer is a round trip to the X server, and the
    // program has one connection for its whole run.
    static const xcb_atom_t atom = [connection] {
        static const char kName[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    }();
    if (atom == XCB_ATOM_NONE) return;
    const MotifHints hints = FixedSizeMotifHints(window->windowFlags());
    const std::uint32_t data[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atom, atom, 32, 5, data);
    xcb_flush(connection);
}

// Sets the hints each time the window gets an X window, after Qt has set its own.
class FixedSizeHints : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated)
            SetMotifHints(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

MotifHints FixedSizeMotifHints(Qt::WindowFlags flags) {
    unsigned functions = kFunctionMove, decorations = kDecorBorder | kDecorTitle;
    if (flags & Qt::WindowCloseButtonHint) functions |= kFunctionClose;
    if (flags & Qt::WindowSystemMenuHint) decorations |= kDecorMenu;
    if (flags & Qt::WindowMinimizeButtonHint) {
        functions |= kFunctionMinimize;
        decorations |= kDecorMinimize;
    }
    return {kHintFunctions | kHintDecorations, functions, decorations};
}

void MarkFixedSize(QWidget* window) {
    static const char kMarked[] = "tavFixedSizeHints";
    if (window->property(kMarked).toBool()) return;
    window->setProperty(kMarked, true);
    window->installEventFilter(new FixedSizeHints(window));
    if (window->testAttribute(Qt::WA_WState_Created)) SetMotifHints(window);
}

} // namespace tav::ui
