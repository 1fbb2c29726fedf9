// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The line printer, read back from the PDF file it prints to in tests.
#include "tests/ui/support/silent_print_server.h"
#include "ui/line_printer.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <gtest/gtest.h>

namespace tav::ui {
namespace {

// Prints through LinePrinter into a PDF file and reads the text and page count back with the
// poppler command line tools, then checks what the printer reports when a print cannot start. A
// tool that fails or takes over 20 seconds yields an empty string, which Text() passes on and
// Pages() turns into -1. Each test sets up its scoped override before the LinePrinter, so the
// override is there at Begin() and outlives the printer, whose destructor may still write.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A skip or a fatal failure in SetUp keeps the test body from running, so a machine without
// pdftotext reports these tests as skipped, not failed.
class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(dir.isValid());
        // Just a path: the file does not exist until a print makes it, so finding it later proves
        // that the print wrote it.
        pdf = dir.filePath("kept.pdf");
    }
    // The "-" sends the text to standard output, where RunTool reads it; "-layout" keeps the lines
    // as they stand on the page.
    QString Text() const { return RunTool("pdftotext", {"-layout", pdf, "-"}); }
    int Pages() const {
        // From "Pages:           3", mid(6) drops the label and trimming leaves "3". Without such
        // a line the result is -1, which no real page count equals.
        for (const QString& line : RunTool("pdfinfo", {pdf}).split('\n'))
            if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
        return -1;
    }
    QTemporaryDir dir;
    QString pdf;
};

TEST_F(Printing, EveryLineInOrderContinuingOnNewPages) {
    ScopedPrintToFile toFile(pdf);
    LinePrinter printer;
    ASSERT_TRUE(printer.Begin()) << printer.ErrorText();
    // The number is padded to three digits, 001 to 150. Unpadded, a search for "distributor 1"
    // would also match "distributor 10".
    for (int i = 1; i <= 150; ++i)
        ASSERT_TRUE(
            printer.PrintLine(QStringLiteral("Name: distributor %1").arg(i, 3, 10, QChar('0'))));
    ASSERT_TRUE(printer.End()) << printer.ErrorText();
    // Three pages mean that the text ran over a page end at least twice.
    EXPECT_GE(printer.PageCount(), 3);
    EXPECT_EQ(Pages(), printer.PageCount());

    const QString text = Text();
    qsizetype at = 0;
    for (int i = 1; i <= 150; ++i) {
        const QString line = QStringLiteral("Name: distributor %1").arg(i, 3, 10, QChar('0'));
        // The search starts where the last match ended, so a line that stands too early in the
        // text is not found and gives -1.
        const qsizetype found = text.indexOf(line, at);
        ASSERT_GE(found, 0) << line << " missing or out of order";
        at = found + line.size();
    }
    EXPECT_FALSE(text.contains("Page")) << "no heading, no page numbers";
}

TEST_F(Printing, LineBreaksInsideALineStartNewPrintLines) {
    ScopedPrintToFile toFile(pdf);
    LinePrinter printer;
    ASSERT_TRUE(printer.Begin());
    ASSERT_TRUE(printer.PrintLine("Name: Jane Doe\r\nSecond Line\r\n"));
    ASSERT_TRUE(printer.PrintLine("-"));
    ASSERT_TRUE(printer.End());
    QStringList lines = Text().split('\n');
    for (QString& l : lines)
        l = l.trimmed();
    // Blank lines go, along with the form feeds that pdftotext puts after a page, so the indexes
    // below count printed text and say nothing about spacing.
    lines.removeAll(QString());
    lines.removeAll(QStringLiteral("\f"));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "Name: Jane Doe");
    EXPECT_EQ(lines[1], "Second Line");
    EXPECT_EQ(lines[2], "-");
}

TEST_F(Printing, AnEmptyDocumentIsStillADocument) {
    ScopedPrintToFile toFile(pdf);
    LinePrinter printer;
    ASSERT_TRUE(printer.Begin());
    // Nothing was printed between Begin() and End(), yet the file must exist and hold one page.
    ASSERT_TRUE(printer.End());
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(Pages(), 1);
}

TEST_F(Printing, TheDestructorSendsWhatWasPrinted) {
    ScopedPrintToFile toFile(pdf);
    {
        // The block ends the printer's life without End(), so the destructor has to finish the
        // document before Text() reads it.
        LinePrinter printer;
        ASSERT_TRUE(printer.Begin());
        ASSERT_TRUE(printer.PrintLine("before the failure"));
    }
    EXPECT_TRUE(Text().contains("before the failure"));
}

