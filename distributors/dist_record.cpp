// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/dist_record.h"

namespace tav {

// 'A' (0x41) becomes 0x59, and 0xFF wraps round to 0x9B.
std::string ScrambleText(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(
            static_cast<unsigned char>(ScrambleConstant - static_cast<unsigned char>(c)));
    return result;
}

std::string MakeField(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

DistRecord MakeRecord(std::string_view nameText, std::string_view addrText,
                      std::string_view payText) {
    return {ScrambleText(MakeField(nameText, NameFieldWidth)),
            ScrambleText(MakeField(addrText, AddrFieldWidth)),
            ScrambleText(MakeField(payText, PayFieldWidth))};
}

DistRecord PlaceholderRecord() {
    return MakeRecord(PlaceholderName, PlaceholderAddr, PlaceholderPay);
}

std::string RecordBytes(const DistRecord& record) {
    return record.NameField + record.AddrField + record.PayField;
}

// Needs at least the 160 bytes of the first two fields, or substr throws; bytes beyond 210 are
// ignored.
DistRecord RecordFromBytes(std::string_view bytes) {
    const std::string_view whole = bytes.substr(0, RecordLength);
    return {std::string(whole.substr(0, NameFieldWidth)),
            std::string(whole.substr(NameFieldWidth, AddrFieldWidth)),
            std::string(whole.substr(NameFieldWidth + AddrFieldWidth, PayFieldWidth))};
}

} // namespace tav
