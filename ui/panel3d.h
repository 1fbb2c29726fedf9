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

    // The outer bevel (raised by default) and an optional inner one, with
    // BorderWidth pixels of background between them.
    void SetBevelOuter(Bevel bevel);
    Bevel BevelOuter() const { return outer_; }
    void SetBevelInner(Bevel bevel);
    Bevel BevelInner() const { return inner_; }
    void SetBevelWidth(int pixels);
    int BevelWidth() const { return bevelWidth_; }
    void SetBorderWidth(int pixels);
    int BorderWidth() const { return borderWidth_; }
    // A one-pixel black line around everything.
    void SetOutline(bool on);
    bool Outline() const { return outline_; }

    void SetBackColor(const QColor& color);
    QColor BackColor() const { return back_; }

    // The caption is plain text ("&" is shown as it is). Default alignment:
    // centred; for a caption at the top use Qt::AlignTop | Qt::AlignHCenter.
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetCaptionColor(const QColor& color);
    QColor CaptionColor() const { return captionColor_; }
    void SetCaptionAlignment(Qt::Alignment alignment);
    Qt::Alignment CaptionAlignment() const { return alignment_; }
    void SetCaptionEffect(CaptionEffect effect);
    CaptionEffect CaptionEffectStyle() const { return effect_; }
    // Off by default: a caption stays on one line and is clipped at the bevel.
    void SetWordWrap(bool on);
    bool WordWrap() const { return wordWrap_; }

    // The area inside the bevels, where the caption is drawn.
    QRect InnerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    bool outline_ = false;
    QColor back_;
    QString caption_;
    QColor captionColor_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    CaptionEffect effect_ = CaptionEffect::None;
    bool wordWrap_ = false;
};

} // namespace tav::ui
