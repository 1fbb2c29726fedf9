#include "ui/design_label.h"

#include "ui/colors.h"
#include "ui/window_look.h"

namespace tav::ui {

DesignLabel::DesignLabel(QWidget* parent) : DesignLabel(QString(), parent) {}

DesignLabel::DesignLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The design's labels wrap their words within their width.
    setWordWrap(true);
    setMargin(0);
    setIndent(0);
    setText(caption);
    SetColors(kBlack, kLightGrey);
}

void DesignLabel::SetForeColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

QColor DesignLabel::ForeColor() const {
    return palette().color(QPalette::WindowText);
}

void DesignLabel::SetBackColor(const QColor& color) {
    FillBackground(this, color);
}

QColor DesignLabel::BackColor() const {
    return palette().color(QPalette::Window);
}

void DesignLabel::SetColors(const QColor& fore, const QColor& back) {
    SetForeColor(fore);
    SetBackColor(back);
}

void DesignLabel::SetTransparent(bool transparent) {
    setAutoFillBackground(!transparent);
}

void DesignLabel::SetHorizontalAlignment(Qt::Alignment horizontal) {
    setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void DesignLabel::SetAccessKeyBuddy(QWidget* buddy) {
    // QLabel turns "&" into an access key only while it has a buddy.
    setBuddy(buddy);
}

} // namespace tav::ui
