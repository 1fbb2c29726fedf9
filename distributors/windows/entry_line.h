// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A single-line text box of the entry window that takes only characters the
// list file can store (Windows-1252, no control characters). A character
// that does not fit is left out at once, with the beep and a hint below the
// box that takes no keys; the rest of what was typed or pasted, and the text
// already in the box, stay.
#pragma once

#include <QLineEdit>

#include <vector>

namespace tav::scheme {

// The hint for characters that were left out.
QString RefusedCharsMessage(const std::vector<char32_t>& refused);

class EntryLine : public QLineEdit {
    Q_OBJECT
public:
    EntryLine(int maxLength, QWidget* parent);

    // The text as the list file stores it.
    std::string StoredText() const;

    // What the validator found; reported once by ReportRefused.
    void NoteRefused(const std::vector<char32_t>& refused);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PasteStorable();
    void ReportRefused();

    std::vector<char32_t> refused_;
    bool reportQueued_ = false;
};

} // namespace tav::scheme
