// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The maintenance window: the copy number, the kept file shown and printed,
// and "Write Nobody".
#include "distributors/folder_lock.h"
#include "distributors/windows/auther_control.h"
#include "distributors/windows/reg_menu.h"
#include "distributors/windows/scheme_text.h"
#include "tests/distributors/support/faulty_file_system.h"
#include "tests/distributors/windows/kept_print_lines.h"
#include "tests/distributors/windows/scheme_fixture.h"
#include "tests/ui/support/silent_print_server.h"
#include "ui/design_label.h"
#include "ui/line_printer.h"
#include "ui/message_box.h"
#include "ui/modal.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <unistd.h>

namespace tav::scheme::testing {
namespace {

// The line breaks make the name a field of three lines and the address and payment fields of four,
// with the unused lines empty. Tests that look for a name on screen or paper therefore have to
// reckon with the breaks that follow it.
DistRecord Person(const std::string& name, const std::string& town, const std::string& pay) {
    return MakeRecord(name + "\r\n\r\n", "1 Road\r\n" + town + "\r\n\r\n", pay + "\r\n\r\n\r\n");
}

// The clear lines a group shows: "Name: " and the whole field, and so on.
std::vector<std::string> GroupLines(const DistRecord& r) {
    // The fields of a record are held scrambled, and ScrambleText applied to them gives the clear
    // text back. One group is four lines, the "-" included, which is where the item counts in the
    // tests below come from.
    return {"Name: " + ScrambleText(r.NameField), "Adr: " + ScrambleText(r.AddrField),
            "Pay: " + ScrambleText(r.PayField), "-"};
}

// Holds a file system with failures to inject beside the plain one. It has no effect until a test
// passes it to UseFiles, and files written through folder_ do not go through it, so preparing a
// test does not use up its call numbers.
class AutherControlTest : public SchemeTest {
protected:
    // A kept file of 30 groups whose second read fails: only its first
    // 4096 bytes come in.
    void KeptFileWhoseSecondReadFails() {
        // A group takes 235 bytes, so 30 of them make 7050, more than one read of 4096 brings in.
        std::string kept;
        for (int i = 0; i < 30; ++i)
            kept += KeptGroup(Person("P" + std::to_string(i), "Town", "Cash"));
        folder_.Write(KeptFileName, kept);
        UseFiles(faulty_);
        // The count runs over the reads made through faulty_, whichever file they are for. A test
        // that reads another file through it before the kept file would shift the failure to a
        // different place.
        faulty_.Fail(FileOp::Read, 2);
    }
    // The window has no parent and belongs to the returned pointer. It is shown without a modal
    // loop, so the test goes on at once and can click in it.
    std::unique_ptr<AutherControl> Open() {
        auto window = std::make_unique<AutherControl>(nullptr);
        window->show();
        return window;
    }
    // Turns the expected stored bytes into the same kind of text that the list items hold, so that
    // both sides can be compared as QStringList.
    static QStringList Clear(const std::vector<std::string>& lines) {
        QStringList texts;
        for (const std::string& line : lines)
            texts << FromStoredText(line);
        return texts;
    }

