// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry window: validation, confirmation, insertion, instructions, the
// copy number, the moves between the lines of a group and what the boxes take.
#include "distributors/folder_lock.h"
#include "distributors/windows/enter_dist.h"
#include "distributors/windows/entry_line.h"
#include "distributors/windows/reg_menu.h"
#include "tests/distributors/support/faulty_file_system.h"
#include "tests/distributors/windows/scheme_fixture.h"
#include "ui/beep.h"
#include "ui/design_label.h"
#include "ui/message_box.h"
#include "ui/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace tav::scheme::testing {
namespace {

// Drives the entry window over the list window, on files in a test folder, and checks what the
// user sees against the bytes on disk. The constructor writes a numbered list, Open shows both
// windows, FillEntry sets the eight boxes and Agree presses the OK button; a message responder
// must be in place before Agree, because the messages are answered while the click is still being
// handled. The checks then read the recorded messages, the rows of the list window and the files.
// The suites with parameters and EntryCharsTest build on the same fixture.
class EnterDistTest : public SchemeTest {
protected:
    EnterDistTest() { WriteList(NumberedEntries()); }

    void Open() {
        ASSERT_NO_FATAL_FAILURE(OpenListWindow());
        OpenEntry();
    }

    QStringList Texts() const {
        QStringList texts;
        for (const EntryLine* line : entry_->Lines())
            texts << line->text();
        return texts;
    }

    void Agree() { Click(entry_, "OKBotton"); }

