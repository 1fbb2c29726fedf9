// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A 3-D panel: a bevelled container with a background colour and an optional
// caption. Children are placed on it in twips like on any widget.
//
//   auto* panel = new Panel3D(parent);
//   PlaceTwips(panel, 1500, 540, 5475, 615);
//   panel->SetCaption(" Edit");
//   panel->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignTop);
#pragma once

#include "ui/bevel.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace tav::ui {

class Panel3D : public QWidget {
    Q_OBJECT
public:
    explicit Panel3D(QWidget* parent = nullptr);

    // The bevel: raised by default.
    void SetBevelOuter(Bevel bevel);
    void SetBevelWidth(int pixels);
    int BevelWidth() const { return bevelWidth_; }
    // A one-pixel black line around everything.
    void SetOutline(bool on);
    bool Outline() const { return outline_; }

    void SetBackColor(const QColor& color);
    QColor BackColor() const { return back_; }

    // The caption is plain text ("&" is shown as it is); it stays on one line
    // and is clipped at the bevel. Default alignment: centred; for a caption
    // at the top use Qt::AlignTop | Qt::AlignHCenter.
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetCaptionColor(const QColor& color);
    QColor CaptionColor() const { return captionColor_; }
    void SetCaptionAlignment(Qt::Alignment alignment);
    void SetCaptionEffect(CaptionEffect effect);

    // The area inside the bevel, where the caption is drawn.
    QRect InnerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_ = Bevel::Raised;
    int bevelWidth_ = 1;
    bool outline_ = false;
    QColor back_;
    QString caption_;
    QColor captionColor_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    CaptionEffect effect_ = CaptionEffect::None;
};

} // namespace tav::ui
