#pragma once

#include <QObject>

#include <vector>

class QAction;
class Systemfenster;
class TForm1;

// The command "Verkürztes System" of the main window's menu and of the
// number selection dialog, and what its window hands to the rest of the
// analyser: tips into the rows, tip files, CSV, the check against the
// history of the evaluation period.
class TSystembefehle : public QObject {
    Q_OBJECT
public:
    explicit TSystembefehle(TForm1& form);
    ~TSystembefehle() override;

    // Shows the window; numbers from the selection dialog replace the typed ones.
    void VerkuerztesSystem(const std::vector<int>& zahlen);
    // The first tips into the unlocked rows (after emptying them), then the
    // evaluation of the chosen date, as loading a tip file does.
    void InDieTippreihen();
    void TippdateienSpeichern();
    void CsvExportieren();
    void HistoriePruefen();

    Systemfenster* fenster() const { return m_fenster; }
    QAction* menue() const { return m_menue; }

private:
    TForm1& m_form;
    Systemfenster* m_fenster = nullptr;
    QAction* m_menue = nullptr;
};