    // The three files as they are on disk.
    std::array<std::string, 3> Files() const {
        // State gives TempFolder::Missing for a file that is not there, so comparing two of these
        // arrays also notices a file that was created or removed.
        return {folder_.State(ListFileName), folder_.State(KeptFileName),
                folder_.State(CopyNumberFileName)};
    }
};

// Fills every group but leaves two payment lines empty: one line with text is enough for a group,
// and the empty ones are still stored, as bare line ends.
const EntryTexts kFull = {"Ada", "Lovelace", "12 St James's Sq", "London", "UK", "Cheque", "", ""};

struct RequiredCase {
    const char* name;
    EntryTexts lines;
};

class RequiredTest : public EnterDistTest, public ::testing::WithParamInterface<RequiredCase> {};

TEST_P(RequiredTest, AnEmptyGroupIsRefusedAndNothingIsWritten) {
    Open();
    FillEntry(GetParam().lines);
    const QStringList texts = Texts();
    const auto files = Files();
    ui::ScopedMessageResponder answer(OkToAll);
    Agree();
    // One message in all means the check comes before the confirmation: the user is not asked to
    // confirm an entry that lacks a group.
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    const ui::MessageRecord& m = ui::ShownMessages()[0];
    EXPECT_EQ(m.text, kRequiredText);
    EXPECT_EQ(m.caption, "Entering a New Distributer");
    EXPECT_EQ(m.icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, ui::MsgButtons::Ok);
    EXPECT_TRUE(entry_->isVisible());
    EXPECT_EQ(Texts(), texts);
    EXPECT_EQ(Files(), files);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RequiredTest,
    ::testing::Values(RequiredCase{"AllEmpty", {"", "", "", "", "", "", "", ""}},
                      RequiredCase{"OnlyBlanksInThePaymentLines",
                                   {"Ada", "", "London", "", "", "   ", " ", "             "}},
                      RequiredCase{"NoName", {"", "", "London", "", "", "Cash", "", ""}},
                      RequiredCase{"BlanksForAName",
                                   {"  ", "    ", "London", "", "", "Cash", "", ""}},
                      RequiredCase{"NoAddress", {"Ada", "", "", "", "", "Cash", "", ""}},
                      RequiredCase{"NoPayment", {"Ada", "", "London", "", "", "", "", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EnterDistTest, NoOnTheConfirmationChangesNothing) {
    Open();
    FillEntry(kFull);
    const auto files = Files();
    ui::ScopedMessageResponder answer([](const ui::MessageRecord&) { return ui::MsgResult::No; });
    Agree();
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    const ui::MessageRecord& m = ui::ShownMessages()[0];
    EXPECT_EQ(m.text, kConfirmText);
    EXPECT_EQ(m.caption, "Inserting New Distributer");
    EXPECT_EQ(m.buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(m.icon, ui::MsgIcon::Question);
    EXPECT_EQ(Files(), files);
    EXPECT_TRUE(entry_->isVisible());
    EXPECT_EQ(Texts().join('|'), "Ada|Lovelace|12 St James's Sq|London|UK|Cheque||");
}

TEST_F(EnterDistTest, ASuccessfulInsertionRefreshesTheListAtOnceThenWritesTheCopyNumber) {
    Open();
    FillEntry(kFull);
    const std::string oldList = folder_.State(ListFileName);
    QStringList tenthWhenShown;
    // Runs while each message is up and so samples row 10 three times: at the confirmation, at the
    // success message and at the instructions. Eight characters are enough to tell old from new,
    // "Name 10" with its carriage return against "Ada", a line end and "Lov".
    ui::ScopedMessageResponder answer([&](const ui::MessageRecord& m) {
        tenthWhenShown << menu_->Row(10).name->text().left(8);
        EXPECT_EQ(folder_.State(CopyNumberFileName), TempFolder::Missing)
            << "the copy number is written after the instructions";
        return YesThenOk(m);
    });
    Agree();

    const auto& shown = ui::ShownMessages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].text, kInsertedText);
    EXPECT_EQ(shown[1].caption, "Successful");
    EXPECT_EQ(shown[1].icon, ui::MsgIcon::None);
    EXPECT_EQ(shown[2].text, kInstructionsText);
    EXPECT_EQ(shown[2].caption, "*  *  Useful Instructions  *  *");
    EXPECT_EQ(shown[2].icon, ui::MsgIcon::Information);
    EXPECT_TRUE(shown[2].text.endsWith("Thank You "));
    EXPECT_TRUE(shown[2].text.contains("\" ANYONE CAN MAKE BIG MONEY WITH THIS PROGRAM \""));
    // The success message comes before the refresh; the instructions after it.
    EXPECT_EQ(tenthWhenShown, QStringList({"Name 10\r", "Name 10\r", "Ada\r\nLov"}));

    const std::vector<Entry> old = NumberedEntries();
    // The list moves up by one: row n, counted from 1, now shows old[n], counted from 0. Row 1
    // takes the former second entry, row 9 the former tenth, and old[0] has left the list.
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(menu_->Row(n).name->text(),
                  Field(old[static_cast<std::size_t>(n)].name, NameFieldWidth));
    EXPECT_EQ(menu_->Row(10).name->text(), Field("Ada\r\nLovelace\r\n", NameFieldWidth));
    EXPECT_EQ(menu_->Row(10).address->text(),
              Field("12 St James's Sq\r\nLondon\r\nUK\r\n", AddrFieldWidth));
    EXPECT_EQ(menu_->Row(10).payment->text(), Field("Cheque\r\n\r\n\r\n", PayFieldWidth));

    const DistList list = ListFromBytes(folder_.State(ListFileName));
    EXPECT_EQ(list[9], MakeRecord("Ada\r\nLovelace\r\n", "12 St James's Sq\r\nLondon\r\nUK\r\n",
                                  "Cheque\r\n\r\n\r\n"));
    // The record pushed off the top goes to the kept file, so the expected group is built from the
    // list as it was before OK was pressed.
    EXPECT_EQ(folder_.State(KeptFileName), KeptGroup(ListFromBytes(oldList)[0]));
    EXPECT_EQ(folder_.State(CopyNumberFileName), std::string(kCopyNumber) + "\r\n");
    EXPECT_FALSE(entry_->isVisible());
    EXPECT_EQ(entry_->result(), QDialog::Accepted);
}

TEST_F(EnterDistTest, ANameTypedOnlyInItsSecondLineBeginsWithALineEnd) {
    Open();
    FillEntry({"", "Bob", "Here", "", "", "Cash", "", ""});
    ui::ScopedMessageResponder answer(YesThenOk);
    Agree();
    // Stored names are scrambled, and ScrambleText turns them back into readable text. The empty
    // first box adds only its line end, so the field begins with CR LF before "Bob".
    EXPECT_EQ(ScrambleText(ListFromBytes(folder_.State(ListFileName))[9].NameField),
              MakeField("\r\nBob\r\n", NameFieldWidth));
}

TEST_F(EnterDistTest, CharactersOfTheUpperHalfAreStoredAsTheirSingleBytes) {
    Open();
    // Each of the accented letters and signs here has one byte in Windows-1252: U+00E9 becomes E9,
    // U+00FC becomes FC and the euro sign, U+20AC, becomes 80. UTF-8 would take two or three bytes
    // for each and shift the rest of the field.
    FillEntry({"Jos\u00E9 M\u00FCller", "", "Stra\u00DFe 5", "", "", "5 \u20AC", "", ""});
    ui::ScopedMessageResponder answer(YesThenOk);
    Agree();
    ASSERT_EQ(ui::ShownMessages().size(), 3u) << "confirmation, success, instructions";
    const DistRecord stored = ListFromBytes(folder_.State(ListFileName))[9];
    EXPECT_EQ(ScrambleText(stored.NameField), MakeField("Jos\xE9 M\xFCller\r\n\r\n", 60));
    EXPECT_EQ(ScrambleText(stored.PayField), MakeField("5 \x80\r\n\r\n\r\n", 50));
    EXPECT_EQ(menu_->Row(10).name->text().left(11), QString::fromUtf8("Jos\u00E9 M\u00FCller"));
}

TEST_F(EnterDistTest, WhileAnotherCopyWritesTheInsertionFailsAndTheWindowStays) {
    Open();
    FillEntry(kFull);
    const auto files = Files();
    SchemeServices services = Services();
    services.folder.lockWait = std::chrono::milliseconds(100);
    ScopedSchemeServices use(services);
    FolderLock otherCopy(folder_.Folder());
    ASSERT_TRUE(otherCopy.TakeForWriting().ok());
    ui::ScopedMessageResponder answer(YesThenOk);
    Agree();
    ASSERT_EQ(ui::ShownMessages().size(), 2u);
    EXPECT_EQ(ui::ShownMessages()[1].text,
              "Could NOT Insert your Name and Address in the distributers list !");
    EXPECT_EQ(ui::ShownMessages()[1].caption, "UNSUCCESSFUL!");
    EXPECT_TRUE(entry_->isVisible());
    EXPECT_EQ(Files(), files);
}

TEST_F(EnterDistTest, AFailedInsertionKeepsTheWindowOpenWithItsTexts) {
    FaultyFileSystem faulty;
    UseFiles(faulty);
    Open();
    FillEntry(kFull);
    const auto files = Files();
    // The third argument makes the failure last, here from the first rename on. The files must
    // still match the snapshot afterwards, so nothing of the new list may show under the real
    // names before a rename succeeds.
    faulty.Fail(FileOp::Rename, 1, true);
    ui::ScopedMessageResponder answer(YesThenOk);
    // Rows 1 and 10 would both change if the list were refreshed with an insertion: row 1 by
    // moving up, row 10 by taking the new entry.
    const QStringList listBefore = {menu_->Row(1).name->text(), menu_->Row(10).name->text()};
    Agree();
    ASSERT_EQ(ui::ShownMessages().size(), 2u);
    const ui::MessageRecord& m = ui::ShownMessages()[1];
    EXPECT_EQ(m.text, "Could NOT Insert your Name and Address in the distributers list !");
    EXPECT_EQ(m.caption, "UNSUCCESSFUL!");
    EXPECT_EQ(m.icon, ui::MsgIcon::None);
    EXPECT_EQ(m.buttons, ui::MsgButtons::Ok);
    EXPECT_TRUE(entry_->isVisible());
    EXPECT_EQ(Texts().join('|'), "Ada|Lovelace|12 St James's Sq|London|UK|Cheque||");
    EXPECT_EQ(Files(), files) << faulty.TraceText();
    EXPECT_EQ(QStringList({menu_->Row(1).name->text(), menu_->Row(10).name->text()}), listBefore);
}

TEST_F(EnterDistTest, ACopyNumberThatCannotBeWrittenIsToldAndTheWindowStillCloses) {
    // A folder under the file's name makes the last write fail while the insertion before it
    // succeeds. That gives a fourth message after confirmation, success and instructions.
    folder_.MakeFolder(CopyNumberFileName);
    Open();
    FillEntry(kFull);
    ui::ScopedMessageResponder answer(YesThenOk);
    Agree();
    ASSERT_EQ(ui::ShownMessages().size(), 4u);
    EXPECT_TRUE(ui::ShownMessages()[3].text.startsWith("Could NOT write the copy number file ! ("))
        << ui::ShownMessages()[3].text.toStdString();
    EXPECT_TRUE(ui::ShownMessages()[3].text.endsWith(")"));
    EXPECT_EQ(ui::ShownMessages()[3].caption, "Tav Calc");
    EXPECT_FALSE(entry_->isVisible());
    EXPECT_EQ(menu_->Row(10).name->text().left(3), "Ada") << "the entry is in the list";
}

TEST_F(EnterDistTest, CancelClosesAndWritesNothing) {
    Open();
    FillEntry(kFull);
    const auto files = Files();
    Click(entry_, "CancelBtn");
    EXPECT_FALSE(entry_->isVisible());
    EXPECT_EQ(Files(), files);
    EXPECT_TRUE(ui::ShownMessages().empty());
}

TEST_F(EnterDistTest, TheWindowOpensEmptyWithTheFocusOnTheFirstNameLine) {
    Open();
    EXPECT_EQ(Texts().join(""), "");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "ENameLine1");
    EXPECT_EQ(entry_->windowTitle(), "Entering A New Distributer Information");
    QStringList order;
    // Eight boxes and two buttons make ten stops, so the tenth Tab has to come back to ENameLine1,
    // which shows that no other control takes part.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order,
              QStringList({"ENameLine2", "EAddrLine1", "EAddrLine2", "EAddrLine3", "EPayWayLine1",
                           "EPayWayLine2", "EPayWayLine3", "OKBotton", "CancelBtn", "ENameLine1"}));
}

TEST_F(EnterDistTest, TheBoxesHaveTheirMaximumLengthsPlacesAndFont) {
    Open();
    // Counted in characters. With a CR LF per line, a full name takes 2 * (23 + 2) = 50 and a full
    // payment 3 * (13 + 2) = 45, which fit the widths of 60 and 50 used for these fields above.
    const std::array<int, 8> lengths = {23, 23, 24, 24, 24, 13, 13, 13};
    for (std::size_t i = 0; i < 8; ++i) {
        EntryLine* line = entry_->Lines()[i];
        line->setFocus();
        QTest::keyClicks(line, QString(30, QLatin1Char('x')));
        EXPECT_EQ(line->text().size(), lengths[i]) << line->objectName().toStdString();
        EXPECT_EQ(line->font().family(), "Terminal");
    }
    EXPECT_EQ(entry_->Lines()[0]->geometry(), ui::TwipsRect(2940, 960, 2895, 270));
    EXPECT_EQ(entry_->Lines()[4]->geometry(), ui::TwipsRect(2940, 2520, 2955, 270));
    EXPECT_EQ(entry_->Lines()[7]->geometry(), ui::TwipsRect(2940, 3720, 1695, 270));
}

// A case whose from and to are the same box is an edge of a group: the key is taken but the focus
// stays.
struct MoveCase {
    const char* name;
    const char* from;
    Qt::Key key;
    const char* to; // where the focus is afterwards
};

class MoveTest : public EnterDistTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, MovesOnlyInsideAGroup) {
    const MoveCase& c = GetParam();
    Open();
    auto* from = Find<EntryLine>(entry_, c.from);
    from->setFocus();
    QTest::keyClicks(from, "ab");
    ASSERT_EQ(QApplication::focusWidget(), from);
    QTest::keyClick(from, c.key);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.to);
    EXPECT_EQ(from->text(), "ab") << "the key inserts nothing";
    EXPECT_TRUE(ui::ShownMessages().empty()) << "Enter presses no button";
    EXPECT_EQ(ui::BeepCount(), 0);
    EXPECT_TRUE(entry_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveTest,
    ::testing::Values(MoveCase{"Name1Down", "ENameLine1", Qt::Key_Down, "ENameLine2"},
                      MoveCase{"Name1Enter", "ENameLine1", Qt::Key_Return, "ENameLine2"},
                      MoveCase{"Name1Up", "ENameLine1", Qt::Key_Up, "ENameLine1"},
                      MoveCase{"Name2Up", "ENameLine2", Qt::Key_Up, "ENameLine1"},
                      MoveCase{"Name2Down", "ENameLine2", Qt::Key_Down, "ENameLine2"},
                      MoveCase{"Name2Enter", "ENameLine2", Qt::Key_Return, "ENameLine2"},
                      MoveCase{"Addr1Enter", "EAddrLine1", Qt::Key_Enter, "EAddrLine2"},
                      MoveCase{"Addr2Down", "EAddrLine2", Qt::Key_Down, "EAddrLine3"},
                      MoveCase{"Addr2Up", "EAddrLine2", Qt::Key_Up, "EAddrLine1"},
                      MoveCase{"Addr2Enter", "EAddrLine2", Qt::Key_Return, "EAddrLine3"},
                      MoveCase{"Addr3Down", "EAddrLine3", Qt::Key_Down, "EAddrLine3"},
                      MoveCase{"Addr3Enter", "EAddrLine3", Qt::Key_Return, "EAddrLine3"},
                      MoveCase{"Addr3Up", "EAddrLine3", Qt::Key_Up, "EAddrLine2"},
                      MoveCase{"Addr1Up", "EAddrLine1", Qt::Key_Up, "EAddrLine1"},
                      MoveCase{"Pay1Down", "EPayWayLine1", Qt::Key_Down, "EPayWayLine2"},
                      MoveCase{"Pay1Up", "EPayWayLine1", Qt::Key_Up, "EPayWayLine1"},
                      MoveCase{"Pay2Enter", "EPayWayLine2", Qt::Key_Return, "EPayWayLine3"},
                      MoveCase{"Pay2Up", "EPayWayLine2", Qt::Key_Up, "EPayWayLine1"},
                      MoveCase{"Pay3Enter", "EPayWayLine3", Qt::Key_Return, "EPayWayLine3"},
                      MoveCase{"Pay3Up", "EPayWayLine3", Qt::Key_Up, "EPayWayLine2"}),
    [](const auto& row) { return std::string(row.param.name); });

