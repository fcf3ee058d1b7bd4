#pragma once

#include "analyser/statistics/meldungsquelle.h"
#include "analyser/statistics/tstatistikergebnis.h"

#include <QHash>
#include <QObject>

#include <optional>
#include <vector>

class TDiagramm;
class TForm1;

enum class TStatistikArt {
    Zahlenverteilung,
    AusstehendeZahlen,
    Quersummenverteilung,
    SuperzahlHaeufigkeit,
    SuperzahlAusstehend,
    Paare,
    Dreier,
    Vierer,
    Primzahlen,
    Ungerade,
    Gerade,
    Tippverteilung,
};

// The statistics commands of the main window: the buttons of the chart page,
// of the "Datenbank" page and of the main page, the arrows and links of the
// option pages, and the number distribution at the end of start-up. Each runs its statistic
// over the window's evaluation period and draws it on the chart page.
class TStatistikBefehle : public QObject {
    Q_OBJECT
public:
    TStatistikBefehle(TForm1& form, Meldungsquelle meldung);

    // Runs the statistic, draws it and brings the chart page to the front
    // when the statistic says so. No value when the history could not be
    // read; the message box has named the error and the chart is unchanged.
    std::optional<TStatistikErgebnis> ausfuehren(TStatistikArt art);

    TDiagramm& diagramm() const { return *m_diagramm; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Befehl {
        TStatistikArt art;
        bool seiteZuerst;  // started from another page: show the chart page first
    };
    void verbinden(QWidget* w, Befehl befehl);
    void starten(Befehl befehl);
    // The tip rows' fields in row order, as numbers.
    std::vector<std::optional<int>> tippfelder() const;

    TForm1& m_form;
    Meldungsquelle m_meldung;
    TDiagramm* m_diagramm;
    QHash<QObject*, Befehl> m_links;
};
