/*
 * Pushes onto and pops from Qt's stack of override cursors, so nested objects undo one another in
 * turn.
 */
#include "ui/busy_cursor.h"

#include <QApplication>
#include <QCursor>

namespace tav::ui {

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace tav::ui
