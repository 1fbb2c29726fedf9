// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/entry_line.h"

#include "distributors/stored_text.h"
#include "distributors/windows/scheme_text.h"
#include "ui/beep.h"
#include "ui/fonts.h"
#include "ui/hint.h"
#include "ui/text_bridge.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QValidator>

#include <utility>

namespace tav::scheme {

namespace {

// A text divided into what can be stored and what cannot, with the amount by which the cursor has
// to move back.
struct Split {
    QString kept;
    std::vector<char32_t> refused;
    qsizetype removedBefore = 0; // UTF-16 units removed before `cursor`
};

// Copies the stretches between refused characters and steps over the one byte that stands in the
// converted text for each of them. For "a", tab, "b" with the cursor at 2, the tab at position 1
// is skipped: kept is "ab", removedBefore is 1, and the cursor belongs at 1.
Split SplitStorable(const QString& text, qsizetype cursor) {
    const Windows1252Text stored = ToWindows1252(ui::CodePoints(text));
    // The refused characters come by their place in characters; the cursor
    // counts UTF-16 units.
    const std::size_t beforeCursor = ui::CodePoints(QStringView(text).left(cursor)).size();
    Split split;
    std::string kept;
    std::size_t from = 0;
    for (const RefusedChar& r : stored.refused) {
        kept.append(stored.bytes, from, r.position - from);
        from = r.position + 1;
        split.refused.push_back(r.character);
        if (r.position < beforeCursor)
            split.removedBefore += QChar::requiresSurrogates(r.character) ? 2 : 1;
    }
    kept.append(stored.bytes, from);
    split.kept = FromStoredText(kept);
    return split;
}

// Takes out what cannot be stored; every other edit passes unchanged.
class StorableValidator : public QValidator {
public:
    // The box is also the validator's Qt parent, which deletes it, so line_ stays valid for the
    // validator's whole life.
    explicit StorableValidator(EntryLine* line) : QValidator(line), line_(line) {}

    // Corrects the input in place and always answers Acceptable. Answering Invalid would make
    // QLineEdit throw away the whole edit, including the characters that can be stored.
    State validate(QString& input, int& pos) const override {
        Split split = SplitStorable(input, pos);
        if (split.refused.empty()) return Acceptable;
        input = split.kept;
        pos = static_cast<int>(qMax<qsizetype>(0, pos - split.removedBefore));
        line_->NoteRefused(split.refused);
        return Acceptable;
    }

private:
    EntryLine* line_;
};

// Control characters have no visible form to show in a message, so these get words.
QString Describe(char32_t c) {
    if (c == U'\r' || c == U'\n') return QStringLiteral("a line break");
    if (c == U'\t') return QStringLiteral("a tab");
    return DescribeChar(c);
}

} // namespace

// Names each kind once, in order of first appearance. A pasted CR LF gives "a line break" twice,
// is listed once, and so reads "it" rather than "them".
QString RefusedCharsMessage(const std::vector<char32_t>& refused) {
    QStringList names;
    for (const char32_t c : refused) {
        const QString name = Describe(c);
        if (!names.contains(name)) names << name;
    }
    return QStringLiteral("Left out, because the distributers list cannot store %1: %2")
        .arg(names.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"),
             names.join(QStringLiteral(", ")));
}

EntryLine::EntryLine(int maxLength, QWidget* parent) : QLineEdit(parent) {
    setMaxLength(maxLength);
    setFrame(false);
    setFont(ui::DesignFont(QStringLiteral("Terminal"), 9));
    setValidator(new StorableValidator(this));
}

std::string EntryLine::StoredText() const {
    return ToStoredText(text());
}

// May be called several times during one edit; the flag keeps that to one queued report. The timer
// is bound to this box, so it does not fire after the box is destroyed.
void EntryLine::NoteRefused(const std::vector<char32_t>& refused) {
    refused_.insert(refused_.end(), refused.begin(), refused.end());
    // Edits that come neither from a key nor from an input method (a drop,
    // the middle button's paste) are reported once the edit is over.
    if (!reportQueued_) {
        reportQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            reportQueued_ = false;
            ReportRefused();
        });
    }
}

void EntryLine::ReportRefused() {
    if (refused_.empty()) return;
    const std::vector<char32_t> refused = std::exchange(refused_, {});
    // A hint, not a message box: a box would take the keys typed after the
    // refused one, and a blank among them would close it.
    ui::Beep();
    ui::ShowHint(this, RefusedCharsMessage(refused));
}

// Filters the clipboard before inserting it. When every character is refused, a selection is still
// replaced, here by nothing, as a paste would do.
void EntryLine::PasteStorable() {
    if (isReadOnly()) return;
    const Split split = SplitStorable(QGuiApplication::clipboard()->text(), 0);
    // The whole text goes in before the box cuts it at its maximum length,
    // so a refused character takes no room from the others.
    if (!split.kept.isEmpty() || hasSelectedText()) insert(split.kept);
    // The inserted text was already filtered, so the validator finds nothing to refuse in it and
    // the characters have to be noted here.
    if (!split.refused.empty()) NoteRefused(split.refused);
}

void EntryLine::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteStorable();
        event->accept();
    } else {
        QLineEdit::keyPressEvent(event);
    }
    // Reports at once for keys; the timer that NoteRefused queued then finds an empty list and
    // does nothing.
    ReportRefused();
}

void EntryLine::inputMethodEvent(QInputMethodEvent* event) {
    QLineEdit::inputMethodEvent(event);
    ReportRefused();
}

namespace {

// The standard menu's Paste entry: named "edit-paste" by newer Qt versions,
// known by its text ("&Paste", then a tab and the shortcut) in Qt 6.4.
QAction* PasteEntry(const QMenu& menu) {
    if (auto* named = menu.findChild<QAction*>(QStringLiteral("edit-paste"))) return named;
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste) return action;
    return nullptr;
}

} // namespace

void EntryLine::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (QAction* paste = PasteEntry(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &EntryLine::PasteStorable);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace tav::scheme
