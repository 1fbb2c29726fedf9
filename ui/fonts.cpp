// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QRawFont>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tav::ui {

namespace {

struct FontRule {
    const char* designName;
    QStringList faces;   // preferred first
    QString mustDraw;    // characters the face has to have
    const char* package; // the Debian package of the first face
};

const QList<FontRule>& Rules() {
    // Terminal and Fixedsys show code page 437 texts, so they need the root
    // sign and pi; TZ_DIG shows answers, so it needs "+" and "E" (DSEG7 lacks "+").
    static const QList<FontRule> rules = {
        {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}, {}, "fonts-liberation2"},
        {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}, {}, "fonts-liberation2"},
        {"TZ_DIG",
         {"DSEG14 Classic", "DSEG14 Modern"},
         QStringLiteral("0123456789.-+E"),
         "fonts-dseg"},
        {"Terminal",
         {"DejaVu Sans Mono", "Liberation Mono", "Noto Mono"},
         QStringLiteral("\u221A\u03C0"),
         "fonts-dejavu-core"},
        {"Fixedsys",
         {"DejaVu Sans Mono", "Liberation Mono", "Noto Mono"},
         QStringLiteral("\u221A\u03C0"),
         "fonts-dejavu-core"},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}, {}, "fonts-liberation2"},
        {"Small Fonts", {"Liberation Sans", "DejaVu Sans"}, {}, "fonts-liberation2"},
        {"System", {"Liberation Sans", "DejaVu Sans"}, {}, "fonts-liberation2"},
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

QFont DefaultWindowFont() {
    return DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true);
}

QStringList SubstituteCandidates(const QString& designName) {
    for (const FontRule& rule : Rules())
        if (designName.compare(QLatin1String(rule.designName), Qt::CaseInsensitive) == 0)
            return rule.faces;
    return {};
}

QStringList MissingFaceReports(const QStringList& installedFamilies) {
    // The missing faces of each package, in the order of the rules.
    QList<QPair<QString, QStringList>> missing;
    for (const FontRule& rule : Rules()) {
        const QString name = QString::fromLatin1(rule.designName);
        const QString& face = rule.faces.front();
        if (installedFamilies.contains(name, Qt::CaseInsensitive) ||
            installedFamilies.contains(face, Qt::CaseInsensitive))
            continue;
        const QString package = QString::fromLatin1(rule.package);
        auto group = std::find_if(missing.begin(), missing.end(),
                                  [&](const auto& g) { return g.first == package; });
        if (group == missing.end()) group = missing.insert(missing.end(), {package, {}});
        if (!group->second.contains(face)) group->second << face;
    }
    QStringList reports;
    for (const auto& [package, faces] : missing) {
        QStringList quoted;
        for (const QString& face : faces)
            quoted << QStringLiteral("\"%1\"").arg(face);
        const QString named =
            quoted.size() == 1
                ? QStringLiteral("the font %1 is").arg(quoted.front())
                : QStringLiteral("the fonts %1 and %2 are")
                      .arg(quoted.mid(0, quoted.size() - 1).join(", "), quoted.back());
        reports << QStringLiteral("%1 missing, so texts are drawn in another face; install the "
                                  "Debian package %2")
                       .arg(named, package);
    }
    return reports;
}

QStringList MissingFaceReports() {
    return MissingFaceReports(QFontDatabase::families());
}

namespace {

// Waits until a window is first exposed, which draws it on the screen at
// once, then reports when the program is back in its event loop.
class AfterFirstDrawing : public QObject {
public:
    explicit AfterFirstDrawing(std::function<void(const QString&)> report)
        : report_(std::move(report)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                for (const QString& line : MissingFaceReports())
                    report_(line);
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void(const QString&)> report_;
};

} // namespace

void ReportMissingFacesAfterFirstDrawing(std::function<void(const QString&)> report) {
    QCoreApplication::instance()->installEventFilter(new AfterFirstDrawing(std::move(report)));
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