    FaultyFileSystem faulty_;
};

TEST_F(AutherControlTest, ShowsTheCopyNumberWithoutLeadingBlanks) {
    // The line break belongs to the file's format and must not turn up in the label, which is
    // compared with the bare number below.
    folder_.Write(CopyNumberFileName, std::string(kCopyNumber) + "\r\n");
    auto w = Open();
    EXPECT_EQ(w->CopyNumber()->text(), "2026-12-20-3-4-5-37");
    EXPECT_EQ(w->CopyNumber()->font().family(), "Fixedsys");
}

TEST_F(AutherControlTest, AMissingCopyNumberFileShowsThatThereIsNone) {
    auto w = Open();
    EXPECT_EQ(w->CopyNumber()->text(), "<< No Copy Number >>");
    // The reason is found in the tool tip alone: a missing copy number does not interrupt the user
    // with a message.
    EXPECT_TRUE(w->CopyNumber()->toolTip().contains("No such file or directory"));
    EXPECT_TRUE(ui::ShownMessages().empty());
}

TEST_F(AutherControlTest, ShowKeptTwiceShowsEveryLineTwice) {
    const DistRecord ada = Person("Ada", "London", "Cash");
    const DistRecord bob = Person("Bob", "Paris", "Cheque");
    folder_.Write(KeptFileName, KeptGroup(ada) + KeptGroup(bob));
    auto w = Open();
    EXPECT_EQ(w->KeptDist()->count(), 0) << "empty when the window opens";
    Click(w.get(), "ShowKept");
    // Two groups of four lines make eight items after the first click. The second click adds the
    // same eight below them, without clearing the list.
    std::vector<std::string> lines = GroupLines(ada);
    for (const std::string& line : GroupLines(bob))
        lines.push_back(line);
    EXPECT_EQ(KeptItems(*w), Clear(lines));
    Click(w.get(), "ShowKept");
    EXPECT_EQ(KeptItems(*w), Clear(lines) + Clear(lines));
    EXPECT_TRUE(ui::ShownMessages().empty());
}

TEST_F(AutherControlTest, TheMarkerAndOneGroupShowFiveItems) {
    // The marker is one line and the group four, which gives the five items.
    folder_.Write(KeptFileName, KeptMarkerLine() + KeptGroup(PlaceholderRecord()));
    auto w = Open();
    Click(w.get(), "ShowKept");
    ASSERT_EQ(w->KeptDist()->count(), 5);
    EXPECT_EQ(KeptItems(*w)[0], "===NEW FILE===");
    // The placeholder is 12 characters long and the 48 blanks fill the name field up to 60: the
    // item shows the whole field, padding included.
    EXPECT_EQ(KeptItems(*w)[1], "Name: << Nobody >>" + QString(48, ' '));
    EXPECT_TRUE(KeptItems(*w)[2].startsWith("Adr: << No Address >>"));
    EXPECT_TRUE(KeptItems(*w)[3].startsWith("Pay: <<NO PAYMENT>>"));
    EXPECT_EQ(KeptItems(*w)[4], "-");
}

TEST_F(AutherControlTest, LineBreaksInsideAnItemShowAsPilcrows) {
    // The name is stored as single bytes, with E9 for the accented letter. Person adds two line
    // breaks after it, and each CR LF pair shows as one pilcrow, hence the two in the expected
    // text.
    folder_.Write(KeptFileName, KeptGroup(Person("Jos\xE9", "Rome", "Cash")));
    auto w = Open();
    Click(w.get(), "ShowKept");
    ASSERT_EQ(w->KeptDist()->count(), 4);
    EXPECT_TRUE(w->KeptDist()->item(0)->text().startsWith(
        QString::fromUtf8("Name: Jos\u00E9\u00B6\u00B6 ")))
        << w->KeptDist()->item(0)->text().toStdString();
    EXPECT_FALSE(w->KeptDist()->item(0)->text().contains('\n'));
}

TEST_F(AutherControlTest, AMissingKeptFileIsToldWhenShowing) {
    auto w = Open();
    // The responder has to be in place before the click, because the message is shown, and must be
    // answered, while Click is still running.
    ui::ScopedMessageResponder answer(OkToAll);
    Click(w.get(), "ShowKept");
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text, "Error in showing the kept distributers list file !");
    EXPECT_EQ(ui::ShownMessages()[0].caption, "Tav Calc");
    EXPECT_EQ(ui::ShownMessages()[0].icon, ui::MsgIcon::None);
    EXPECT_EQ(w->KeptDist()->count(), 0);
}

TEST_F(AutherControlTest, AFailurePartWayKeepsTheLinesShownSoFar) {
    KeptFileWhoseSecondReadFails();
    auto w = Open();
    ui::ScopedMessageResponder answer(OkToAll);
    Click(w.get(), "ShowKept");
    EXPECT_EQ(ui::ShownMessages().size(), 1u);
    // 4096 bytes hold 17 whole groups (17 * 235 = 3995), which are 68 lines. The 101 bytes left
    // over hold the name line of the next group but not its whole address line, so 69 items show.
    EXPECT_EQ(w->KeptDist()->count(), 4096 / 235 * 4 + 1) << faulty_.TraceText();
    EXPECT_EQ(KeptItems(*w)[0], Clear(GroupLines(Person("P0", "Town", "Cash")))[0]);
}

// A kept file of 256 MB (only a damaged or foreign one is that large; this
// one is sparse): its first lines show at once, and a message says that is
// not all of it.
void WriteLargeKeptFile(const TempFolder& folder, int groups) {
    std::string kept;
    for (int i = 0; i < groups; ++i)
        kept += KeptGroup(Person("P" + std::to_string(i), "Town", "Cash"));
    folder.Write(KeptFileName, kept);
    // truncate lengthens the file here: the part after the groups reads as zero bytes without
    // taking up disk space. ASSERT_EQ returns from the function it stands in, which is why this
    // helper returns void.
    ASSERT_EQ(::truncate(folder.PathOf(KeptFileName).c_str(), off_t{256} * 1024 * 1024), 0);
}

TEST_F(AutherControlTest, AVeryLargeKeptFileShowsItsFirstLinesAndSaysSo) {
    WriteLargeKeptFile(folder_, 100);
    auto w = Open();
    ui::ScopedMessageResponder answer(OkToAll);
    const auto start = std::chrono::steady_clock::now();
    Click(w.get(), "ShowKept");
    // The time limit guards against working through the whole 256 MB before the first lines show.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text,
              "The kept distributers list file is too large to show whole: only its first lines "
              "are shown.");
    EXPECT_EQ(ui::ShownMessages()[0].caption, "Tav Calc");
    ASSERT_EQ(w->KeptDist()->count(), 400); // the whole lines; the hole is one endless line
    EXPECT_EQ(KeptItems(*w)[0], Clear(GroupLines(Person("P0", "Town", "Cash")))[0]);
    // 100 groups of four lines end at index 399 with the closing "-" of the last group, so nothing
    // of the hole has got into the list.
    EXPECT_EQ(KeptItems(*w)[399], "-");
}