// The boxes take only what the list file can store.
class EntryCharsTest : public EnterDistTest {
protected:
    void SetUp() override {
        Open();
        line_ = entry_->Lines()[0];
        line_->setFocus();
    }
    EntryLine* line_ = nullptr;
    // A member, so it answers from before SetUp to the end of the test: a refusal message comes up
    // in the middle of a key press and needs its answer ready by then.
    ui::ScopedMessageResponder answer_{OkToAll};
};

TEST_F(EntryCharsTest, ATypedCharacterThatDoesNotFitIsRefusedAtOnce) {
    QTest::keyClicks(line_, "Ab");
    // With the cursor at 1, between the letters, the refusal has to keep both the text and the
    // place; the later "x" then gives "Axb".
    QTest::keyClick(line_, Qt::Key_Left);
    TypeText(line_, QString::fromUtf8("\u0436"));
    ASSERT_EQ(ui::ShownMessages().size(), 1u) << "shown while the key is handled";
    EXPECT_EQ(
        ui::ShownMessages()[0].text,
        QString::fromUtf8("Left out, because the distributers list cannot store it: \"\u0436\""));
    EXPECT_EQ(ui::ShownMessages()[0].caption, "Entering a New Distributer");
    EXPECT_EQ(ui::ShownMessages()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(line_->text(), "Ab");
    EXPECT_EQ(line_->cursorPosition(), 1);
    QTest::keyClicks(line_, "x");
    EXPECT_EQ(line_->text(), "Axb") << "typing goes on where it was";
}

TEST_F(EntryCharsTest, StorableCharactersGoInWithoutAMessage) {
    TypeText(line_, QString::fromUtf8("Jos\u00E9 \u20AC\u00DF\u0152"));
    EXPECT_EQ(line_->text(), QString::fromUtf8("Jos\u00E9 \u20AC\u00DF\u0152"));
    EXPECT_TRUE(ui::ShownMessages().empty());
    // The euro sign and U+0152 lie above U+00FF yet have single bytes, 80 and 8C, so what can be
    // stored follows the Windows-1252 table and not the size of the code point.
    EXPECT_EQ(line_->StoredText(), "Jos\xE9 \x80\xDF\x8C");
}

TEST_F(EntryCharsTest, APasteKeepsWhatFitsAndTellsWhatWasLeftOut) {
    QTest::keyClicks(line_, "Name:");
    // Three things in here cannot be stored: U+0436, the tab and U+1F600. They are named in the
    // order of the text, the tab in words, and the last counts as one character although a QString
    // holds it as two units.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("A\u0436da\t\U0001F600 L"));
    QTest::keySequence(line_, QKeySequence::Paste);
    EXPECT_EQ(line_->text(), "Name:Ada L");
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text,
              QString::fromUtf8("Left out, because the distributers list cannot store them: "
                                "\"\u0436\", a tab, \"\U0001F600\""));
}

