// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/message_box.h"

#include "ui/message_window.h"

#include <utility>

namespace tav::ui {

namespace {

// Sends every box through ShowMessage, which records it and then asks the responder or, where none
// is set, runs a modal MessageWindow. Responder and records are statics made on first use and
// shared by the whole program. ButtonsOf and EscapeResult say what a button set offers and what
// closing it means, and ShowMessage uses both to check a responder's answer.
MessageResponder& CurrentResponder() {
    static MessageResponder responder;
    return responder;
}

std::vector<MessageRecord>& Records() {
    static std::vector<MessageRecord> records;
    return records;
}

// Whether `result` is one of the buttons of `buttons`.
bool HasButton(MsgButtons buttons, MsgResult result) {
    for (MsgResult r : ButtonsOf(buttons))
        if (r == result) return true;
    return false;
}

MsgResult RunRealBox(QWidget* parent, const MessageRecord& record) {
    MessageWindow box(parent, record);
    box.exec();
    return box.Result();
}

} // namespace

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
    // Only a value outside the enum gets here. Without a default label the compiler can warn when
    // a new set is not handled.
    return {MsgResult::Ok};
}

// Each answer is a button of its own set, so ShowMessage can put it in place of one that is not.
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
    // Recorded before it is answered, so a box that the responder itself shows comes after this
    // one in the list.
    Records().push_back(record);
    if (const MessageResponder& responder = CurrentResponder()) {
        // A copy: the responder may install another one while it runs.
        const MessageResponder answer = responder;
        const MsgResult result = answer(record);
        // A Yes given to an OkCancel box, for instance, comes back as Cancel, so callers see only
        // answers the box could give.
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
