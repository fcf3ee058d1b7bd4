/*
 * Pushes Qt's override cursor when constructed and pops it when destroyed, so nested instances
 * balance.
 */
#include "common/hourglass.h"

#include <QApplication>
#include <QCursor>

Hourglass::Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }

Hourglass::~Hourglass() { QApplication::restoreOverrideCursor(); }
