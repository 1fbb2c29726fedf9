// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of one list position and the scrambling of everything stored.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tav {

inline constexpr std::size_t NameFieldWidth = 60;
inline constexpr std::size_t AddrFieldWidth = 100;
inline constexpr std::size_t PayFieldWidth = 50;
inline constexpr std::size_t RecordLength = NameFieldWidth + AddrFieldWidth + PayFieldWidth;

// c -> (ScrambleConstant - c) mod 256 maps every byte onto a byte and is its
// own inverse for any constant. 0x9A is chosen so that no character a field
// can hold turns into CR or LF: only 0x8D and 0x90 would (0x9A - 0x8D = CR,
// 0x9A - 0x90 = LF), and both are bytes that Windows-1252 leaves undefined and
// the entry refuses. So a stored line of the kept file holds no CR LF of its
// own, and its clear CR LF ends it unambiguously.
inline constexpr unsigned char ScrambleConstant = 0x9A;

// Every byte c replaced by ScrambleConstant - c (mod 256); applied twice it
// gives back the text, so it serves for writing and for reading.
std::string ScrambleText(std::string_view text);

// A clear text made up to width: followed by blanks when shorter, cut when longer.
std::string MakeField(std::string_view text, std::size_t width);

// One position as stored: each field scrambled and exactly its width.
struct DistRecord {
    std::string NameField;
    std::string AddrField;
    std::string PayField;

    bool operator==(const DistRecord&) const = default;
};

inline constexpr std::string_view PlaceholderName = "<< Nobody >>";
inline constexpr std::string_view PlaceholderAddr = "<< No Address >>";
inline constexpr std::string_view PlaceholderPay = "<<NO PAYMENT>>";

// The record of the clear texts (Windows-1252 bytes, line ends included).
DistRecord MakeRecord(std::string_view nameText, std::string_view addrText,
                      std::string_view payText);

// The record of a position nobody holds.
DistRecord PlaceholderRecord();

// The RecordLength bytes of a record on disk, and back.
std::string RecordBytes(const DistRecord& record);
DistRecord RecordFromBytes(std::string_view bytes);

} // namespace tav
