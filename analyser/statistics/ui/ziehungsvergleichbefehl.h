#pragma once

#include <QObject>

#include <functional>
#include <memory>

class CommandProgress;
class TForm1;
class TZiehungsvergleich;

// "Historische Analyse beginnend mit dem oben gewähltem Datum" on the
// "Datenbank" page: compares the draws from the page's date on with the
// earlier draws and the three after each, and writes what it counted to
// "Test.rtf" beside the program. It works a slice of draws at a time
// between the window's events, so the window answers and the stop button
// in the status bar ends it (without a report, like a No to its question).
class TZiehungsvergleichBefehl : public QObject {
    Q_OBJECT
public:
    TZiehungsvergleichBefehl(TForm1& form, CommandProgress& fortschritt);
    ~TZiehungsvergleichBefehl() override;

    void Starten();
    bool laeuft() const { return m_vergleich != nullptr; }

    // What opens the report; tests replace it.
    std::function<void(const QString&)> oeffnen;

signals:
    // The command ended, with or without a report.
    void beendet();

private:
    void weiter();
    void anzeigen();
    void beenden(bool mitBericht);

    TForm1& m_form;
    CommandProgress& m_fortschritt;
    std::unique_ptr<TZiehungsvergleich> m_vergleich;
};
