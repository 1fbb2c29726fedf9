// The hourglass over the program while an object of this class lives.
//
//   { BusyCursor busy; PlotFunction(...); }
#pragma once

namespace tav::ui {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace tav::ui
