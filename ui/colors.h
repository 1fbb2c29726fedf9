// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours are written in the design as 32-bit values &H00BBGGRR& (blue in the
// high byte, red in the low byte). VbColor() reads that encoding; the named
// colours are the ones the windows use.
#pragma once

#include <QColor>

#include <cstdint>

namespace tav::ui {

constexpr QColor VbColor(std::uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

inline constexpr QColor kBlack = VbColor(0x00000000);
inline constexpr QColor kWhite = VbColor(0x00FFFFFF);
inline constexpr QColor kLightGrey = VbColor(0x00C0C0C0);
inline constexpr QColor kGrey = VbColor(0x00808080);
inline constexpr QColor kDarkBlue = VbColor(0x00800000);
inline constexpr QColor kBlue = VbColor(0x00FF0000);
inline constexpr QColor kTeal = VbColor(0x00808000);
inline constexpr QColor kGreen = VbColor(0x00008000);
inline constexpr QColor kLightGreen = VbColor(0x0080FF80);
inline constexpr QColor kDarkRed = VbColor(0x00000080);
inline constexpr QColor kCyan = VbColor(0x00FFFF00);

// The classic 3-D look: light from the top left.
inline constexpr QColor kButtonFace = kLightGrey;
inline constexpr QColor kButtonHighlight = kWhite;
inline constexpr QColor kButtonShadow = kGrey;

} // namespace tav::ui
