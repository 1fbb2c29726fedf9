// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fonts.h"

#include <QFontDatabase>
#include <QRawFont>

#include <cmath>

namespace tav::ui {

namespace {

struct FontRule {
    const char* designName;
    QStringList faces; // preferred first
    QString mustDraw;  // characters the face has to have
};

const QList<FontRule>& Rules() {
    // Terminal and Fixedsys show code page 437 texts, so they need the root
    // sign and pi; TZ_DIG shows answers, so it needs "+" and "E" (DSEG7 lacks "+").
    static const QList<FontRule> rules = {
        {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}, {}},
        {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}, {}},
        {"TZ_DIG", {"DSEG14 Classic", "DSEG14 Modern"}, QStringLiteral("0123456789.-+E")},
        {"Terminal",
         {"DejaVu Sans Mono", "Liberation Mono", "Noto Mono"},
         QStringLiteral("\u221A\u03C0")},
        {"Fixedsys",
         {"DejaVu Sans Mono", "Liberation Mono", "Noto Mono"},
         QStringLiteral("\u221A\u03C0")},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}, {}},
        {"Small Fonts", {"Liberation Sans", "DejaVu Sans"}, {}},
        {"System", {"Liberation Sans", "DejaVu Sans"}, {}},
    };
    return rules;
}

bool DrawsAll(const QString& face, const QString& chars) {
    if (chars.isEmpty()) return true;
    QFont font(face);
    font.setPixelSize(16);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName().compare(face, Qt::CaseInsensitive) != 0) return false;
    for (const QChar c : chars)
        if (!raw.supportsCharacter(c)) return false;
    return true;
}

// The design names whose faces InstallFontSubstitutes() left for DesignFont
// to check: the check reads font files through Qt's font database, whose
// loading would otherwise hold up the first window (the about window, which
// uses none of these names).
QStringList& UncheckedNames() {
    static QStringList names;
    return names;
}

// Keeps a checked name's design face when the machine has it and it draws
// what the name needs; otherwise keeps the installed candidates that do.
void CheckFaces(const FontRule& rule) {
    const QString name = QString::fromLatin1(rule.designName);
    QFont::removeSubstitutions(name);
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(name, Qt::CaseInsensitive) && DrawsAll(name, rule.mustDraw)) return;
    QStringList usable;
    for (const QString& face : rule.faces)
        if (installed.contains(face, Qt::CaseInsensitive) && DrawsAll(face, rule.mustDraw))
            usable << face;
    if (!usable.isEmpty()) QFont::insertSubstitutions(name, usable);
}

void CheckFacesOnFirstUse(const QString& name) {
    QStringList& unchecked = UncheckedNames();
    if (unchecked.isEmpty()) return;
    for (const FontRule& rule : Rules()) {
        const QLatin1String designName(rule.designName);
        if (name.compare(designName, Qt::CaseInsensitive) == 0 && unchecked.removeOne(designName))
            CheckFaces(rule);
    }
}

} // namespace

int DesignPixelSize(double points) {
    return static_cast<int>(std::lround(points * 4.0 / 3.0));
}

QFont DesignFont(const QString& name, double points, bool bold, bool italic) {
    CheckFacesOnFirstUse(name);
    QFont font(name);
    font.setPixelSize(DesignPixelSize(points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QStringList SubstituteCandidates(const QString& designName) {
    for (const FontRule& rule : Rules())
        if (designName.compare(QLatin1String(rule.designName), Qt::CaseInsensitive) == 0)
            return rule.faces;
    return {};
}

void InstallFontSubstitutes() {
    QStringList& unchecked = UncheckedNames();
    unchecked.clear();
    for (const FontRule& rule : Rules()) {
        const QString name = QString::fromLatin1(rule.designName);
        QFont::removeSubstitutions(name);
        // Qt takes the design face itself when it is installed, else the
        // first installed face of the list, so these need no font database.
        QFont::insertSubstitutions(name, rule.faces);
        // A face that must draw certain characters is checked when the name
        // is first asked for; until then the list stands as the best guess.
        if (!rule.mustDraw.isEmpty()) unchecked << name;
    }
}

} // namespace tav::ui
