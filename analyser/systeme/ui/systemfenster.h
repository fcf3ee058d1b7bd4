#pragma once

#include "analyser/systeme/systemhistorie.h"
#include "analyser/systeme/tsystemsuche.h"

#include <QDialog>

#include <optional>

#include <memory>
#include <vector>

class QBarSeries;
class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

// "Verkürztes System": the player's numbers, the guarantee "t aus m" and
// the time; the search runs in the background and shows its best system
// so far, the bound and the time; the found tips go into the tip rows, tip
// files or a CSV file, and a check against the history shows as bars. The
// window holds controls only: the search, the check and the files are the
// core's; the commands that reach the main window are set by the wiring.
class Systemfenster : public QDialog {
    Q_OBJECT
public:
    explicit Systemfenster(QWidget* parent = nullptr);
    ~Systemfenster() override;

    // The numbers the dialog opens with, ascending, joined by ",".
    void setZahlen(const std::vector<int>& zahlen);
    QString zahlenText() const;
    void setGarantie(int t, int m);
    void setSekunden(int sekunden);

    // Starts the search; nothing when the input is not valid.
    void Berechnen();
    void Stoppen();
    // A run lasts until its result is shown, not only while its threads work:
    // in between, the buttons would offer a system that is not there yet.
    bool laeuft() const;
    const TVerkuerztesSystem& system() const { return m_system; }

    // Shows the check of the current system against the history.
    void trefferZeigen(const std::vector<TSystemtreffer>& treffer);

    QPushButton* berechnenKnopf() const { return m_berechnen; }
    QPushButton* stoppKnopf() const { return m_stopp; }
    QPushButton* reihenKnopf() const { return m_reihen; }
    QPushButton* dateienKnopf() const { return m_dateien; }
    QPushButton* csvKnopf() const { return m_csv; }
    QPushButton* historieKnopf() const { return m_historie; }
    QLineEdit* zahlenFeld() const { return m_zahlenFeld; }
    QSpinBox* tFeld() const { return m_t; }
    QSpinBox* mFeld() const { return m_m; }
    QLabel* anzahlLabel() const { return m_anzahl; }
    QLabel* grenzeLabel() const { return m_grenze; }
    QLabel* zeitLabel() const { return m_zeit; }
    QLabel* geprueftLabel() const { return m_geprueft; }
    QLabel* eingabeFehler() const;  // the hint shown for the input, or nullptr
    QPlainTextEdit* tippListe() const { return m_liste; }
    QChart* trefferDiagramm() const { return m_chart; }
    QLabel* garantieLabel() const { return m_garantieWert; }

signals:
    void fertig();

protected:
    void done(int ergebnis) override;

private:
    void baue();
    std::optional<TSystemaufgabe> aufgabe() const;
    void eingabePruefen();
    void takt();
    void ergebnisZeigen();
    void knoepfeSetzen();

    TSystemsuche m_suche;
    TVerkuerztesSystem m_system;
    QTimer* m_takt = nullptr;
    QLineEdit* m_zahlenFeld = nullptr;
    QSpinBox* m_t = nullptr;
    QSpinBox* m_m = nullptr;
    QSpinBox* m_sekunden = nullptr;
    QLabel* m_zuWenige = nullptr;
    QLabel* m_ungueltig = nullptr;
    QLabel* m_zuGross = nullptr;
    QLabel* m_anzahl = nullptr;
    QLabel* m_grenze = nullptr;
    QLabel* m_zeit = nullptr;
    QLabel* m_geprueft = nullptr;
    QLabel* m_garantieWert = nullptr;
    QProgressBar* m_fortschritt = nullptr;
    QPlainTextEdit* m_liste = nullptr;
    QPushButton* m_berechnen = nullptr;
    QPushButton* m_stopp = nullptr;
    QPushButton* m_reihen = nullptr;
    QPushButton* m_dateien = nullptr;
    QPushButton* m_csv = nullptr;
    QPushButton* m_historie = nullptr;
    QChart* m_chart = nullptr;
    QChartView* m_chartView = nullptr;
};
