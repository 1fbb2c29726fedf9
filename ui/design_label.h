// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A label as the design describes them: caption, alignment, word wrap, font,
// fore and back colours, opaque or transparent background. The caption is
// plain text: "&" shows as "&" (no access key) unless SetAccessKeyBuddy() is
// called. Text is aligned to the top like the design's labels. A new label is
// black on an opaque light grey, aligned left, and wraps its words.
//
// The installed faces are not the design's, so a caption can need more room
// than its box has. It is then drawn whole all the same: narrower in the same
// face and size (text_fit.h) when it is too wide, wrapped text when it needs
// more lines than the box holds, and one line moved up when the box is lower
// than the line and the text's lowest parts would be cut. A caption that fits
// is drawn as QLabel draws it.
//
//   auto* flag = new DesignLabel("DEG", displayPanel);
//   flag->setObjectName("Deg");
//   PlaceTwips(flag, 120, 420, 315, 150);
//   flag->setFont(DesignFont("Small Fonts", 6, true));
//   flag->SetColors(kBlack, kWhite);
#pragma once

#include <QColor>
#include <QLabel>

namespace tav::ui {

class DesignLabel : public QLabel {
    Q_OBJECT
public:
    explicit DesignLabel(QWidget* parent = nullptr);
    explicit DesignLabel(const QString& caption, QWidget* parent = nullptr);

    void SetForeColor(const QColor& color);
    QColor ForeColor() const;
    // Also makes the background opaque.
    void SetBackColor(const QColor& color);
    QColor BackColor() const;
    void SetColors(const QColor& fore, const QColor& back);

    // Transparent: the parent shows through around the text.
    void SetTransparent(bool transparent);

    // Horizontal alignment only; the text stays at the top.
    void SetHorizontalAlignment(Qt::Alignment horizontal);

    // Lets "&" in the caption mark an access key that gives `buddy` the focus.
    void SetAccessKeyBuddy(QWidget* buddy);

    // The font the caption is drawn in: font(), narrowed when it does not fit.
    QFont DrawnFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where QLabel lays the text out: the contents less the indent on the
    // sides the text is aligned to.
    QRect TextRect() const;
    int TextFlags() const;
    // How far a caption of one line moves up so that its lowest parts stay
    // inside the box; 0 when they do, and for more than one line.
    int TextLift(const QFont& font, const QRect& box) const;
};

} // namespace tav::ui
