#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for. Arguments are compared case-sensitively.
struct TKommandozeile {
    enum class Art {
        Keine,     // no run, only variables
        Merovant,  // the other product's demo script; the program closes at its end
        Automat,   // start the macro automaton
        Skript,    // run a script file
    };

    Art art = Art::Keine;
    QString skript;
    // Absent values leave the variable as it is.
    std::optional<QString> text1, text2;
    std::optional<double> zahl1, zahl2;
    // Fewer than two arguments: the start page is opened.
    bool startseite = true;

    // `argumente` without the program's own name; `programmOrdner` ends in '/'.
    // TEXT2 given empty (or not at all) comes from the environment when a
    // caller put it there (see common/handoffenvironment.h).
    static TKommandozeile auswerten(const QStringList& argumente, const QString& programmOrdner);
    static TKommandozeile auswerten(const QStringList& argumente, const QString& programmOrdner,
                                    const std::optional<QString>& text2Umgebung);

    // Takes TEXT2 out of the process environment and keeps it for
    // auswerten(), so that no process started later (the browser engine's)
    // inherits it. main() calls this before it starts anything; a later call
    // keeps what the environment holds then.
    static void umgebungUebernehmen();

private:
    static TKommandozeile nurArgumente(const QStringList& argumente, const QString& programmOrdner);
};
