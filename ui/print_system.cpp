// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print_system.h"

#include "ui/cups_library.h"

#include <QSizeF>

#include <algorithm>
#include <memory>
#include <thread>

namespace tav::ui::print_system {

namespace {

using Clock = std::chrono::steady_clock;

// libcups waits up to a second of its own for the first answer to a
// request, whatever the time-out; giving up this much before the deadline
// keeps the whole talk within it.
Deadline GiveUpBefore(Deadline deadline, std::chrono::milliseconds limit) {
    // Takes off 1250 ms or half the limit, whichever is less: a limit of 10000 ms gives up 1250 ms
    // early, one of 2000 ms only 1000 ms early, so a short limit keeps half its time for the talk.
    return deadline -
           std::min<std::chrono::milliseconds>(std::chrono::milliseconds(1250), limit / 2);
}

// One connection to the print server whose every wait ends at the deadline.
class Connection {
public:
    // Never throws when the server is out of reach: http_ stays null, and callers must check
    // Http() before any request. `deadline` is a point in time, while `limit` only sets the margin
    // taken off it.
    Connection(const CupsLibrary& cups, Deadline deadline, std::chrono::milliseconds limit)
        : cups_(cups), deadline_(GiveUpBefore(deadline, limit)) {
        // The server as configured now (CUPS_SERVER, client.conf), not as
        // libcups remembered it from an earlier print.
        cups_.cupsSetServer(nullptr);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        // With less than a whole millisecond left the cast gives 0, and no connection is tried.
        if (left.count() <= 0) return;
        http_ =
            cups_.httpConnect2(cups_.cupsServer(), cups_.ippPort(), nullptr, AF_UNSPEC,
                               cups_.cupsEncryption(), 1, static_cast<int>(left.count()), nullptr);
        if (http_ == nullptr) {
            // Copied right away, because libcups keeps only the text of its latest error.
            connectError_ = QString::fromUtf8(cups_.cupsLastErrorString());
            return;
        }
        // Called whenever a read or write has waited this long; 0 gives up.
        cups_.httpSetTimeout(http_, 0.1, &Connection::KeepWaiting, this);
    }
    ~Connection() {
        if (http_ != nullptr) cups_.httpClose(http_);
    }
    // A copy would close the same http_ twice, and libcups holds `this` for KeepWaiting(), so the
    // object must stay where it was built.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const CupsLibrary& Cups() const { return cups_; }
    http_t* Http() const { return http_; }
    // Measured against the shortened deadline, so this turns true before the caller's own deadline
    // is reached.
    bool PastDeadline() const { return Clock::now() >= deadline_; }
    Deadline DeadlineOf() const { return deadline_; }

    // Why the connection could not be made.
    QString ConnectFailure(std::chrono::milliseconds limit) const {
        // Time is checked first: a wait cut short also looks like a failed connection, and the
        // time-out is the more useful thing to report.
        if (PastDeadline()) return NoAnswerText(limit);
        return QStringLiteral("the print system cannot be reached (%1)").arg(connectError_);
    }

    // Why the last request failed.
    QString RequestFailure(std::chrono::milliseconds limit) const {
        // Call this before sending anything else on the connection, since a later request replaces
        // the error text it reads.
        if (PastDeadline()) return NoAnswerText(limit);
        return QString::fromUtf8(cups_.cupsLastErrorString());
    }

private:
    // libcups calls this each time a read or write has stalled for 0.1 seconds; 1 waits for
    // another round, 0 ends the request. A stalled wait therefore outlasts deadline_ by about a
    // tenth of a second.
    static int KeepWaiting(http_t*, void* self) {
        return static_cast<Connection*>(self)->PastDeadline() ? 0 : 1;
    }

