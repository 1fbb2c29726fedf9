// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/support/window_system_close.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace tav::ui::testing {

namespace {

// Closes a window the way a window manager does: a WM_PROTOCOLS client message carrying
// WM_DELETE_WINDOW goes out over the application's own xcb connection, and Qt turns it into a
// close event. The atoms are looked up by name on the server for each send, and an event filter on
// the window tells the sender that the event came. Without an X11 connection both public functions
// return false.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // xcb hands the reply over to be freed with free(); a failed request gives null, which becomes
    // XCB_ATOM_NONE.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Notes that a close event reached the window.
class CloseWatch : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) seen = true;
        // False lets the event go on to the window, whose own close handling still runs.
        return false;
    }
};

} // namespace

bool CanSendWindowSystemClose() {
    return Connection() != nullptr;
}

bool SendWindowSystemClose(QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || !window.isWindow()) return false;
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(connection, "WM_DELETE_WINDOW");
    if (protocols == XCB_ATOM_NONE || deleteWindow == XCB_ATOM_NONE) return false;
    // What a window manager sends (ICCCM 4.2.8.1).
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = protocols;
    message.data.data32[0] = deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    CloseWatch watch;
    window.installEventFilter(&watch);
    // With an empty event mask the server delivers the message to the client that created the
    // window, here this same program.
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // Runs the event loop, without which the message would not be read; after 5 seconds the result
    // is false.
    const bool handled = QTest::qWaitFor([&] { return watch.seen; }, 5000);
    window.removeEventFilter(&watch);
    return handled;
}

} // namespace tav::ui::testing
