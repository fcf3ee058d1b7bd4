#pragma once

#include "analyser/generator/tkandidat.h"
#include "analyser/tips/tzahlenlistenansicht.h"

#include <QDate>
#include <QString>

class TSitzung;
struct TStatistikErgebnis;

// What the tip generator needs around it while it runs. The defaults work on
// the session alone, so a run (or a back-test made of many runs) needs no
// window; the main window shows the same steps on its controls.
class TGeneratorAnsicht : public TZahlenlistenAnsicht {
public:
    explicit TGeneratorAnsicht(TSitzung& sitzung) : m_sitzung(sitzung) {}

    // The second panel of the status bar.
    virtual void status(const QString&) {}
    // The candidate of an attempt, in the form `kandidatenText` gives. A
    // window may show only the latest of many, as fast as a screen changes.
    virtual void kandidatZeigen(int zeile, const QString& tipp, const TKandidat& kandidat);
    // The command's caption ("Stoppen" while a run is going on).
    virtual void beschriftungSetzen(const QString& text) { m_beschriftung = text; }
    virtual QString beschriftung() const { return m_beschriftung; }
    // The wait cursor, from the start of a run to its end, except while the
    // list dialog is open.
    virtual void sanduhr(bool) {}
    virtual void diagrammseiteZeigen() {}
    virtual void hauptseiteZeigen() {}
    // A statistic the pool was built from, for the chart page.
    virtual void statistikZeigen(const TStatistikErgebnis&) {}
    // The forced pair's box as the run treats it: off from half the budget
    // on, the stored option again at the end. The session keeps the option.
    virtual void paarErzwingenZeigen(bool) {}
    // Once per attempt: where a second click on the command arrives.
    virtual void ereignisseVerarbeiten() {}

    // The draw of the day (the first on or after it, else the latest)
    // becomes the current draw and the end date follows it; then the tips
    // are checked against it.
    virtual void BewertungZumDatum(const QDate& tag);
    virtual int Komplettcheck();
    // Without a window the list stays as built.
    TListenBearbeitung Bearbeiten(const Zahlenpool&) override;
    // A failed step, named for the player.
    virtual void fehlerZeigen(const QString& text);

protected:
    TSitzung& m_sitzung;
    QString m_beschriftung;
};

// "1.Tipp:  3 9  14  20  33  41  47  QS: 167": the row, the word for a tip,
// the first two numbers one blank apart, the others two, and the cross sum.
QString kandidatenText(int zeile, const QString& tipp, const TKandidat& kandidat);
