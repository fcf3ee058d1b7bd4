#pragma once

#include "analyser/systeme/systemkommando.h"

#include <QString>
#include <QStringList>

// What Tirelo7 was started with: at most one tip file to load (what a
// double click on a ".vlt" gives), a reduced system to compute without a
// window, or a request for its usage or version.
struct TStartargumente {
    enum class Art { Fenster, Hilfe, Version, Fehler, System };

    Art art = Art::Fenster;
    QString tippdatei;  // absolute; empty when none was given
    QString fehler;     // for Art::Fehler, one line naming the argument
    TSystemkommando system;  // for Art::System

    // `argumente` without the program name. Help and version win wherever
    // they stand, so they work before the toolkit has taken its own options.
    static TStartargumente auswerten(const QStringList& argumente);

    // The arguments ask for a system on the command line, so even an error in
    // them is reported without a window.
    static bool ohneFenster(const QStringList& argumente);

    static QString hilfe();
    static QString version();
};
