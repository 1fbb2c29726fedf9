// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/support/silent_print_server.h"

#include <QFile>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace tav::ui::testing {

// Listens on a local socket in a temporary folder and points CUPS_SERVER at it, so print calls
// connect and then wait for an answer that never comes. Serve runs in its own thread, keeping
// accepted connections open until a byte on the wake pipe ends it. The destructor and Vanish both
// send that byte and join the thread before closing the listener.
SilentPrintServer::SilentPrintServer(std::function<void()> onConnection)
    : onConnection_(std::move(onConnection)) {
    path_ = QFile::encodeName(dir_.filePath(QStringLiteral("cups.sock")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // With >= one byte stays free for the terminating zero, which the zeroed address already
    // holds.
    if (!dir_.isValid() || static_cast<std::size_t>(path_.size()) >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, path_.constData(), static_cast<std::size_t>(path_.size()));
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::pipe(wake_) != 0) {
        ::close(listener_);
        listener_ = -1;
        return;
    }
    oldServer_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", path_);
    // Started last, since Serve uses the listener and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

SilentPrintServer::~SilentPrintServer() {
    if (thread_.joinable()) {
        if (::write(wake_[1], "x", 1) < 0) {
        }
        thread_.join();
    }
    if (oldServer_.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", oldServer_);
    if (listener_ >= 0) ::close(listener_);
    for (const int fd : wake_)
        if (fd >= 0) ::close(fd);
}

void SilentPrintServer::Vanish() {
    if (thread_.joinable()) {
        if (::write(wake_[1], "x", 1) < 0) {
        }
        thread_.join();
    }
    if (listener_ >= 0) ::close(listener_);
    // Keeps the destructor from closing the same descriptor number again.
    listener_ = -1;
    ::unlink(path_.constData());
}

void SilentPrintServer::Serve() {
    std::vector<int> taken; // held open, never answered
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Looked at before the listener, so a connection that arrives together with the stop is
        // not taken.
        if (fds[1].revents != 0) break;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        taken.push_back(client);
        // Counted before the hook runs, so the hook already sees its own connection in the total.
        ++connections_;
        if (onConnection_) onConnection_();
    }
    for (const int fd : taken)
        ::close(fd);
}

} // namespace tav::ui::testing