// The hourglass shows while the kept file is read, and is gone when a
// message shows.
TEST_F(AutherControlTest, ShowKeptReadsUnderTheHourglass) {
    // Ten groups are enough here: the size of the file brings up the message that the second half
    // of the test needs.
    WriteLargeKeptFile(folder_, 10);
    UseFiles(faulty_);
    int reads = 0, readsUnderTheHourglass = 0;
    // The callback runs inside the file call, before the read is made, so it sees the cursor just
    // as the user would during that read.
    faulty_.OnEveryCall([&](const FaultyFileSystem::Call& call) {
        if (call.op != FileOp::Read) return;
        ++reads;
        const QCursor* cursor = QApplication::overrideCursor();
        // The comparison counts as 0 or 1, so the two counters stay equal just when the hourglass
        // was there at every read.
        readsUnderTheHourglass += cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    });
    auto w = Open();
    // Starts as true, so the test also fails when the responder is not run at all.
    bool hourglassWithTheMessage = true;
    ui::ScopedMessageResponder answer([&](const ui::MessageRecord&) {
        hourglassWithTheMessage = QApplication::overrideCursor() != nullptr;
        return ui::MsgResult::Ok;
    });
    Click(w.get(), "ShowKept");
    // Without this check the next one would hold for 0 reads as well.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(readsUnderTheHourglass, reads);
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_FALSE(hourglassWithTheMessage);
}

TEST_F(AutherControlTest, WriteNobodyResetsTheListSilentlyAndLeavesTheOtherFiles) {
    WriteList(NumberedEntries());
    const std::string kept = KeptGroup(PlaceholderRecord());
    folder_.Write(KeptFileName, kept);
    folder_.Write(CopyNumberFileName, "x\r\n");
    // A fatal failure inside the helper ends only the helper. The macro ends the test too, before
    // menu_ is used.
    ASSERT_NO_FATAL_FAILURE(OpenListWindow());
    // Queued before the typing, because the window opens modally and the test gets no other turn
    // while it is up. The action has to close it, or the modal call would not come back.
    ui::QueueModalAction([&](QDialog* shown) {
        Click(shown, "writenobody");
        shown->close();
    });
    // The hidden sequence opens it above the list window.
    clock_ = 10;
    TypeText(menu_->focusWidget(), QString::fromUtf8("#\u00E9"));
    // Lets events that the typing left in the queue run before the windows are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(ui::ShownModals().size(), 1u);
    EXPECT_TRUE(ui::ShownMessages().empty()) << "no confirmation and no message";

    // The file is compared byte for byte with a list without entries, and the other two files must
    // be just as they were written.
    EXPECT_EQ(folder_.State(ListFileName), ListBytes({})) << "ten placeholders";
    EXPECT_EQ(folder_.State(KeptFileName), kept);
    EXPECT_EQ(folder_.State(CopyNumberFileName), "x\r\n");
    EXPECT_EQ(menu_->Row(1).name->text(), Field("Name 1\r\nLine 1\r\n", NameFieldWidth))
        << "the list window keeps the old list";

    // A second menu is loaded from disk, which shows that the file just written can be read back.
    // The open one could not show that, since it still holds the old entries.
    RegMenu reopened(nullptr);
    ASSERT_TRUE(LoadDistributorList(reopened));
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(reopened.Row(n).name->text(), Field("<< Nobody >>", NameFieldWidth));
        EXPECT_EQ(reopened.Row(n).address->text(), Field("<< No Address >>", AddrFieldWidth));
        EXPECT_EQ(reopened.Row(n).payment->text(), Field("<<NO PAYMENT>>", PayFieldWidth));
    }
}