    const CupsLibrary& cups_;
    Deadline deadline_;
    http_t* http_ = nullptr;
    QString connectError_;
};

// For a single destination from cupsGetNamedDest(), hence the count of 1. The library object must
// outlive the pointer, as it must for IppDeleter.
struct DestsDeleter {
    const CupsLibrary* cups;
    void operator()(cups_dest_t* dest) const { cups->cupsFreeDests(1, dest); }
};
struct IppDeleter {
    const CupsLibrary* cups;
    void operator()(ipp_t* ipp) const { cups->ippDelete(ipp); }
};
using Response = std::unique_ptr<ipp_t, IppDeleter>;

// Codes up to IPP_STATUS_OK_CONFLICTING count as success, so an answer that ignored or replaced
// some attributes is still used.
bool Failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_CONFLICTING;
}

// Empty when the attribute is missing or has no text, which lets Watch() go on to its next source.
// The text is copied, so it may outlive the response.
QString TextOf(const CupsLibrary& cups, ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = cups.ippFindAttribute(response, name, IPP_TAG_TEXT);
    const char* text = attribute != nullptr ? cups.ippGetString(attribute, 0, nullptr) : nullptr;
    return text != nullptr ? QString::fromUtf8(text).trimmed() : QString();
}

// 0 stands for a missing attribute. IPP numbers its job and printer states from 3, so 0 matches
// none of the states compared in Watch().
int EnumOf(const CupsLibrary& cups, ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = cups.ippFindAttribute(response, name, IPP_TAG_ENUM);
    return attribute != nullptr ? cups.ippGetInteger(attribute, 0) : 0;
}

// Sends one request and waits for the answer. The result is null both when no answer came and when
// the server refused; the caller then gets the reason from RequestFailure().
Response AskAbout(const Connection& connection, ipp_op_t operation, const char* uriName,
                  const char* uri, int jobId,
                  const std::initializer_list<const char*>& attributes) {
    const CupsLibrary& cups = connection.Cups();
    ipp_t* request = cups.ippNewRequest(operation);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri);
    // IPP names a job by its printer's URI plus the job's number; a `jobId` of 0 leaves the number
    // out, for questions about the printer itself.
    if (jobId > 0) cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups.cupsUser());
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       static_cast<int>(attributes.size()), nullptr, attributes.begin());
    // cupsDoRequest() frees the request, whatever the outcome, so it must not be deleted here.
    Response response(cups.cupsDoRequest(connection.Http(), request, "/"), IppDeleter{&cups});
    if (response && Failed(cups.ippGetStatusCode(response.get()))) response.reset();
    return response;
}

// Built by libcups so that special characters in the queue name are escaped; a space becomes %20.
// The URI only names the queue in a request, while the connection decides which server receives
// it.
std::string PrinterUri(const CupsLibrary& cups, const QString& name) {
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                          cups.ippPort(), "/printers/%s", name.toUtf8().constData());
    return uri;
}

// Watches the job until it is printed or fails, or the deadline is near.
bool Watch(Connection& connection, std::chrono::milliseconds limit, const QString& printer,
           int jobId, QString& why) {
    constexpr auto kPause = std::chrono::milliseconds(200);
    const CupsLibrary& cups = connection.Cups();
    const std::string printerUri = PrinterUri(cups, printer);
    for (;;) {
        // The whole document has been handed over by now, so a printer that is merely slow is not
        // a failure.
        if (connection.PastDeadline()) return true; // on its way
        const Response job =
            AskAbout(connection, IPP_OP_GET_JOB_ATTRIBUTES, "printer-uri", printerUri.c_str(),
                     jobId, {"job-state", "job-state-message"});
        if (!job) {
            why = connection.RequestFailure(limit);
            return false;
        }
        const int state = EnumOf(cups, job.get(), "job-state");
        // Checked before the printer is asked, so a queue that stops after printing this job does
        // not turn it into a failure.
        if (state == IPP_JSTATE_COMPLETED) return true;
        const Response queue =
            AskAbout(connection, IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", printerUri.c_str(),
                     0, {"printer-state", "printer-state-message"});
        if (!queue) {
            why = connection.RequestFailure(limit);
            return false;
        }
        if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
            // The job says little; the printer says what went wrong.
            why = TextOf(cups, job.get(), "job-state-message");
            if (why.isEmpty()) why = TextOf(cups, queue.get(), "printer-state-message");
            if (why.isEmpty())
                why = QStringLiteral("the printer \"%1\" did not print the document").arg(printer);
            return false;
        }
        // A stopped queue would keep the job and could print it once restarted, after the user was
        // told it failed; so it is cancelled.
        if (EnumOf(cups, queue.get(), "printer-state") == IPP_PSTATE_STOPPED) {
            why = TextOf(cups, queue.get(), "printer-state-message");
            if (why.isEmpty()) why = QStringLiteral("the printer \"%1\" is stopped").arg(printer);
            cups.cupsCancelJob2(connection.Http(), printer.toUtf8().constData(), jobId, 0);
            return false;
        }
        // A full pause would run past deadline_. With 150 ms left, the watch ends here instead of
        // sleeping 200 ms.
        if (connection.DeadlineOf() - Clock::now() < kPause) return true; // on its way
        std::this_thread::sleep_for(kPause);
    }
}

