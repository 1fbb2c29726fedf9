// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A print server that takes every connection and never answers, on a socket
// of its own that CUPS_SERVER points the print system at while the object
// lives. Whoever connects is noted, in the server's own thread, by a hook.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <thread>

namespace tav::ui::testing {

class SilentPrintServer {
public:
    // onConnection runs in the server's thread for every connection taken.
    explicit SilentPrintServer(std::function<void()> onConnection = {});
    ~SilentPrintServer();
    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;

    bool Listening() const { return listener_ >= 0; }
    // Closes the socket and removes its name: no server at all.
    void Vanish();
    int Connections() const { return connections_; }

private:
    void Serve();

    QTemporaryDir dir_;
    QByteArray path_, oldServer_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::function<void()> onConnection_;
    std::atomic<int> connections_{0};
    std::thread thread_;
};

} // namespace tav::ui::testing
