// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A calculator window for the graph window's tests: it hands over a fixed
// expression and records what the graph window tells it.
#pragma once

#include "graph/calculator_link.h"

#include <QApplication>
#include <QCursor>

#include <string>
#include <string_view>
#include <vector>

namespace tav::testing {

class FakeCalculatorLink : public CalculatorLink {
public:
    struct PlotError {
        std::string message;
        int errPos;
    };

    std::string expression;

    // One entry per read of the expression: whether the hourglass was up.
    mutable std::vector<bool> hourglassAtRead;
    std::vector<PlotError> errors;
    int clears = 0;

    std::string ExpressionText() const override {
        const QCursor* cursor = QApplication::overrideCursor();
        hourglassAtRead.push_back(cursor && cursor->shape() == Qt::WaitCursor);
        return expression;
    }
    void ShowPlotError(std::string_view message, int errPos) override {
        errors.push_back({std::string(message), errPos});
    }
    void ClearDisplay() override { ++clears; }
};

} // namespace tav::testing
