#pragma once

#include "analyser/history/tziehungsarchiv.h"
#include "common/ioresult.h"

#include <QDate>
#include <QString>

// Which draw to evaluate for a chosen date.
struct TBewertung {
    enum class Status {
        DateiFehlte,  // the history file was missing and has been created empty
        Leer,         // the history holds no draw: the current draw stays
        Gefunden,
    };
    Status status = Status::Leer;
    TFundstelle fund;       // the new current draw and its position
    int blankeNachDatum = 2;  // in the draw line
    // DateiFehlte only: why the empty file could not be created. The player
    // is told to read the draws first in any case, then this.
    QString anlegeFehler;
};

// Finds the first draw on or after `ziel` (the latest when all are older)
// and how its draw line is spaced: three blanks after the date when it is
// the first of several records, two otherwise. The caller then shows it and runs the
// tip check; with a missing file it says so and stops (a file that cannot
// be created does not hide that message).
IoValue<TBewertung> BewertungZumDatum(TZiehungsArchiv& archiv, const QDate& ziel);

// A first start has no draws: the message names the ways to get them.
inline const QString KeineZiehungsdatenText =
    QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein\n\n"
                   "So kommen Ziehungen in die Datenbank:\n"
                   "- „Ziehungen importieren...“ im Menü „Ziehungen“ liest eine Datei mit Ziehungen "
                   "(oder ziehen Sie die Datei auf das Fenster),\n"
                   "- „Aktualisieren“ holt sie vom Aktualisierungsserver, dessen Adresse Sie auf der Seite "
                   "„Internet-Optionen“ eintragen,\n"
                   "- „Eingeben“ auf der Seite „Datenbank“ nimmt eine Ziehung von Hand auf.");