TEST_F(AutherControlTest, WriteNobodyThatCannotWriteSaysWhyAndTheWindowStaysUsable) {
    WriteList(NumberedEntries());
    const std::string list = folder_.State(ListFileName);
    folder_.Write(KeptFileName, KeptGroup(PlaceholderRecord()));
    FaultyFileSystem faulty;
    UseFiles(faulty);
    // The failure is persistent, so a second attempt at the rename would fail as well. The list
    // file must then keep its old bytes, and the default EIO gives the "Input/output error" in the
    // message.
    faulty.Fail(FileOp::Rename, 1, true);
    auto w = Open();
    ui::ScopedMessageResponder answer(OkToAll);
    Click(w.get(), "writenobody");
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text,
              "Error in writing the distributers list file ! (Input/output error)");
    EXPECT_EQ(folder_.State(ListFileName), list);
    // Showing the kept file does not need the rename that still fails, so it must work in the same
    // window after the error.
    Click(w.get(), "ShowKept");
    EXPECT_EQ(w->KeptDist()->count(), 4);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(AutherControlTest, WriteNobodyWhileAnotherCopyWritesSaysSo) {
    WriteList(NumberedEntries());
    const std::string list = folder_.State(ListFileName);
    SchemeServices services = Services();
    // A short wait keeps the test quick: the lock is held until after the first click, so that
    // click waits in vain however long it is allowed to.
    services.folder.lockWait = std::chrono::milliseconds(100);
    ScopedSchemeServices use(services);
    // A second lock object on the same folder plays the other copy of the program within this one
    // process. It must hold the lock before the click.
    FolderLock otherCopy(folder_.Folder());
    ASSERT_TRUE(otherCopy.TakeForWriting().ok());
    auto w = Open();
    ui::ScopedMessageResponder answer(OkToAll);
    Click(w.get(), "writenobody");
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text, "Error in writing the distributers list file ! (Another "
                                           "copy of the program is writing the files)");
    EXPECT_EQ(folder_.State(ListFileName), list);
    otherCopy.Release();
    Click(w.get(), "writenobody");
    // ShownMessages adds up over the test, so a count that is still 1 means that the second click
    // brought no new message.
    EXPECT_EQ(ui::ShownMessages().size(), 1u) << "done once the other copy let go";
    EXPECT_NE(folder_.State(ListFileName), list);
}

TEST_F(AutherControlTest, FocusOrderAndCaption) {
    auto w = Open();
    // Keyboard focus needs an active window; without one focusWidget() may be null and the next
    // lines would use it.
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QStringList order{QApplication::focusWidget()->objectName()};
    // Four Tab presses from the first of four controls lead back to it, so the list of five names
    // also proves that the order closes into a ring.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order,
              QStringList({"writenobody", "ShowKept", "KeptDist", "Command1", "writenobody"}));
    EXPECT_EQ(w->windowTitle(), "Distributers List Maintenance");
}

