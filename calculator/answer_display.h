// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer display Ans: a right-aligned label that shows one line, an
// answer or an error message, always whole. The outline Ans_Border lies over
// its edges and the indicator strip Shape4 over its bottom, so the text is
// kept inside them:
//  - its baseline is set so that the face's lowest parts (the descent of g,
//    p, y, the comma and the point) end one device pixel above the strip;
//  - a text wider than the room between the outline and the right indent is
//    drawn narrower in the same face and size, just enough to fit
//    (ui::FittedFont), and one that does not fit even so keeps its start in
//    view: the sign and the first digit always show.
// A text that fits sits where QLabel would put it across the display. The
// text itself is never changed: a screen reader and the copy menu get it whole.
#pragma once

#include "ui/design_label.h"

namespace tav {

class AnswerDisplay : public ui::DesignLabel {
    Q_OBJECT
public:
    explicit AnswerDisplay(QWidget* parent = nullptr);

    // The top of the indicator strip, in the display's own coordinates.
    void SetStripTop(int y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int stripTop_ = 0;
};

} // namespace tav
