// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/message_window.h"

#include "ui/accessibility.h"
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/fixed_size_hints.h"
#include "ui/fonts.h"
#include "ui/twips.h"
#include "ui/window_look.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tav::ui {

namespace {

// Lays out and runs a message box of fixed size. The constructor does the whole layout: it breaks
// the text into lines, sizes the box from lines, icon and button row, makes a button for each
// result and places the window. MessageText draws exactly the lines that were measured, and
// MessageIcon draws its picture from shapes. A button ends the box through Answer and a dismissal
// through reject; both set result_ before the dialog closes, and the caller reads it once exec
// returns.
QString CaptionOf(MsgResult result) {
    switch (result) {
    case MsgResult::Ok: return QStringLiteral("OK");
    case MsgResult::Cancel: return QStringLiteral("Cancel");
    case MsgResult::Abort: return QStringLiteral("&Abort");
    case MsgResult::Retry: return QStringLiteral("&Retry");
    case MsgResult::Ignore: return QStringLiteral("&Ignore");
    case MsgResult::Yes: return QStringLiteral("&Yes");
    case MsgResult::No: return QStringLiteral("&No");
    }
    return QString();
}

QString IconName(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None: break;
    case MsgIcon::Critical: return QStringLiteral("Critical");
    case MsgIcon::Question: return QStringLiteral("Question");
    case MsgIcon::Exclamation: return QStringLiteral("Exclamation");
    case MsgIcon::Information: return QStringLiteral("Information");
    }
    return QString();
}

// The text's lines at the box's width: breaks at blanks, inside a word only
// where one word is wider than a line, and at the text's own line breaks.
QStringList BreakIntoLines(const QString& text, const QFont& font, qreal width, qreal& widest) {
    QString shown = text;
    // The pair is replaced first, so that "\r\n" makes one break and not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // QTextLayout breaks at this character, not at "\n". One character replaces one, and the
    // layout reads the same string, so its positions serve for mid() below.
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before start and
        // length are read.
        line.setLineWidth(width);
        QString part = shown.mid(line.textStart(), line.textLength());
        // The separator that ended the line is part of its length and must not be drawn.
        part.remove(QChar::LineSeparator);
        lines << part;
        // The width the text really takes, not the width allowed, so a short text makes a narrow
        // box.
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return lines;
}

// The text, one line under the other; a label, so that a screen reader reads
// it as the box's text.
class MessageText : public QLabel {
public:
    MessageText(const QString& text, const QStringList& lines, int lineHeight, QWidget* parent)
        : QLabel(parent), lines_(lines), lineHeight_(lineHeight) {
        setTextFormat(Qt::PlainText);
        // The label holds the whole text for screen readers only; paintEvent draws lines_ instead,
        // so that the breaks are those the box was sized for.
        setText(text);
        setAccessibleName(text); // "&" and all, as written
        setTextInteractionFlags(Qt::NoTextInteraction);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(kBlack);
        painter.setFont(font());
        // drawText takes the baseline, so the first line needs the ascent to start at the label's
        // top.
        const qreal ascent = QFontMetricsF(font()).ascent();
        for (qsizetype i = 0; i < lines_.size(); ++i)
            painter.drawText(QPointF(0, static_cast<qreal>(i * lineHeight_) + ascent), lines_[i]);
    }

private:
    QStringList lines_;
    int lineHeight_;
};

