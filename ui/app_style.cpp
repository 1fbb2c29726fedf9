// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app_style.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <clocale>

namespace tav::ui {

namespace {

// Fusion's own light colours, written out so that no platform theme can
// change them.
QPalette LightPalette() {
    QPalette p;
    // Also the face of buttons and the base of disabled fields, so a disabled field blends into
    // the window.
    const QColor window(0xEF, 0xEF, 0xEF);
    const QColor text(Qt::black);
    const QColor disabledText(0xBE, 0xBE, 0xBE);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xCA, 0xCA, 0xCA));
    p.setColor(QPalette::Mid, QColor(0xB8, 0xB8, 0xB8));
    p.setColor(QPalette::Dark, QColor(0x9F, 0x9F, 0x9F));
    p.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF));
    p.setColor(QPalette::LinkVisited, QColor(0xFF, 0x00, 0xFF));
    // setColor without a group sets a role for the active, inactive and disabled groups alike, so
    // these calls must follow the ones above or they would be overwritten. Text, for example, is
    // black in all three groups until here, then 0xBE grey in the disabled one.
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return p;
}

} // namespace

void ApplyAppStyle(QApplication& app) {
    // create() returns null when there is no such style; the current style then stays and the
    // palette still applies. The application takes ownership of the style.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
    app.setPalette(LightPalette());
    QLocale::setDefault(QLocale::c());
    // QLocale's default does not reach the C library, so strtod and printf need this call of their
    // own. With a decimal comma in force, strtod would read "1.5" as 1 and stop at the point.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace tav::ui
