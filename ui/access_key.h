// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Access keys ("&START" -> Alt+S) of the 3-D buttons act at once.
//
// Qt answers a button's access key with animateClick(): the button looks
// pressed and clicked() fires about 100 ms later, from a timer. A key typed
// right after the access key would then meet the old state. Windows of this
// program expect the action to have run before the next key is read.
#pragma once

class QAbstractButton;
class QEvent;

namespace tav::ui {

// For a button's event(): if `event` is the button's own unambiguous access
// key, clicks the button now and returns true. An ambiguous access key (two
// visible buttons with the same letter) is left to Qt, which moves the focus
// between them.
bool ClickOnAccessKey(QAbstractButton* button, QEvent* event);

} // namespace tav::ui
