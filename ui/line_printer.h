// Prints text lines on the default printer: one print line each, in the
// printer's default font (a fixed-pitch 10-point face) and default margins,
// from the top of the first page, continuing on a new page when one is full.
// No heading, no page numbers. A line holding line breaks prints as several
// lines.
//
//   LinePrinter printer;
//   if (!printer.Begin()) return Fail(printer.ErrorText());
//   for (const QString& line : lines)
//       if (!printer.PrintLine(line)) return Fail(printer.ErrorText());
//   if (!printer.End()) return Fail(printer.ErrorText());   // sends the document
//
// A document begun and not ended is ended (sent) by the destructor: what was
// printed so far stays with the printer.
//
// Test seams: ScopedPrintToFile sends every document to a PDF file instead;
// ScopedNoDefaultPrinter behaves as a machine without a default printer.
#pragma once

#include "ui/scoped_value.h"

#include <QString>

#include <memory>

class QPainter;
class QPrinter;

namespace tav::ui {

class LinePrinter {
public:
    LinePrinter();
    ~LinePrinter();
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    bool Begin();
    bool PrintLine(const QString& line);
    bool End();

    // Why the last call failed, in the platform's words where it has any.
    QString ErrorText() const { return error_; }
    // Pages begun so far in this document.
    int PageCount() const { return pages_; }

private:
    bool Fail(const QString& why);
    bool PrintOne(const QString& text);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString error_;
    double y_ = 0;
    double lineHeight_ = 0;
    double ascent_ = 0;
    double pageHeight_ = 0;
    int pages_ = 0;
};

class ScopedPrintToFile {
public:
    explicit ScopedPrintToFile(const QString& pdfPath);

private:
    ScopedValue<int> mode_;
    ScopedValue<QString> path_;
};

class ScopedNoDefaultPrinter {
public:
    ScopedNoDefaultPrinter();

private:
    ScopedValue<int> mode_;
};

} // namespace tav::ui