// ReadPaper() takes the 0 of a missing value as "no size" for a dimension and as no margin for a
// margin.
int IntegerOf(const CupsLibrary& cups, ipp_t* collection, const char* name) {
    ipp_attribute_t* attribute = cups.ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute != nullptr ? cups.ippGetInteger(attribute, 0) : 0;
}

// The collection belongs to the message it was found in: use it only while that Response lives,
// and do not delete it.
ipp_t* CollectionOf(const CupsLibrary& cups, ipp_t* ipp, const char* name) {
    ipp_attribute_t* attribute = cups.ippFindAttribute(ipp, name, IPP_TAG_BEGIN_COLLECTION);
    return attribute != nullptr ? cups.ippGetCollection(attribute, 0) : nullptr;
}

// Tries the name as a PWG name, an older IPP name and a PPD name in turn. Sizes come in hundredths
// of a millimetre, so A4 with 21000 by 29700 becomes 210 by 297 mm. An unknown name gives an
// invalid page size.
QPageSize PaperNamed(const CupsLibrary& cups, const char* name) {
    const pwg_media_t* media = cups.pwgMediaForPWG(name);
    if (media == nullptr) media = cups.pwgMediaForLegacy(name);
    if (media == nullptr) media = cups.pwgMediaForPPD(name);
    if (media == nullptr || media->width <= 0 || media->length <= 0) return {};
    return QPageSize(QSizeF(media->width / 100.0, media->length / 100.0), QPageSize::Millimeter);
}

// The paper the user chose for the printer (lpoptions), or else the
// printer's default paper with its margins, as the print system states them
// (hundredths of millimetres).
void ReadPaper(Connection& connection, cups_dest_t* dest, Destination& destination) {
    const CupsLibrary& cups = connection.Cups();
    // A paper found here leaves the margins as FindDefault() set them, at zero. A name that no
    // table knows falls through to the printer's default.
    if (const char* chosen = cups.cupsGetOption("media", dest->num_options, dest->options)) {
        destination.paper = PaperNamed(cups, chosen);
        if (destination.paper.isValid()) return;
    }
    const std::string uri = PrinterUri(cups, destination.name);
    const Response printer = AskAbout(connection, IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri",
                                      uri.c_str(), 0, {"media-col-default", "media-default"});
    // Not reported as an error: the paper stays invalid, and FindDefault() checks afterwards
    // whether time ran out.
    if (!printer) return;
    // Preferred over "media-default", which is only a name and carries no margins.
    if (ipp_t* media = CollectionOf(cups, printer.get(), "media-col-default")) {
        ipp_t* size = CollectionOf(cups, media, "media-size");
        const int width = size != nullptr ? IntegerOf(cups, size, "x-dimension") : 0;
        const int length = size != nullptr ? IntegerOf(cups, size, "y-dimension") : 0;
        if (width > 0 && length > 0) {
            // A margin stated as 423 gives 4.23 mm.
            const auto mm = [&](const char* name) { return IntegerOf(cups, media, name) / 100.0; };
            destination.paper =
                QPageSize(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter);
            destination.marginsMm = QMarginsF(mm("media-left-margin"), mm("media-top-margin"),
                                              mm("media-right-margin"), mm("media-bottom-margin"));
            return;
        }
    }
    // IPP_TAG_ZERO accepts any value type, as this attribute may be a keyword or a name.
    ipp_attribute_t* keyword = cups.ippFindAttribute(printer.get(), "media-default", IPP_TAG_ZERO);
    if (const char* name = keyword != nullptr ? cups.ippGetString(keyword, 0, nullptr) : nullptr)
        destination.paper = PaperNamed(cups, name);
}

} // namespace

