// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "auxwin/display_fonts.h"

#include "auxwin/program_end.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"
#include "ui/fonts.h"

#include <QPointer>

namespace tav {

namespace {

// The labels' captions say which font each one holds; nothing reads them.
void AddFontLabel(QWidget* holder, const char* name, const QString& caption, const QString& font) {
    // The 8.25 sizes only the hidden label; TakeFont leaves the size behind.
    ui::MakeNamed<ui::DesignLabel>(holder, QLatin1String(name), caption)
        ->setFont(ui::DesignFont(font, 8.25, true));
}

// labelName must be one of the names FontsAvail() gives its labels, because the label found is
// used without a null test. The work starts from a copy of the display's own font and overwrites
// two attributes, so the rest of that font survives.
void TakeFont(QWidget* display, const char* labelName) {
    const QWidget* label = FontsAvail()->findChild<QWidget*>(QLatin1String(labelName));
    QFont font = display->font();
    font.setFamilies(label->font().families());
    font.setBold(label->font().bold());
    display->setFont(font);
}

} // namespace

QWidget* FontsAvail() {
    static QPointer<QWidget> holder;
    // The pointer clears itself when the holder is deleted at program end, so a later call builds
    // and registers a fresh one instead of returning a dead widget.
    if (!holder) {
        holder = new QWidget;
        holder->setObjectName(QStringLiteral("FontsAvail"));
        AddFontLabel(holder, "ErrorFontLabel",
                     QStringLiteral("Arial Font For Error Msg  On Ans Label"),
                     QStringLiteral("Arial"));
        AddFontLabel(holder, "AnsFontLabel", QStringLiteral("TZ_DIG Font For Ans label"),
                     QStringLiteral("TZ_DIG"));
        DeleteAtProgramEnd(holder);
    }
    return holder;
}

void TakeAnswerFont(QWidget* display) {
    TakeFont(display, "AnsFontLabel");
}

void TakeErrorFont(QWidget* display) {
    TakeFont(display, "ErrorFontLabel");
}

} // namespace tav
