#include "distributors/windows/scheme_text.h"

#include "distributors/stored_text.h"
#include "text/windows1252.h"

#include <QRegularExpression>

namespace tav::scheme {

QString FromStoredText(std::string_view bytes) {
    const std::u32string text = Windows1252ToUnicode(bytes);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QString OneLineItem(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString shown = text;
    return shown.replace(lineBreak, QStringLiteral("\u00B6"));
}

std::u32string CodePoints(QStringView text) {
    const QList<uint> codes = text.toUcs4();
    return {codes.begin(), codes.end()};
}

std::string ToStoredText(const QString& text) {
    return ToWindows1252(CodePoints(text)).bytes;
}

QString DescribeChar(char32_t c) {
    // Blanks, controls and unpaired surrogates would show as nothing.
    if (c > 0x20 && QChar::isPrint(c))
        return QStringLiteral("\"%1\"").arg(QString::fromUcs4(&c, 1));
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace tav::scheme
