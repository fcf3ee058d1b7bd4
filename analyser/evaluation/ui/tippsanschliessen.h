#pragma once

class TForm1;
class TippBefehle;
class TippPruefung;
class TippReihen;

// The tip rows, their commands and the tip check on the main window.
struct TippAnschluss {
    TippReihen* reihen = nullptr;
    TippBefehle* befehle = nullptr;
    TippPruefung* pruefung = nullptr;
};

// Connects the tip commands and the tip check to the window's controls and
// registers Komplettcheck as the window's entry point.
// The objects live as long as the window.
TippAnschluss TippsAnschliessen(TForm1& form);
