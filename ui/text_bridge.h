// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The one bridge between QString and the program's byte texts (text/): the
// expressions' code page 437 and the distributors list's Windows-1252.
//
//   expr->setText(FromCp437(tokens.text()));
//   InsertAtCaret(ToCp437(ClipFetch(n)));
//   row.name->setText(FromWindows1252(entry.name));
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tav::ui {

// Every byte as the character it stands for.
QString FromCp437(std::string_view bytes);

// One byte per character so that positions are kept; "?" for a character
// that code page 437 has no byte for.
std::string ToCp437(const QString& text);

// Every byte as the character it stands for; the CR LF inside a text stays.
QString FromWindows1252(std::string_view bytes);

// The text's characters; an unpaired surrogate reads as U+FFFD.
std::u32string CodePoints(QStringView text);

} // namespace tav::ui
