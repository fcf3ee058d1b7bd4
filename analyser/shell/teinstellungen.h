#pragma once

class TSitzung;

// The analyser's settings: the registry key "\SOFTWARE\Valdrup\Tirelo7",
// read into the session once when the main window is first shown and
// written from it once when the window closes. Which values there are, their
// types, defaults and reading groups: Einstellungstabelle.
class TEinstellungen {
public:
    static constexpr const char* Organisation = "Valdrup";
    static constexpr const char* Anwendung = "Tirelo7";

    static void EinstellungenLaden(TSitzung& sitzung);
    // False when the store could not be written; the caller closes anyway.
    static bool EinstellungenSpeichern(const TSitzung& sitzung);
};