TEST_F(EntryCharsTest, ARefusedCharacterTakesNoRoomFromAPasteNearTheMaximumLength) {
    QTest::keyClicks(line_, QString(20, QLatin1Char('n')));
    // Twenty characters leave room for three of 23. Cutting the five pasted ones to length before
    // cleaning them would let only the "a" in; cleaning first lets "abc" fill the box exactly.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u0436\u0436abc"));
    QTest::keySequence(line_, QKeySequence::Paste);
    EXPECT_EQ(line_->text(), QString(20, QLatin1Char('n')) + "abc");
}

TEST_F(EntryCharsTest, APastedLineBreakIsLeftOut) {
    QGuiApplication::clipboard()->setText("Ada\r\nLovelace");
    QTest::keySequence(line_, QKeySequence::Paste);
    EXPECT_EQ(line_->text(), "AdaLovelace");
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text,
              "Left out, because the distributers list cannot store it: a line break");
}

TEST_F(EntryCharsTest, TextSetAnyOtherWayIsCleanedToo) {
    // insert() is neither a key press nor a paste. The text is clean as soon as it returns, but
    // the message may wait for the event loop, so events are processed before it is counted.
    line_->insert(QString::fromUtf8("x\u4E2Dy"));
    EXPECT_EQ(line_->text(), "xy");
    QCoreApplication::processEvents();
    EXPECT_EQ(ui::ShownMessages().size(), 1u) << "told once the edit is over";
}

} // namespace
} // namespace tav::scheme::testing
