#pragma once

#include <QPoint>

// What the recorder samples in every pass: the left mouse button's state and
// the pointer position in screen coordinates.
class TMausZustand {
public:
    virtual ~TMausZustand() = default;

    virtual bool linkeTasteGedrueckt() = 0;
    virtual QPoint position() = 0;
};