// Printing goes to a PDF through the printer seam and is read back as text.
class PrintKeptTest : public AutherControlTest {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so the tests need no check of their
        // own for the tool.
        if (QString(TAVCALC_PDFTOTEXT).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
        ASSERT_TRUE(dir_.isValid());
    }
    // "Print Kept Dist" into the PDF.
    void PrintToPdf(const AutherControl& w) {
        // The redirection lasts until this function returns, so it covers just the one click.
        ui::ScopedPrintToFile toFile(pdf_);
        Click(&w, "Command1");
    }
    // The text of the PDF as pdftotext lays it out.
    QString PdfText() const {
        QProcess p;
        // The final "-" sends the text to standard output, and the UTF-8 asked for here is what
        // fromUtf8 below expects.
        p.start(QString(TAVCALC_PDFTOTEXT), {"-layout", "-enc", "UTF-8", pdf_, "-"});
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. A
        // failure here is reported and the caller goes on with the text there is.
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The lines of a PDF's text, without trailing blanks or empty lines; a
    // form feed starts each page after the first.
    static QStringList Lines(QString text) {
        // Without the removal the form feed would stick to the first line of the next page and
        // spoil the comparison. text is taken by value because remove() changes it in place.
        return NonEmptyLines(text.remove('\f'), QStringLiteral("\n"));
    }

    // Must stay declared before pdf_, whose initial value is built from it.
    QTemporaryDir dir_;
    QString pdf_ = dir_.filePath("kept.pdf");
};

TEST_F(PrintKeptTest, PrintsEveryLineOfTheKeptFileInClear) {
    // Bytes above 7F stand in all three fields, so the conversion is tried in the name, the
    // address and the payment.
    const DistRecord jose = Person("Jos\xE9 M\xFCller", "K\xF6ln", "5 \x80");
    folder_.Write(KeptFileName,
                  KeptMarkerLine() + KeptGroup(PlaceholderRecord()) + KeptGroup(jose));
    auto w = Open();
    PrintToPdf(*w);
    EXPECT_TRUE(ui::ShownMessages().empty());
    std::vector<std::string> lines = {"===NEW FILE==="};
    for (const DistRecord& r : {PlaceholderRecord(), jose})
        for (const std::string& line : GroupLines(r))
            lines.push_back(line);
    const QStringList printed = Lines(PdfText());
    EXPECT_EQ(printed, PrintedKeptLines(lines));
    // An assertion rather than an expectation, since the next line reads element 0.
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed[0], "===NEW FILE===") << "no heading";
    EXPECT_TRUE(printed.contains(QString::fromUtf8("Name: Jos\u00E9 M\u00FCller")));
}

TEST_F(PrintKeptTest, ALongKeptFileContinuesOnNewPages) {
    std::string kept;
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i) {
        const DistRecord r = Person("Person " + std::to_string(i), "Town", "Cash");
        kept += KeptGroup(r);
        for (const std::string& line : GroupLines(r))
            lines.push_back(line);
    }
    folder_.Write(KeptFileName, kept);
    auto w = Open();
    PrintToPdf(*w);
    const QString text = PdfText();
    EXPECT_EQ(Lines(text), PrintedKeptLines(lines));
    // pdftotext ends each page with a form feed, the last one included, so a single page would
    // give 1 and two pages give 2.
    EXPECT_GE(text.count('\f'), 2) << "more than one page";
}

TEST_F(PrintKeptTest, AVeryLargeKeptFilePrintsItsFirstLinesAndSaysSo) {
    WriteLargeKeptFile(folder_, 10);
    auto w = Open();
    ui::ScopedMessageResponder answer(OkToAll);
    PrintToPdf(*w);
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text,
              "The kept distributers list file is too large to print whole: only its first lines "
              "were printed.");
    const QStringList printed = Lines(PdfText());
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.first(), "Name: P0");
    // The last printed line closes the tenth group, P9: the unfinished line of zero bytes after it
    // is not printed.
    EXPECT_EQ(printed.last(), "-");
    EXPECT_TRUE(printed.contains("Name: P9"));
}

TEST_F(PrintKeptTest, AnEmptyKeptFilePrintsAnEmptyDocument) {
    folder_.Write(KeptFileName, "");
    auto w = Open();
    PrintToPdf(*w);
    EXPECT_TRUE(ui::ShownMessages().empty());
    // An empty file is not an error, unlike a missing one: a document is made, and it has no text.
    ASSERT_TRUE(QFile::exists(pdf_));
    EXPECT_TRUE(Lines(PdfText()).isEmpty());
}

TEST_F(PrintKeptTest, AMissingKeptFileSaysWhyInThePlatformsWords) {
    auto w = Open();
    ui::ScopedMessageResponder answer(OkToAll);
    PrintToPdf(*w);
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text,
              "Error in printing the kept distributers list file ! (No such file or directory)");
    EXPECT_EQ(ui::ShownMessages()[0].caption, "Tav Calc");
    EXPECT_EQ(ui::ShownMessages()[0].icon, ui::MsgIcon::None);
    EXPECT_FALSE(QFile::exists(pdf_)) << "nothing was sent to the printer";
}

