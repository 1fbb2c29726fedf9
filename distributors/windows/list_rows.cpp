// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/list_rows.h"

#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/fonts.h"

namespace tav::scheme {

namespace {

struct Place {
    double width;
    double height;
};

// labelIndex is not the row's position: row 2 has its number in Label2(5), while its other labels
// are DistName(2), DistAddr(2) and PayingWay(2), named from the loop count.
struct RowDesign {
    int labelIndex; // of Label2
    double top;
    Place name, address, payment;
    const char* nameText;
    const char* addressText;
    const char* paymentText;
};

// clang-format off
constexpr std::array<RowDesign, 10> kRows = {{
    {0,  60,   {2835, 615}, {2955, 855}, {1815, 795}, "12345678901234567890123", "No Address", "123456789012345"},
    {5,  960,  {2835, 615}, {2895, 675}, {1815, 675}, "12345678901234567890123", "123456789012345678901234", "123456789012345"},
    {6,  1680, {2835, 615}, {2895, 675}, {1815, 675}, "Nobody", "No Address", "---"},
    {7,  2400, {2835, 555}, {2895, 615}, {1815, 615}, "Nobody", "No Address", "---"},
    {8,  3060, {2820, 555}, {2895, 615}, {1815, 615}, "Nobody", "No Address", "---"},
    {9,  3720, {2820, 555}, {2895, 615}, {1815, 615}, "Nobody", "No Address", "---"},
    {10, 4380, {2820, 555}, {2895, 615}, {1815, 615}, "Nobody", "No Address", "---"},
    {11, 5040, {2835, 615}, {2895, 675}, {1815, 675}, "Nobody", "No Address", "---"},
    {12, 5760, {2835, 555}, {2895, 615}, {1815, 615}, "Nobody", "No Address", "---"},
    {13, 6420, {2835, 675}, {2895, 735}, {1815, 735}, "Nobody", "No Address", "---"},
}};
// clang-format on

constexpr std::array<double, 10> kRowLines = {900,  1620, 2340, 3000, 3660,
                                              4320, 4980, 5700, 6360, 7260};

} // namespace

std::array<ListRow, 10> BuildListRows(QWidget* list) {
    const QFont terminal = ui::DesignFont(QStringLiteral("Terminal"), 9);
    std::array<ListRow, 10> rows{};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const RowDesign& d = kRows[i];
        const int n = static_cast<int>(i) + 1;
        const QColor fore = n == 1 ? ui::kDarkRed : ui::kBlack;
        ListRow& row = rows[i];
        const QString number = QStringLiteral("Label2(%1)").arg(d.labelIndex);
        const QString caption = QStringLiteral("#%1").arg(n);
        // "#10" has one character more than the other captions, so its label starts at 0 and is
        // 345 wide instead of 240. The right edges stay close: 345 here, 360 for the others.
        row.number =
            n == 10
                ? ui::MakeLabel(list, number, {0, d.top, 345, 195}, caption, fore, ui::kWhite)
                : ui::MakeLabel(list, number, {120, d.top, 240, 195}, caption, fore, ui::kWhite);
        row.name = ui::MakeLabel(list, QStringLiteral("DistName(%1)").arg(n),
                                 {540, d.top, d.name.width, d.name.height},
                                 QString::fromLatin1(d.nameText), fore, ui::kWhite, &terminal);
        row.address =
            ui::MakeLabel(list, QStringLiteral("DistAddr(%1)").arg(n),
                          {3480, d.top, d.address.width, d.address.height},
                          QString::fromLatin1(d.addressText), fore, ui::kWhite, &terminal);
        row.payment =
            ui::MakeLabel(list, QStringLiteral("PayingWay(%1)").arg(n),
                          {6480, d.top, d.payment.width, d.payment.height},
                          QString::fromLatin1(d.paymentText), fore, ui::kWhite, &terminal);
    }

    // The lines are made after the labels because Qt stacks later siblings on top. Some labels
    // reach past their line: row 1's address runs from 60 to 915, across the line at 900, and ends
    // at 3480 + 2955 = 6435, across the separator at 6420.
    const std::array<double, 2> separators = {3420, 6420};
    for (std::size_t i = 0; i < separators.size(); ++i) {
        ui::MakeLine(list, QStringLiteral("Seperator(%1)").arg(i),
                     {separators[i], 0, separators[i], 7260}, ui::kLightGrey);
    }
    for (std::size_t i = 0; i < kRowLines.size(); ++i) {
        ui::MakeLine(list, QStringLiteral("Line4(%1)").arg(i),
                     {0, kRowLines[i], 8280, kRowLines[i]}, ui::kGrey);
    }
    return rows;
}

} // namespace tav::scheme
