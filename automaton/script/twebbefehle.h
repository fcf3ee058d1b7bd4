#pragma once

#include "automaton/script/tbrowseransicht.h"

#include <QDateTime>
#include <QString>

#include <functional>

class Clock;
class TElementAdressierung;
class TDokument;
struct TScriptZustand;

// Commands for pages of web applications, which change under a script
// without a new load and name their fields by label and markup rather
// than by a stable position:
//   NEUESITZUNG                   forget the cookies and the page's storage
//   WARTEAUFTEXT:n,Text           wait up to n seconds for the text in the page source
//   WARTEAUFELEMENT:n,Selektor    wait up to n seconds for an element the CSS selector finds
//   SELEKTOR:Selektor,Wert        act on the elements the CSS selector finds
//   BESCHRIFTUNG:Beschriftung,Wert  act on the field the label names
// Values and action words are those of "FORM:". A wait that runs out ends
// the run with the reason in the status panel.
class TWebBefehle {
public:
    // `entferneKopf` removes the current line, `laufNummer` tells the runs
    // apart (a wait belongs to the run it started in).
    TWebBefehle(TScriptZustand& zustand, const TBrowserAnsicht& ansicht, TElementAdressierung& adressierung,
                Clock& clock, std::function<void()> entferneKopf, std::function<int()> laufNummer);

    void neueSitzung();
    void warteAufText(const QString& zeile);
    void warteAufElement(const QString& zeile);
    void selektor(const QString& zeile);
    void beschriftung(const QString& zeile);

    // The status text of a wait that ran out.
    static QString zeitAbgelaufen(const QString& was);

private:
    // Whether the condition holds now; else whether the time is up, which
    // ends the run. The line stays while neither.
    void warte(const QString& zeile, const std::function<bool(const QString& ziel)>& erfuellt);
    void handeln(const QString& zeile, const std::function<QList<int>(TDokument&, const QString&)>& finden);

    TScriptZustand& m_zustand;
    TBrowserAnsicht m_ansicht;
    TElementAdressierung& m_adressierung;
    Clock& m_clock;
    std::function<void()> m_entferneKopf;
    std::function<int()> m_laufNummer;
    // The wait under way: its line, its run and when it began.
    QString m_wartezeile;
    int m_wartelauf = -1;
    QDateTime m_seit;
};
