// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The list window: the ten positions of the list file, the way to the
// explanation and the entry windows, and the hidden sequence that opens the
// maintenance window.
#pragma once

#include "distributors/windows/hidden_sequence.h"
#include "distributors/windows/scheme_window.h"

#include <array>

class QScrollBar;

namespace tav::ui {
class DesignLabel;
}

namespace tav::scheme {

inline constexpr int kListScrollMax = 20;
inline constexpr double kListHeight = 7320; // twips

// The labels of one row.
struct ListRow {
    ui::DesignLabel* number = nullptr; // Label2(i)
    ui::DesignLabel* name = nullptr;   // DistName(n)
    ui::DesignLabel* address = nullptr;
    ui::DesignLabel* payment = nullptr;
};

class RegMenu : public SchemeWindow {
    Q_OBJECT
public:
    explicit RegMenu(QWidget* parent);

    // Position n, 1 to 10.
    const ListRow& Row(int n) const { return rows_.at(static_cast<std::size_t>(n - 1)); }
    QWidget* List() const { return list_; }
    QScrollBar* ListScroll() const { return listScroll_; }
    const HiddenSequence& Sequence() const { return sequence_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildBanner(QWidget* client);
    void BuildBody(QWidget* client);
    void BuildButtons(QWidget* client);
    void ListScrolled(int value);
    void CharTyped(char32_t c);
    void ShowHowMakeMoney();
    void ShowEnterDist();
    void ShowAutherControl();

    std::array<ListRow, 10> rows_{};
    QWidget* list_ = nullptr;
    QScrollBar* listScroll_ = nullptr;
    HiddenSequence sequence_;
    bool maintenanceOpen_ = false;
};

// Fills the rows of `menu` from the list file: each label's caption is the
// whole field with its padding blanks. A list file that cannot be read stops
// the program (StopDamagedCopy); false then, in a test that keeps it running.
bool LoadDistributorList(RegMenu& menu);

// Shows the list window modally, filled from the list file.
void ShowRegMenu(QWidget* parent);

} // namespace tav::scheme
