#pragma once

#include "automaton/host/tmauszustand.h"

#include <memory>

// The pointer as the X server sees it: the display the click lines are
// replayed on, whichever window the pointer is over.
class X11MausZustand : public TMausZustand {
public:
    // nullptr when there is no X display.
    static std::unique_ptr<X11MausZustand> open();
    ~X11MausZustand() override;

    bool linkeTasteGedrueckt() override;
    QPoint position() override;

private:
    struct Verbindung;
    explicit X11MausZustand(std::unique_ptr<Verbindung> verbindung);
    // Button mask and root position in one query.
    bool abfragen(unsigned int* maske, QPoint* wo);
    std::unique_ptr<Verbindung> m_verbindung;
};
