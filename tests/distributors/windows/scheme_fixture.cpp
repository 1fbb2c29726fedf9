// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/distributors/windows/scheme_fixture.h"

#include "distributors/windows/auther_control.h"
#include "distributors/windows/enter_dist.h"
#include "distributors/windows/entry_line.h"
#include "distributors/windows/scheme_text.h"
#include "ui/modal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <utility>

// Prepares list data, drives the windows and puts test services in force. Entries go through
// ListBytes into the list file, from which OpenListWindow fills menu_; OpenEntry needs that menu_,
// and FillEntry needs the entry_ that OpenEntry sets. PrintTo stands in the global namespace, as
// QString does, because GoogleTest finds it by argument-dependent lookup; it makes line breaks
// readable in failure messages.
void PrintTo(const QString& text, std::ostream* os) {
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    *os << '"' << shown.toStdString() << '"';
}

namespace tav::scheme::testing {

std::vector<Entry> NumberedEntries() {
    std::vector<Entry> entries;
    for (int n = 1; n <= 10; ++n) {
        const std::string k = std::to_string(n);
        entries.push_back({"Name " + k + "\r\nLine " + k + "\r\n",
                           "Street " + k + "\r\nTown " + k + "\r\n\r\n",
                           "Pay " + k + "\r\n\r\n\r\n"});
    }
    return entries;
}

std::string ListBytes(const std::vector<Entry>& entries) {
    DistList list;
    // Positions without an entry stay placeholders; entries beyond the list's size are left out.
    list.fill(PlaceholderRecord());
    for (std::size_t i = 0; i < entries.size() && i < list.size(); ++i)
        list[i] = MakeRecord(entries[i].name, entries[i].address, entries[i].payment);
    return ListFileBytes(list);
}

QString Field(const std::string& clear, std::size_t width) {
    return FromStoredText(MakeField(clear, width));
}

void Click(const QWidget* window, const char* name) {
    QPushButton* button = Find<QPushButton>(window, QString::fromLatin1(name));
    ASSERT_NE(button, nullptr);
    button->click();
}

QStringList VisibleWindows() {
    QStringList names;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) names << w->objectName();
    return names;
}

QStringList ShownModalNames() {
    QStringList names;
    for (const ui::ModalRecord& r : ui::ShownModals())
        names << r.objectName;
    return names;
}

void TypeText(QWidget* widget, const QString& text) {
    // Goes by code points, so a character stored as two surrogates is still one key. The key code
    // is unknown, so the receiver has just the text to go by.
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(widget, &release);
    }
}

ui::MsgResult YesThenOk(const ui::MessageRecord& m) {
    return m.buttons == ui::MsgButtons::YesNo ? ui::MsgResult::Yes : ui::MsgResult::Ok;
}

ui::MsgResult OkToAll(const ui::MessageRecord&) {
    return ui::MsgResult::Ok;
}

QStringList KeptItems(const AutherControl& window) {
    QStringList items;
    for (int i = 0; i < window.KeptDist()->count(); ++i)
        items << window.KeptDist()->item(i)->data(Qt::UserRole).toString();
    return items;
}

// ends_ is declared before end_, so the vector exists for as long as the callback can run.
SchemeTest::SchemeTest()
    : end_([this](int status) {
          ends_.push_back(status);
          CloseEveryWindow();
      }) {
    UseFiles(RealFileSystem());
}

void SchemeTest::UseFiles(FileSystem& files) {
    // make_unique below builds the new scope before the assignment destroys the old one; the reset
    // keeps the two from overlapping.
    services_.reset();
    SchemeServices services;
    services.folder = folder_.Folder(files);
    // kCopyNumber spells out these values, with 3, 4, 5 and 37 as -3-4-5-37 without leading zeros,
    // so the two must change together.
    services.copyNumber = {[] { return ClockTime{2026, 12, 20, 3, 4, 5}; }, [] { return 37; }};
    // Reads clock_ at each call, so a test can move the time after the services are in place.
    services.secondsSinceMidnight = [this] { return clock_; };
    services_ = std::make_unique<ScopedSchemeServices>(std::move(services));
}

void SchemeTest::OpenListWindow() {
    menu_ = std::make_unique<RegMenu>(nullptr);
    // The earlier entry window was a child of the menu just replaced and went with it.
    entry_ = nullptr;
    ASSERT_TRUE(LoadDistributorList(*menu_));
    menu_->show();
}

void SchemeTest::OpenEntry(bool activate) {
    ASSERT_NE(menu_, nullptr) << "the entry window opens over the list window";
    // Owned by menu_ through Qt's parent and child relation; entry_ just points to it.
    entry_ = new EnterDist(menu_.get());
    entry_->show();
    if (!activate) return;
    QApplication::setActiveWindow(entry_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(entry_));
}

void SchemeTest::FillEntry(const EntryTexts& texts) const {
    for (std::size_t i = 0; i < texts.size(); ++i)
        entry_->Lines()[i]->setText(QString::fromUtf8(texts[i]));
}

void SchemeTest::TearDown() {
    // A test that expects the program to end takes the statuses with TakeEnds first; any left here
    // fail it.
    EXPECT_TRUE(ends_.empty()) << "the program was ended unexpectedly";
    ui::testing::UiTest::TearDown();
}

} // namespace tav::scheme::testing
