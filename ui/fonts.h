// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Fonts are asked for by their design names ("Arial", "Terminal", "TZ_DIG", ...).
// InstallFontSubstitutes() maps each name to a close installed face, so a
// control's font().family() stays the design name while Qt draws the face.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

namespace tav::ui {

// A font of the given design name and size. The size is set in pixels as the
// design's points would be at 96 dpi (points * 4 / 3), so text keeps its
// proportion to the twips geometry whatever dpi the screen reports.
QFont DesignFont(const QString& name, double points, bool bold = false, bool italic = false);

// Pixel size used by DesignFont for a point size (8.25 pt -> 11 px).
int DesignPixelSize(double points);

// The design's default font of a window, for every control whose font the
// design does not state, and for the message boxes: "MS Sans Serif" 8.25 pt
// bold.
QFont DefaultWindowFont();

// Registers the substitutes of every design name with QFont. Call once after
// the QApplication exists (ApplyAppStyle does not do it for you). A candidate
// face is used only if it is installed and draws the characters the name is
// used for (the root sign and pi for "Terminal", "+" and "E" for "TZ_DIG");
// that check reads the font files, so it waits for the first DesignFont of
// such a name, and the start of the program does not wait for it.
void InstallFontSubstitutes();

// The faces tried for a design name, in order of preference.
QStringList SubstituteCandidates(const QString& designName);

// One line for each Debian package of which a face is missing that the
// windows are laid out for (the first face of a design name that is not
// installed itself), naming the faces and the package; nothing when all are
// there. The first form asks the font database, which the first text drawn
// loads anyway.
QStringList MissingFaceReports(const QStringList& installedFamilies);
QStringList MissingFaceReports();

// Hands each of MissingFaceReports() to `report` once the first window has
// been drawn: listing every installed face takes the font database a while,
// which the first window should not wait for.
void ReportMissingFacesAfterFirstDrawing(std::function<void(const QString&)> report);

} // namespace tav::ui