TEST(PrintingFails, WithoutADefaultPrinterWithItsReason) {
    ScopedNoDefaultPrinter none;
    LinePrinter printer;
    EXPECT_FALSE(printer.Begin());
    EXPECT_EQ(printer.ErrorText(), "no default printer is set");
    // After a failed Begin() the later calls fail as well, and a reason stays available.
    EXPECT_FALSE(printer.PrintLine("x"));
    EXPECT_FALSE(printer.ErrorText().isEmpty());
    EXPECT_FALSE(printer.End());
}

TEST(PrintingFails, WhenTheDocumentCannotBeWritten) {
    QTemporaryDir dir;
    // The parent folders are not made, so the file cannot be created, and Begin() itself must
    // report it with the file's name.
    const QString path = dir.filePath("no/such/folder/kept.pdf");
    ScopedPrintToFile toFile(path);
    LinePrinter printer;
    EXPECT_FALSE(printer.Begin());
    EXPECT_TRUE(printer.ErrorText().contains("kept.pdf")) << printer.ErrorText();
    EXPECT_TRUE(printer.ErrorText().contains("No such file", Qt::CaseInsensitive))
        << printer.ErrorText();
}

using testing::SilentPrintServer;

TEST(PrintSystem, ThatDoesNotAnswerIsGivenUpAtTheTimeLimit) {
    SilentPrintServer server;
    ASSERT_TRUE(server.Listening());
    ScopedDefaultPrinter real;
    // Short enough for a quick test, and not a whole number of seconds, so the message must show
    // the fraction: 2500 ms reads "2.5 seconds".
    const std::chrono::milliseconds limit(2500);
    ScopedPrintTimeLimit shorter(limit);
    LinePrinter printer;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(printer.Begin());
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(printer.ErrorText(), "the print system did not answer within 2.5 seconds");
    EXPECT_LE(waited, limit) << "within the limit, whatever libcups waits of its own";
    // At least 1250 ms must pass, which tells a real wait from an immediate failure; the
    // connection count below shows that the server was contacted.
    EXPECT_GE(waited, limit / 2);
    EXPECT_GE(server.Connections(), 1);
}

TEST(PrintSystem, ThatIsNotThereSaysSoAtOnce) {
    SilentPrintServer server;
    server.Vanish();
    ScopedDefaultPrinter real;
    LinePrinter printer;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(printer.Begin());
    // Two seconds is far below the usual limit of ten, so running into the time limit would fail
    // here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // In the print system's words, which vary with how it was to be reached.
    const QString why = printer.ErrorText();
    // The opening words are 36 characters and the closing bracket one more, so a size over 40
    // demands a reason of at least four characters.
    EXPECT_TRUE(why.startsWith("the print system cannot be reached (") && why.endsWith(")") &&
                why.size() > 40)
        << why;
}

TEST(PrintSystem, WhoseLibraryIsMissingSaysSoAndIsLookedForAgain) {
    SilentPrintServer server;
    server.Vanish();
    ScopedDefaultPrinter real;
    {
        print_system::ScopedCupsLibraryFile missing("libtavcalc-no-such-cups.so.2");
        LinePrinter printer;
        EXPECT_FALSE(printer.Begin());
        EXPECT_TRUE(printer.ErrorText().startsWith(
            "the print system is not installed: libtavcalc-no-such-cups.so.2 cannot be loaded ("))
            << printer.ErrorText().toStdString();
    }
    // With the library there, the print goes as far as the print server.
    LinePrinter printer;
    // The same process tries again after the failed load. Reaching the "cannot be reached" error
    // shows that the earlier failure was not remembered.
    EXPECT_FALSE(printer.Begin());
    EXPECT_TRUE(printer.ErrorText().startsWith("the print system cannot be reached ("))
        << printer.ErrorText().toStdString();
}

TEST(PrintTimeLimit, IsTenSeconds) {
    EXPECT_EQ(PrintTimeLimit(), std::chrono::seconds(10));
    // A whole number of seconds is written without a fraction, unlike the 2.5 seconds above.
    EXPECT_EQ(print_system::NoAnswerText(PrintTimeLimit()),
              "the print system did not answer within 10 seconds");
}

} // namespace
} // namespace tav::ui
