/*
 * Polls the X server for the pointer's state. open() returns an object only with an open display,
 * and abfragen() makes the round trip for both public methods. Each of them runs its own query, so
 * a button state and a position read in turn may belong to different moments.
 */
#include "automaton/input/x11mauszustand.h"

#include <X11/Xlib.h>

struct X11MausZustand::Verbindung {
    Display* display = nullptr;
    ~Verbindung() {
        if (display) XCloseDisplay(display);
    }
};

std::unique_ptr<X11MausZustand> X11MausZustand::open() {
    auto verbindung = std::make_unique<Verbindung>();
    verbindung->display = XOpenDisplay(nullptr);
    if (!verbindung->display) return nullptr;
    return std::unique_ptr<X11MausZustand>(new X11MausZustand(std::move(verbindung)));
}

X11MausZustand::X11MausZustand(std::unique_ptr<Verbindung> verbindung) : m_verbindung(std::move(verbindung)) {}
X11MausZustand::~X11MausZustand() = default;

bool X11MausZustand::abfragen(unsigned int* maske, QPoint* wo) {
    Display* d = m_verbindung->display;
    Window wurzel = 0;
    Window kind = 0;
    int x = 0;
    int y = 0;
    int fensterX = 0;
    int fensterY = 0;
    if (!XQueryPointer(d, DefaultRootWindow(d), &wurzel, &kind, &x, &y, &fensterX, &fensterY, maske)) return false;
    *wo = QPoint(x, y);
    return true;
}

bool X11MausZustand::linkeTasteGedrueckt() {
    unsigned int maske = 0;
    QPoint wo;
    // A failed query counts as not pressed.
    return abfragen(&maske, &wo) && (maske & Button1Mask) != 0;
}

QPoint X11MausZustand::position() {
    unsigned int maske = 0;
    QPoint wo;
    // On failure `wo` keeps its default, so the result is (0, 0).
    abfragen(&maske, &wo);
    return wo;
}