TEST_F(PrintKeptTest, NoDefaultPrinterSaysSo) {
    folder_.Write(KeptFileName, KeptGroup(PlaceholderRecord()));
    auto w = Open();
    ui::ScopedMessageResponder answer(OkToAll);
    ui::ScopedNoDefaultPrinter none;
    // Clicked directly, not through PrintToPdf, which would provide a printer again.
    Click(w.get(), "Command1");
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text,
              "Error in printing the kept distributers list file ! (no default printer is set)");
}

TEST_F(PrintKeptTest, APrinterThatCannotStartTheDocumentSaysWhy) {
    folder_.Write(KeptFileName, KeptGroup(PlaceholderRecord()));
    auto w = Open();
    ui::ScopedMessageResponder answer(OkToAll);
    // The folder in this path does not exist, so the output file cannot be created. The kept file
    // itself is readable, so the failure must come from the printer's side.
    ui::ScopedPrintToFile toFile(dir_.filePath("no-such-folder/kept.pdf"));
    Click(w.get(), "Command1");
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_TRUE(ui::ShownMessages()[0].text.startsWith(
        "Error in printing the kept distributers list file ! ("));
    // The message is checked in two parts, its fixed beginning and the platform's reason, which
    // leaves open what stands between them.
    EXPECT_TRUE(ui::ShownMessages()[0].text.contains("No such file or directory"))
        << ui::ShownMessages()[0].text.toStdString();
}

TEST_F(PrintKeptTest, AReadFailurePartWayPrintsWhatWasReadAndSaysWhy) {
    KeptFileWhoseSecondReadFails();
    auto w = Open();
    ui::ScopedMessageResponder answer(OkToAll);
    PrintToPdf(*w);
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text,
              "Error in printing the kept distributers list file ! (Input/output error)");
    const QStringList printed = Lines(PdfText());
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.first(), "Name: P0");
    // Group P29 starts at byte 29 * 235 = 6815, beyond the 4096 that were read, while P0 lies well
    // inside them.
    EXPECT_FALSE(printed.contains("Name: P29"));
}

// A print server that never answers: the message comes within the time
// limit and says so, the hourglass shows while the print system is asked,
// and it is gone when the message shows.
TEST_F(AutherControlTest, APrintSystemThatDoesNotAnswerIsGivenUpWithTheHourglassMeanwhile) {
    folder_.Write(KeptFileName, KeptGroup(PlaceholderRecord()));
    auto w = Open();
    // Read in the server's thread while this one waits in the print system,
    // which changes nothing of the cursor meanwhile.
    std::atomic<bool> hourglass{false};
    // The server's callback writes to hourglass by reference from another thread. The flag is
    // therefore atomic, and it is declared first so that it outlives the server.
    ui::testing::SilentPrintServer server([&] {
        const QCursor* cursor = QApplication::overrideCursor();
        hourglass = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    });
    // The server must be listening before the click, or the test would not be about a server that
    // stays silent.
    ASSERT_TRUE(server.Listening());
    ui::ScopedDefaultPrinter real;
    // 2500 ms is also what the message has to give as "2.5 seconds", so the two must be changed
    // together.
    const std::chrono::milliseconds limit(2500);
    ui::ScopedPrintTimeLimit shorter(limit);
    // Starts as true, as in the hourglass test above, so that a message that does not come cannot
    // pass for one without the hourglass.
    bool hourglassWithTheMessage = true;
    ui::ScopedMessageResponder answer([&](const ui::MessageRecord&) {
        hourglassWithTheMessage = QApplication::overrideCursor() != nullptr;
        return ui::MsgResult::Ok;
    });
    const auto start = std::chrono::steady_clock::now();
    Click(w.get(), "Command1");
    // The extra 200 ms leave room for the work around the wait itself, up to the answered message:
    // the click has to be over after 2.7 seconds.
    EXPECT_LE(std::chrono::steady_clock::now() - start, limit + std::chrono::milliseconds(200));
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    EXPECT_EQ(ui::ShownMessages()[0].text,
              "Error in printing the kept distributers list file ! (the print system did not "
              "answer within 2.5 seconds)");
    EXPECT_TRUE(hourglass);
    EXPECT_FALSE(hourglassWithTheMessage);
    EXPECT_TRUE(w->isVisible());
}

} // namespace
} // namespace tav::scheme::testing
