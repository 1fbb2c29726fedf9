#include "ui/line_printer.h"

#include "ui/app_title.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <utility>

namespace tav::ui {

namespace {

enum Mode { kRealPrinter, kToFile, kNoPrinter };

struct Target {
    int mode = kRealPrinter;
    QString path;
};

Target& CurrentTarget() {
    static Target target;
    return target;
}

} // namespace

LinePrinter::LinePrinter() = default;

LinePrinter::~LinePrinter() {
    if (painter_) End();
}

bool LinePrinter::Fail(const QString& why) {
    error_ = why;
    return false;
}

bool LinePrinter::Begin() {
    if (painter_) return Fail(QStringLiteral("a print document is already open"));
    error_.clear();
    pages_ = 0;
    const Target& target = CurrentTarget();
    if (target.mode == kNoPrinter) return Fail(QStringLiteral("no default printer is set"));
    if (target.mode == kToFile) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(target.path);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return Fail(QStringLiteral("no default printer is set"));
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    printer_->setDocName(QString::fromLatin1(kAppTitle));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        QString why = QStringLiteral("the printer \"%1\" could not start the document")
                          .arg(printer_->printerName());
        if (printer_->outputFormat() == QPrinter::PdfFormat) {
            // QPrinter keeps its reason to itself; the file says why.
            QFile probe(printer_->outputFileName());
            why =
                probe.open(QIODevice::WriteOnly)
                    ? QStringLiteral("the print document could not be started")
                    : QStringLiteral("%1: %2").arg(printer_->outputFileName(), probe.errorString());
        }
        printer_.reset();
        return Fail(why);
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    painter_->setFont(font);
    const QFontMetricsF metrics(font, printer_.get());
    lineHeight_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    pageHeight_ = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    y_ = 0;
    pages_ = 1;
    return true;
}

bool LinePrinter::PrintOne(const QString& text) {
    if (y_ > 0 && y_ + lineHeight_ > pageHeight_) {
        if (!printer_->newPage())
            return Fail(QStringLiteral("the printer could not start a new page"));
        ++pages_;
        y_ = 0;
    }
    painter_->drawText(QPointF(0, y_ + ascent_), text);
    y_ += lineHeight_;
    return true;
}

bool LinePrinter::PrintLine(const QString& line) {
    if (!painter_) return Fail(QStringLiteral("no print document is open"));
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& part : line.split(lineBreak))
        if (!PrintOne(part)) return false;
    return true;
}

bool LinePrinter::End() {
    if (!painter_) return Fail(QStringLiteral("no print document is open"));
    const bool ended = painter_->end();
    painter_.reset();
    const bool failed = !ended || printer_->printerState() == QPrinter::Error;
    const QString name = printer_->printerName();
    printer_.reset();
    if (failed)
        return Fail(QStringLiteral("the printer \"%1\" could not finish the document").arg(name));
    return true;
}

ScopedPrintToFile::ScopedPrintToFile(const QString& pdfPath)
    : mode_(CurrentTarget().mode, kToFile), path_(CurrentTarget().path, pdfPath) {}

ScopedNoDefaultPrinter::ScopedNoDefaultPrinter() : mode_(CurrentTarget().mode, kNoPrinter) {}

} // namespace tav::ui