// The icons, drawn in a 32 x 32 square of their own units.
class MessageIcon : public QWidget {
public:
    MessageIcon(MsgIcon icon, QWidget* parent) : QWidget(parent), icon_(icon) {
        SetAccessibleRole(this, QAccessible::Graphic);
        SetAccessible(this, IconName(icon));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Shapes below keep to the 32 units whatever the widget's size: at 48 pixels a unit is 1.5
        // pixels.
        p.scale(width() / 32.0, height() / 32.0);
        const QPen outline(QColor(0x40, 0x40, 0x40), 1.0);
        const auto mark = [&](const QColor& color) {
            return QPen(color, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        };
        // Leaves the painter without a pen, so a stroke after a dot must set its pen again, as the
        // Information icon does.
        const auto dot = [&](const QColor& color, QPointF at) {
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawEllipse(at, 2.2, 2.2);
        };
        // From 1.5 to 30.5; half of the outline's width takes it to 1 and 31, still inside the
        // square.
        const QRectF disc(1.5, 1.5, 29, 29);
        switch (icon_) {
        case MsgIcon::None: break;
        case MsgIcon::Critical:
            p.setPen(outline);
            p.setBrush(QColor(0xD0, 0x10, 0x10));
            p.drawEllipse(disc);
            p.setPen(mark(kWhite));
            p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
            p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
            break;
        case MsgIcon::Question: {
            p.setPen(outline);
            p.setBrush(QColor(0x10, 0x48, 0xB8));
            p.drawEllipse(disc);
            QPainterPath hook;
            // Angles count anticlockwise from three o'clock. The arc starts at 160, at the left,
            // and turns 250 degrees clockwise over the top to -90, the circle's lowest point (16,
            // 17), from where the stem goes down to 19.5.
            hook.arcMoveTo(QRectF(11, 7, 10, 10), 160);
            hook.arcTo(QRectF(11, 7, 10, 10), 160, -250);
            hook.lineTo(16, 19.5);
            p.setPen(mark(kWhite));
            p.setBrush(Qt::NoBrush);
            p.drawPath(hook);
            dot(kWhite, QPointF(16, 24.5));
            break;
        }
        case MsgIcon::Exclamation: {
            QPainterPath triangle;
            triangle.moveTo(16, 1.5);
            triangle.lineTo(31, 29.5);
            triangle.lineTo(1, 29.5);
            triangle.closeSubpath();
            p.setPen(QPen(outline.color(), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(0xFF, 0xD4, 0x00));
            p.drawPath(triangle);
            p.setPen(mark(kBlack));
            p.drawLine(QPointF(16, 10.5), QPointF(16, 19.5));
            dot(kBlack, QPointF(16, 24.8));
            break;
        }
        case MsgIcon::Information:
            p.setPen(outline);
            p.setBrush(QColor(0x10, 0x48, 0xB8));
            p.drawEllipse(disc);
            dot(kWhite, QPointF(16, 8.8));
            p.setPen(mark(kWhite));
            p.drawLine(QPointF(16, 14), QPointF(16, 24));
            break;
        }
    }

private:
    MsgIcon icon_;
};

// Where the box's inside comes: centred on the window that opened it, or on
// the screen, and never off the screen. (The frame that a window manager adds
// is not known before the box is shown.)
QRect PlaceFor(const QWidget* parent, const QSize& size) {
    const QWidget* over = parent != nullptr ? parent->window() : nullptr;
    // A hidden window counts as none, since a box centred on it would stand over nothing the user
    // sees.
    if (over != nullptr && !over->isVisible()) over = nullptr;
    QScreen* screen = over != nullptr ? over->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    QRect box(QPoint(0, 0), size);
    box.moveCenter(over != nullptr ? over->frameGeometry().center() : available.center());
    // The limit on the right is the screen's edge less the box: with columns 0 to 1919 and a box
    // of 300, left is at most 1620. The outer max wins when the box is larger than the screen, so
    // its top left corner stays visible. Without a screen there is nothing to keep to.
    if (available.isValid()) {
        box.moveLeft(
            std::max(available.left(), std::min(box.left(), available.right() + 1 - box.width())));
        box.moveTop(
            std::max(available.top(), std::min(box.top(), available.bottom() + 1 - box.height())));
    }
    return box;
}

} // namespace

// result_ starts as the escape answer, so a box that ends without a button still has a valid one.
// It is read from escape_, which the class must therefore declare first.
MessageWindow::MessageWindow(QWidget* parent, const MessageRecord& record)
    : QDialog(parent, FixedDialogFlags()), shownText_(record.text),
      escape_(EscapeResult(record.buttons)), result_(escape_) {
    setObjectName(QStringLiteral("tavMessageBox"));
    setWindowTitle(record.caption);
    SetAccessibleRole(this, QAccessible::AlertMessage);
    const QFont font = DefaultWindowFont();
    // The text label inherits this font, and the lines are measured with the same one; if they
    // differed, the text would not fit its breaks.
    setFont(font);
    FillBackground(this, kLightGrey);

    // Everything in logical pixels, from the twips: the same at every scale.
    const int margin = Twips(kMessageMargin);
    const bool hasIcon = record.icon != MsgIcon::None;
    const int iconSize = hasIcon ? Twips(kMessageIconSize) : 0;
    const int textLeft = margin + (hasIcon ? iconSize + Twips(kMessageIconGap) : 0);
    qreal widest = 0;
    lines_ = BreakIntoLines(record.text, font, Twips(kMessageTextWidth), widest);
    // Rounded up to whole pixels, and used for both the label's height and the drawing: 13.2
    // becomes 14, so three lines take 42.
    const int lineHeight = static_cast<int>(std::ceil(QFontMetricsF(font).lineSpacing()));
    const QSize textSize(static_cast<int>(std::ceil(widest)),
                         static_cast<int>(lines_.size()) * lineHeight);
    const int top = margin;
    const int body = std::max(iconSize, textSize.height());

    const int buttonWidth = Twips(kMessageButtonWidth), buttonHeight = Twips(kMessageButtonHeight);
    const int spacing = Twips(kMessageButtonSpacing);
    const std::vector<MsgResult> results = ButtonsOf(record.buttons);
    const int count = static_cast<int>(results.size());
    const int row = count * buttonWidth + (count - 1) * spacing;
    // textLeft already holds the left margin, the row does not. With a margin of 10, text from 60
    // to 210 and a row of 252, the row decides: 262 + 10 = 272, and the buttons start at (272 -
    // 252) / 2 = 10.
    const int width = std::max(textLeft + textSize.width(), margin + row) + margin;
    const int buttonsTop = top + body + Twips(kMessageButtonsGap);
    setFixedSize(width, buttonsTop + buttonHeight + margin);
    MarkFixedSize(this);

    if (hasIcon) (new MessageIcon(record.icon, this))->setGeometry(margin, top, iconSize, iconSize);
    // A text lower than the icon stands at the icon's middle.
    const int textTop = top + (body - textSize.height()) / 2;
    text_ = new MessageText(record.text, lines_, lineHeight, this);
    text_->setGeometry(QRect(QPoint(textLeft, textTop), textSize));

    int x = (width - row) / 2;
    for (const MsgResult result : results) {
        auto* button = new Button3D(CaptionOf(result), this);
        button->setGeometry(x, buttonsTop, buttonWidth, buttonHeight);
        // The result is captured by value, because the loop variable is gone by the time of a
        // click.
        connect(button, &QPushButton::clicked, this, [this, result] { Answer(result); });
        buttons_.push_back(button);
        x += buttonWidth + spacing;
    }
    // ButtonsOf gives at least one button, so front() exists.
    buttons_.front()->setDefault(true);
    buttons_.front()->setFocus();
    // Placed last, since size() is final only after setFixedSize.
    setGeometry(PlaceFor(parent, size()));
}

QRect MessageWindow::TextRect() const {
    return text_->geometry();
}

// Every button ends in accept, No and Cancel too, so what exec returns does not tell them apart;
// result_ does.
void MessageWindow::Answer(MsgResult result) {
    result_ = result;
    accept();
}

// Esc and the close box come here through QDialog, and both count as the escape answer.
void MessageWindow::reject() {
    result_ = escape_;
    QDialog::reject();
}

void MessageWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        // The text as it was given, with its own line breaks and not those added to fit the box.
        QGuiApplication::clipboard()->setText(shownText_);
        return;
    }
    // A button's underlined letter presses it, as with Alt (its access key).
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Shift is let through because key() is the same for "y" and "Y"; Ctrl and Alt combinations
    // are left to QDialog.
    if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
        for (Button3D* button : buttons_) {
            // "&Yes" gives Alt+Y, of which key() takes only the Y. "OK" and "Cancel" have no "&"
            // and give an empty sequence, so key[0] must not be read for them.
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            if (!key.isEmpty() && key[0].key() == event->key()) {
                // Goes the same way as a mouse click, through the connection to Answer.
                button->click();
                return;
            }
        }
    }
    // Enter for the default button and Esc for reject are handled there.
    QDialog::keyPressEvent(event);
}

} // namespace tav::ui
