#include "scheme_fixture.h"

#include "scheme_text.h"

#include <utility>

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
    list.fill(PlaceholderRecord());
    for (std::size_t i = 0; i < entries.size() && i < list.size(); ++i)
        list[i] = MakeRecord(entries[i].name, entries[i].address, entries[i].payment);
    return ListFileBytes(list, {});
}

QString Field(const std::string& clear, std::size_t width) {
    return FromStoredText(MakeField(clear, width));
}

SchemeTest::SchemeTest()
    : end_([this](int status) {
          ends_.push_back(status);
          CloseEveryWindow();
      }) {
    UseFiles(RealFileSystem());
}

void SchemeTest::UseFiles(FileSystem& files) {
    services_.reset();
    SchemeServices services;
    services.folder = folder_.Folder(files);
    services.copyNumber = {[] { return ClockTime{2026, 12, 20, 3, 4, 5}; }, [] { return 37; }};
    services.secondsSinceMidnight = [this] { return clock_; };
    services_ = std::make_unique<ScopedSchemeServices>(std::move(services));
}

void SchemeTest::TearDown() {
    EXPECT_TRUE(ends_.empty()) << "the program was ended unexpectedly";
    ui::testing::UiTest::TearDown();
}

} // namespace tav::scheme::testing
