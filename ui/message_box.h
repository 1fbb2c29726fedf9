// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes with a button set and an icon that return the pressed button.
// A box without a caption of its own shows the application title "Tav Calc".
//
//   if (ShowMessage(this, "Are you sure?", MsgButtons::YesNo, MsgIcon::Question,
//                   "Inserting New Distributer") == MsgResult::No)
//       return;
//
// Test seam: every box is recorded (ShownMessages()), and while a
// ScopedMessageResponder lives it answers instead of a real box:
//
//   ScopedMessageResponder answer([](const MessageRecord&) { return MsgResult::Yes; });
//   ...code that shows a box...
//   ASSERT_EQ(ShownMessages().size(), 1u);
//   EXPECT_EQ(ShownMessages()[0].text, "...");
//
// Responders nest: the innermost answers. Without any, a real box runs
// (MessageWindow, message_window.h).
#pragma once

#include "ui/app_title.h"
#include "ui/scoped_value.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace tav::ui {

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageRecord {
    QString text;
    QString caption; // as shown: "Tav Calc" when none was given
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};

using MessageResponder = std::function<MsgResult(const MessageRecord&)>;

MsgResult ShowMessage(QWidget* parent, const QString& text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None, const QString& caption = QString());

// The buttons of a set, left to right; the first is the default.
std::vector<MsgResult> ButtonsOf(MsgButtons buttons);

// The answer a user gets by closing the box without choosing (Esc, close box):
// Ok for Ok alone, Cancel where there is one, otherwise No, Ignore.
MsgResult EscapeResult(MsgButtons buttons);

// Every box shown since the last ClearShownMessages(), in order.
const std::vector<MessageRecord>& ShownMessages();
void ClearShownMessages();

class ScopedMessageResponder {
public:
    explicit ScopedMessageResponder(MessageResponder responder);

private:
    ScopedValue<MessageResponder> responder_;
};

} // namespace tav::ui