QString NoAnswerText(std::chrono::milliseconds limit) {
    // Whole seconds show no decimals: 10000 ms reads "10", 2500 ms reads "2.5".
    return QStringLiteral("the print system did not answer within %1 seconds")
        .arg(QString::number(static_cast<double>(limit.count()) / 1000.0));
}

bool FindDefault(Deadline deadline, std::chrono::milliseconds limit, Destination& destination,
                 QString& why) {
    const CupsLibrary* cups = LoadCups(why);
    if (cups == nullptr) return false;
    Connection connection(*cups, deadline, limit);
    if (connection.Http() == nullptr) {
        why = connection.ConnectFailure(limit);
        return false;
    }
    // A null name asks for the default destination.
    const std::unique_ptr<cups_dest_t, DestsDeleter> dest(
        cups->cupsGetNamedDest(connection.Http(), nullptr, nullptr), DestsDeleter{cups});
    if (!dest) {
        // Three cases in order: time ran out, the server reported a real error, or it answered
        // that nothing was found, which here means no default printer.
        const ipp_status_t status = cups->cupsLastError();
        if (connection.PastDeadline())
            why = NoAnswerText(limit);
        else if (Failed(status) && status != IPP_STATUS_ERROR_NOT_FOUND)
            why = QString::fromUtf8(cups->cupsLastErrorString());
        else
            why = QStringLiteral("no default printer is set");
        return false;
    }
    // Replaces every field, so no paper or margins of an earlier printer remain when ReadPaper()
    // finds none.
    destination = {QString::fromUtf8(dest->name), QPageSize(), QMarginsF()};
    ReadPaper(connection, dest.get(), destination);
    if (connection.PastDeadline()) {
        why = NoAnswerText(limit);
        return false;
    }
    return true;
}

// Creates the job, sends the document into it and then watches it. True means printed, or handed
// over and still under way when time ran out.
bool PrintPdf(Deadline deadline, std::chrono::milliseconds limit, const Destination& destination,
              const QString& title, const QByteArray& pdf, QString& why) {
    const CupsLibrary* cups = LoadCups(why);
    if (cups == nullptr) return false;
    Connection connection(*cups, deadline, limit);
    if (connection.Http() == nullptr) {
        why = connection.ConnectFailure(limit);
        return false;
    }
    const QByteArray name = destination.name.toUtf8();
    const QByteArray docName = title.toUtf8();
    const int jobId =
        cups->cupsCreateJob(connection.Http(), name.constData(), docName.constData(), 0, nullptr);
    // No job exists yet, so there is nothing to cancel.
    if (jobId <= 0) {
        why = connection.RequestFailure(limit);
        return false;
    }
    // Each step only while there is time: every one of them may wait again.
    bool sent =
        !connection.PastDeadline() &&
        cups->cupsStartDocument(connection.Http(), name.constData(), jobId, docName.constData(),
                                CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    constexpr qsizetype kChunk = 64 * 1024;
    // 150000 bytes go out as 65536, 65536 and 18928. The first failed write ends the loop.
    for (qsizetype at = 0; sent && at < pdf.size(); at += kChunk) {
        const qsizetype length = std::min(kChunk, pdf.size() - at);
        sent = !connection.PastDeadline() &&
               cups->cupsWriteRequestData(connection.Http(), pdf.constData() + at,
                                          static_cast<size_t>(length)) == HTTP_STATUS_CONTINUE;
    }
    // Also tried after a failed write, because it ends the open document request before the
    // connection is used for cancelling.
    const bool finished = !connection.PastDeadline() &&
                          !Failed(cups->cupsFinishDocument(connection.Http(), name.constData()));
    if (!sent || !finished) {
        // Read before the cancel request, which would replace the error text. Past the deadline no
        // cancel is sent, since it could wait again.
        why = connection.RequestFailure(limit);
        if (!connection.PastDeadline())
            cups->cupsCancelJob2(connection.Http(), name.constData(), jobId, 0);
        return false;
    }
    return Watch(connection, limit, destination.name, jobId, why);
}

} // namespace tav::ui::print_system
