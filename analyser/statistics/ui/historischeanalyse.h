#pragma once

class TForm1;

// Wires the two replays of the history on the "Datenbank" page to the
// window; they share the progress bar and stop button of the status bar.
void HistorischeAnalyseAnschliessen(TForm1& form);
