// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/line_printer.h"

#include "ui/app_title.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <utility>

namespace tav::ui {

namespace {

// Paints text with a QPainter on a QPdfWriter, which writes to a QFile or to a QBuffer in memory.
// One target shared by the whole program decides which, and the Scoped classes at the end set its
// values. Begin picks the device and opens the document, PrintLine moves y_ down the page, and End
// closes painter and writer before it uses the bytes. A painter_ that is set marks an open
// document, and failures go through Fail, which keeps the reason.
enum Mode { kRealPrinter, kToFile, kNoPrinter };

struct Target {
    int mode = kRealPrinter;
    QString path;
    std::chrono::milliseconds limit = kPrintTimeLimit;
};

Target& CurrentTarget() {
    static Target target;
    return target;
}

// Worked out at each call, so Begin and End each get the full limit; the steady clock keeps a
// change of the system time from moving it.
print_system::Deadline DeadlineFromNow() {
    return std::chrono::steady_clock::now() + PrintTimeLimit();
}

// The paper of a printer that does not say: the locale's usual sheet with
// the quarter-inch margins that most printers cannot print into.
QPageSize LocalPaper() {
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

} // namespace

std::chrono::milliseconds PrintTimeLimit() {
    return CurrentTarget().limit;
}

LinePrinter::LinePrinter() = default;

LinePrinter::~LinePrinter() {
    // The result is dropped here, so a caller who must know whether the document went out calls
    // End itself.
    if (painter_) End();
}

// Returns false so that a caller can fail in one statement. The text stays until Begin clears it
// or another failure replaces it.
bool LinePrinter::Fail(const QString& why) {
    error_ = why;
    return false;
}

bool LinePrinter::Begin() {
    if (painter_) return Fail(QStringLiteral("a print document is already open"));
    error_.clear();
    pages_ = 0;
    // End takes an empty name to mean a file, so a printer left from an earlier document must go
    // first.
    destination_ = {};
    const Target& target = CurrentTarget();
    if (target.mode == kNoPrinter) return Fail(QStringLiteral("no default printer is set"));
    if (target.mode == kToFile) {
        auto file = std::make_unique<QFile>(target.path);
        if (!file->open(QIODevice::WriteOnly))
            return Fail(QStringLiteral("%1: %2").arg(target.path, file->errorString()));
        output_ = std::move(file);
    } else {
        QString why;
        if (!print_system::FindDefault(DeadlineFromNow(), PrintTimeLimit(), destination_, why))
            return Fail(why);
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::WriteOnly);
        output_ = std::move(buffer);
    }
    return StartDocument(output_.get());
}

// The painter draws on the writer and the writer on the device, so they are made in that order and
// dropped in reverse, here on failure as well as in End.
bool LinePrinter::StartDocument(QIODevice* device) {
    writer_ = std::make_unique<QPdfWriter>(device);
    writer_->setTitle(QString::fromLatin1(kAppTitle));
    writer_->setCreator(QString::fromLatin1(kAppTitle));
    constexpr double kQuarterInchMm = 6.35;
    const bool told = destination_.paper.isValid();
    // Set before the painter begins, so that it holds for the first page. The reported margins are
    // used only together with the reported paper; otherwise 0.25 inch * 25.4 gives the 6.35 mm.
    writer_->setPageLayout(QPageLayout(
        told ? destination_.paper : LocalPaper(), QPageLayout::Portrait,
        told ? destination_.marginsMm
             : QMarginsF(kQuarterInchMm, kQuarterInchMm, kQuarterInchMm, kQuarterInchMm),
        QPageLayout::Millimeter));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) {
        painter_.reset();
        writer_.reset();
        output_.reset();
        return Fail(QStringLiteral("the print document could not be started"));
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    painter_->setFont(font);
    // Measured for the writer, not the screen, so that line and page heights share one unit: at
    // 1200 dots per inch, 10 points are about 167.
    const QFontMetricsF metrics(font, writer_.get());
    lineHeight_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    pageHeight_ = writer_->pageLayout().paintRectPixels(writer_->resolution()).height();
    y_ = 0;
    pages_ = 1;
    return true;
}

bool LinePrinter::PrintOne(const QString& text) {
    // A page is begun only when a line needs it, so none is left blank at the end. With lines of
    // 200 on a page of 1000, the fifth ends at exactly 1000 and fits; the sixth starts a page. A
    // line taller than the page still prints, because y_ is 0.
    if (y_ > 0 && y_ + lineHeight_ > pageHeight_) {
        if (!writer_->newPage())
            return Fail(QStringLiteral("the printer could not start a new page"));
        ++pages_;
        y_ = 0;
    }
    // drawText takes the baseline, hence the ascent below the line's top.
    painter_->drawText(QPointF(0, y_ + ascent_), text);
    y_ += lineHeight_;
    return true;
}

bool LinePrinter::PrintLine(const QString& line) {
    if (!painter_) return Fail(QStringLiteral("no print document is open"));
    // The pair comes first, so that "\r\n" counts as one break and not as two with an empty line
    // between. An empty string gives one empty part and so prints a blank line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& part : line.split(lineBreak))
        if (!PrintOne(part)) return false;
    return true;
}

bool LinePrinter::End() {
    if (!painter_) return Fail(QStringLiteral("no print document is open"));
    const bool ended = painter_->end();
    painter_.reset();
    writer_.reset(); // writes the end of the PDF
    // Moved to a local, so that every return below frees the device and the object can begin
    // another document.
    std::unique_ptr<QIODevice> output = std::move(output_);
    if (!ended) return Fail(QStringLiteral("the print document could not be finished"));
    if (destination_.name.isEmpty()) {
        auto* file = static_cast<QFile*>(output.get());
        // QFile buffers what is written, so a full disk may show only at the flush.
        if (!file->flush() || file->error() != QFileDevice::NoError)
            return Fail(QStringLiteral("%1: %2").arg(file->fileName(), file->errorString()));
        return true;
    }
    const QByteArray pdf = static_cast<QBuffer*>(output.get())->data();
    QString why;
    if (!print_system::PrintPdf(DeadlineFromNow(), PrintTimeLimit(), destination_,
                                QString::fromLatin1(kAppTitle), pdf, why))
        return Fail(why);
    return true;
}

// Begin reads the path only in kToFile mode, so the two are set together.
ScopedPrintToFile::ScopedPrintToFile(const QString& pdfPath)
    : mode_(CurrentTarget().mode, kToFile), path_(CurrentTarget().path, pdfPath) {}

ScopedNoDefaultPrinter::ScopedNoDefaultPrinter() : mode_(CurrentTarget().mode, kNoPrinter) {}

ScopedDefaultPrinter::ScopedDefaultPrinter() : mode_(CurrentTarget().mode, kRealPrinter) {}

ScopedPrintTimeLimit::ScopedPrintTimeLimit(std::chrono::milliseconds limit)
    : limit_(CurrentTarget().limit, limit) {}

} // namespace tav::ui
