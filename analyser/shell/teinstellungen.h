#pragma once

#include "analyser/shell/einstellungsschluessel.h"
#include "common/ioresult.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TSitzung;

// The analyser's settings: the registry key "\SOFTWARE\Valdrup\Tirelo7",
// read into the session once when the main window is first shown and
// written from it once when the window closes. Which values there are, their
// types, defaults and reading groups: Einstellungstabelle.
class TEinstellungen {
public:
    static constexpr const char* Organisation = "Valdrup";
    static constexpr const char* Anwendung = "Tirelo7";

    // A failure when the store exists but could not be read (or copied to
    // be read): the session keeps what could be read, and the store must
    // not be written over from it.
    static IoResult EinstellungenLaden(TSitzung& sitzung);
    // A failure names the file and the cause; the caller closes anyway.
    static IoResult EinstellungenSpeichern(const TSitzung& sitzung);

    // A value read when it is needed (the addresses and servers of the
    // groups "Adressen" and "Ausgabe"): its default when missing or empty.
    static QString lesen(const TWertSchluessel<QString>& schluessel) { return lesen(schluessel.name()); }
    static QString lesen(const QString& name);
    // Writes values of the table at once, each as its type; a command that
    // must not wait for the close does this.
    static bool sofortSchreiben(const QList<QPair<QString, QVariant>>& werte);
};
