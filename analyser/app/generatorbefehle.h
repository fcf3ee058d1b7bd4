#pragma once

#include "analyser/generator/tgeneratoransicht.h"
#include "analyser/generator/tippgenerator.h"
#include "analyser/statistics/tstatistikergebnis.h"
#include "analyser/tips/ui/zahlenlistenfenster.h"
#include "common/hourglass.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QTimer>

#include <optional>

class TForm1;
class TStatistikBefehle;

// "Tipps &berechnen" (button and menu) and "Glückszahl setzen" on the main
// window: the generator runs on the window's session and shows its steps on
// the window's controls.
class TGeneratorBefehle : public QObject, public TGeneratorAnsicht {
    Q_OBJECT
public:
    // Shows the pool's statistics with the chart page's commands.
    TGeneratorBefehle(TForm1& form, TStatistikBefehle& statistik);

    // Starts a run, or stops the one running.
    void TippsBerechnen();
    void Glueckszahl();
    const TTippgenerator& generator() const { return m_generator; }
    // The list dialog, which tests answer in place of the user.
    ZahlenlistenFenster& zahlenliste() { return m_zahlenliste; }

    void status(const QString& text) override;
    void kandidatZeigen(int zeile, const QString& tipp, const TKandidat& kandidat) override;
    void beschriftungSetzen(const QString& text) override;
    QString beschriftung() const override;
    void sanduhr(bool an) override;
    void diagrammseiteZeigen() override;
    void hauptseiteZeigen() override;
    void statistikZeigen(const TStatistikErgebnis& ergebnis) override;
    void paarErzwingenZeigen(bool an) override;
    void ereignisseVerarbeiten() override;
    void BewertungZumDatum(const QDate& tag) override;
    int Komplettcheck() override;
    TListenBearbeitung Bearbeiten(const Zahlenpool& pool) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void kandidatSchreiben();
    void offeneStatistikZeichnen();

    TForm1& m_form;
    TStatistikBefehle& m_statistik;
    TTippgenerator m_generator;
    ZahlenlistenFenster m_zahlenliste;
    // A candidate per attempt is far more than a screen can show: only the
    // latest reaches the status bar, once per frame.
    QTimer m_takt;
    QElapsedTimer m_ereignisse;
    unsigned m_seitEreignissen = 0;
    int m_zeile = 0;
    QString m_tippWort;
    TKandidat m_kandidat;
    std::optional<Hourglass> m_sanduhr;
    // The latest statistic a run built its pool from, drawn once the chart
    // page is shown: nobody sees a chart drawn behind another page.
    std::optional<TStatistikErgebnis> m_offeneStatistik;
    // The command button's size limits and caption from before a run.
    struct Knopfgrenzen {
        QSize minimum;
        QSize maximum;
        QString beschriftung;
    };
    std::optional<Knopfgrenzen> m_knopfGrenzen;
};
