#pragma once

#include <QObject>

#include <functional>
#include <memory>

class CommandProgress;
class TForm1;
class TParameteranalyse;
class TFensterAnalyseAnsicht;

// "Historische Analyse der Parameter beginnenden mit oben gewähltem Datum"
// on the "Datenbank" page: back-tests the generator from the page's date on
// and writes the hit counts to "Test.txt" in the working folder. One day
// (one generator run and its check) at a time between the window's events;
// the generator lets events through while it draws, so the stop button in
// the status bar ends even a long run, and then the command writes nothing.
class TParameteranalyseBefehl : public QObject {
    Q_OBJECT
public:
    TParameteranalyseBefehl(TForm1& form, CommandProgress& fortschritt);
    ~TParameteranalyseBefehl() override;

    void Starten();
    bool laeuft() const { return m_analyse != nullptr; }

    // What opens the report; tests replace it.
    std::function<void(const QString&)> oeffnen;

signals:
    void beendet();

private:
    void weiter();
    void beenden(bool mitBericht, const QString& fehler = {});

    TForm1& m_form;
    CommandProgress& m_fortschritt;
    std::unique_ptr<TFensterAnalyseAnsicht> m_ansicht;
    std::unique_ptr<TParameteranalyse> m_analyse;
};
