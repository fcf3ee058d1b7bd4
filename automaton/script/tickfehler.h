#pragma once

#include <QString>

#include <stdexcept>

// A script line that could not be carried out. Thrown inside a tick and
// caught by the tick's error guard, which reports "Fehler in Timerfunktion!"
// and leaves the line at the head of the queue (unless the command had
// already removed it). Never leaves a tick.
class TickFehler : public std::runtime_error {
public:
    explicit TickFehler(const QString& what) : std::runtime_error(what.toStdString()) {}
};
