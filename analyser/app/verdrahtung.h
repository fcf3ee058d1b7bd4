#pragma once

#include "analyser/evaluation/ui/tippsanschliessen.h"

class Sprachmenue;
class TAktualisierungsBefehle;
class TAustauschBefehle;
class TForm1;
class TGeneratorBefehle;
class TippAbgabe;
class TippAusgabe;
class TippBearbeitung;
class TStatistikBefehle;
class TSystembefehle;
class TZiehungsBefehle;

// The command objects of the main window. Each gets the others it works
// with from here, never by searching the window; they live as long as it.
struct TBefehle {
    TZiehungsBefehle* ziehungen = nullptr;
    TAktualisierungsBefehle* aktualisierung = nullptr;
    TAustauschBefehle* austausch = nullptr;
    TippAnschluss tipps;
    TippBearbeitung* bearbeitung = nullptr;
    TStatistikBefehle* statistik = nullptr;
    TGeneratorBefehle* generator = nullptr;
    TippAusgabe* ausgabe = nullptr;
    TippAbgabe* abgabe = nullptr;
    TSystembefehle* systeme = nullptr;
    Sprachmenue* sprache = nullptr;
};

// Connects the commands of every subsystem to the main window's controls.
// The program and the window tests call it right after creating the window,
// so both run the same wiring. Each subsystem adds its one line here.
TBefehle verdrahten(TForm1& form);
