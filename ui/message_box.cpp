// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace tav::ui {

namespace {

MessageResponder& CurrentResponder() {
    static MessageResponder responder;
    return responder;
}

std::vector<MessageRecord>& Records() {
    static std::vector<MessageRecord> records;
    return records;
}

struct ButtonMap {
    MsgResult result;
    QMessageBox::StandardButton button;
};

constexpr ButtonMap kButtonMap[] = {
    {MsgResult::Ok, QMessageBox::Ok},         {MsgResult::Cancel, QMessageBox::Cancel},
    {MsgResult::Abort, QMessageBox::Abort},   {MsgResult::Retry, QMessageBox::Retry},
    {MsgResult::Ignore, QMessageBox::Ignore}, {MsgResult::Yes, QMessageBox::Yes},
    {MsgResult::No, QMessageBox::No},
};

std::vector<MsgResult> ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok: return {MsgResult::Ok};
    case MsgButtons::OkCancel: return {MsgResult::Ok, MsgResult::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
    case MsgButtons::YesNoCancel: return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::YesNo: return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::RetryCancel: return {MsgResult::Retry, MsgResult::Cancel};
    }
    return {MsgResult::Ok};
}

// Whether `result` is one of the buttons of `buttons`.
bool HasButton(MsgButtons buttons, MsgResult result) {
    for (MsgResult r : ButtonsOf(buttons))
        if (r == result) return true;
    return false;
}

QMessageBox::StandardButton StandardButtonOf(MsgResult result) {
    for (const ButtonMap& m : kButtonMap)
        if (m.result == result) return m.button;
    return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MsgResult RunRealBox(QWidget* parent, const MessageRecord& record) {
    QMessageBox box(QtIcon(record.icon), record.caption, record.text, QMessageBox::NoButton,
                    parent);
    // Texts are shown exactly as written, quotes and blanks included.
    box.setTextFormat(Qt::PlainText);
    const std::vector<MsgResult> results = ButtonsOf(record.buttons);
    for (MsgResult r : results)
        box.addButton(StandardButtonOf(r));
    box.setDefaultButton(StandardButtonOf(results.front()));
    box.setEscapeButton(box.button(StandardButtonOf(EscapeResult(record.buttons))));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (MsgResult r : results)
        if (clicked == box.button(StandardButtonOf(r))) return r;
    return EscapeResult(record.buttons);
}

} // namespace

MsgResult EscapeResult(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Ignore;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel: return MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}

MsgResult ShowMessage(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& caption) {
    MessageRecord record{text, caption.isEmpty() ? QString::fromLatin1(kAppTitle) : caption,
                         buttons, icon};
    Records().push_back(record);
    if (const MessageResponder& responder = CurrentResponder()) {
        // A copy: the responder may install another one while it runs.
        const MessageResponder answer = responder;
        const MsgResult result = answer(record);
        return HasButton(buttons, result) ? result : EscapeResult(buttons);
    }
    return RunRealBox(parent, record);
}

const std::vector<MessageRecord>& ShownMessages() {
    return Records();
}

void ClearShownMessages() {
    Records().clear();
}

ScopedMessageResponder::ScopedMessageResponder(MessageResponder responder)
    : responder_(CurrentResponder(), std::move(responder)) {}

} // namespace tav::ui
