#pragma once

#include <QString>
#include <QStringList>

// What Tirelo7 was started with: at most one tip file to load (what a
// double click on a ".vlt" gives), or a request for its usage or version.
struct TStartargumente {
    enum class Art { Fenster, Hilfe, Version, Fehler };

    Art art = Art::Fenster;
    QString tippdatei;  // absolute; empty when none was given
    QString fehler;     // for Art::Fehler, one line naming the argument

    // `argumente` without the program name. Help and version win wherever
    // they stand, so they work before the toolkit has taken its own options.
    static TStartargumente auswerten(const QStringList& argumente);

    static QString hilfe();
    static QString version();
};
