// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The paper that the print system gives for the default printer, for the
// print queue test (tests/distributors/windows/cups_print_test.sh):
//
//   print_paper_probe     prints "210 x 297 mm, margins 3.2 4.2 3.2 4.2 mm"
//                         (left, top, right, bottom), or "no paper" when the
//                         printer does not say; exit 1 when there is no
//                         default printer, with the reason on stderr.
#include "ui/line_printer.h"
#include "ui/print_system.h"

#include <QCoreApplication>
#include <QSizeF>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace tav::ui;
    print_system::Destination destination;
    QString why;
    if (!print_system::FindDefault(std::chrono::steady_clock::now() + PrintTimeLimit(),
                                   PrintTimeLimit(), destination, why)) {
        std::fprintf(stderr, "print_paper_probe: %s\n", why.toLocal8Bit().constData());
        return 1;
    }
    if (!destination.paper.isValid()) {
        std::printf("no paper\n");
        return 0;
    }
    const QSizeF size = destination.paper.size(QPageSize::Millimeter);
    const QMarginsF& m = destination.marginsMm;
    std::printf("%.1f x %.1f mm, margins %.1f %.1f %.1f %.1f mm\n", size.width(), size.height(),
                m.left(), m.top(), m.right(), m.bottom());
    return 0;
}
