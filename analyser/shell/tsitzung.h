#pragma once

#include "analyser/history/taktuelleziehung.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/history/wochentagsfilter.h"
#include "analyser/statistics/tauswertungszeitraum.h"
#include "analyser/tips/ttippsatz.h"
#include "analyser/tips/ttippverlauf.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QVariant>

// The state the analyser's commands share, without any window: the current
// draw, the evaluation period, the weekday filter, the twelve tip rows,
// PruefungAktiv, the random generator's state and every stored option. The
// main window binds its controls to it both ways; commands read and change
// it here.
class TSitzung : public QObject {
    Q_OBJECT
public:
    explicit TSitzung(QObject* parent = nullptr);

    // The stored values by value name, normalised to the settings table's
    // type and range as their controls hold them. The tip fields' names
    // reach the tip rows.
    QVariant wert(const QString& name) const;
    void setWert(const QString& name, const QVariant& wert);

    bool schalter(int nummer) const;  // "Chekcbox<n>", check box n
    void setSchalter(int nummer, bool an);
    int upDown(int nummer) const;     // "UpDown<n>"
    void setUpDown(int nummer, int position);
    QString text(const QString& name) const;

    int sprache() const { return wert(QStringLiteral("Sprache")).toInt(); }
    void setSprache(int nummer) { setWert(QStringLiteral("Sprache"), nummer); }
    QString losnummer() const { return text(QStringLiteral("Losnummer")); }
    void setLosnummer(const QString& nummer) { setWert(QStringLiteral("Losnummer"), nummer); }
    int spiel77Ja() const { return wert(QStringLiteral("Spiel77Ja")).toInt(); }
    int super6Ja() const { return wert(QStringLiteral("Super6Ja")).toInt(); }

    // The evaluation period: the start date on the chart page (stored), the
    // end date on the "Datenbank" page (today at start, then the draw shown).
    QDate startDatum() const { return wert(QStringLiteral("DateTimePicker2")).toDate(); }
    void setStartDatum(const QDate& tag) { setWert(QStringLiteral("DateTimePicker2"), tag); }
    QDate endDatum() const { return m_endDatum; }
    void setEndDatum(const QDate& tag);  // an invalid day changes nothing
    static QDate ErstesEnddatum() { return {1955, 1, 1}; }
    Wochentagsfilter wochentagsfilter() const { return {schalter(16), schalter(17)}; }
    TAuswertungszeitraum auswertungszeitraum() const { return {startDatum(), endDatum(), wochentagsfilter()}; }

    const TAktuelleZiehung& aktuelleZiehung() const { return m_aktuell; }
    void setAktuelleZiehung(const TAktuelleZiehung& aktuell);

    const TTippSatz& tippSatz() const { return m_tipps; }
    void setTippZeile(int zeile, const TTippZeile& inhalt);
    void setTippFelder(int zeile, const TTippTexte& felder);
    void setTippFeld(int zeile, int position, const QString& text);
    void setTippErgebnis(int zeile, const QString& treffer, const QString& quersumme);
    void setGesperrt(int zeile, bool gesperrt);
    // Empties every unlocked row.
    void TippsLeeren();
    // Every command that replaces the rows keeps them first; the undo brings
    // back the rows before the last such command (its caller checks them
    // again).
    void TippsMerken();
    bool TippsZurueckholen();
    bool kannZurueckholen() const { return !m_verlauf.leer(); }

    // The folder for the files the analyser writes (ending in '/') and the
    // files it keeps there, set at start.
    QString programmverzeichnis;
    QString historienname = QStringLiteral("ZahlenTir7.dat");
    QString soundname = QStringLiteral("yippee.wav");
    QString historiendatei() const { return programmverzeichnis + historienname; }
    TZiehungsArchiv archiv() const { return TZiehungsArchiv(historiendatei()); }
    // Delivered with the program; a copy in the program directory wins.
    QString sounddatei() const;

    // While the history update runs, other commands leave the history alone.
    bool aktualisierungLaeuft = false;
    // False until the settings are loaded at start, then true.
    bool PruefungAktiv = false;
    // The state of the analyser's one random generator (32-bit LCG).
    quint32 zufallszustand = 0;
    // "Max. Berechnungsläufe" times 1000, taken at start and when a run starts.
    int maxBerechnungslaeufe = 100000;

signals:
    void wertGeaendert(const QString& name);
    void endDatumGeaendert();
    void aktuelleZiehungGeaendert();
    void tippZeileGeaendert(int zeile);
    // Draws were added to, replaced in or removed from the history file.
    void historieGeaendert();
    void zurueckholenMoeglich(bool moeglich);

private:
    QHash<QString, QVariant> m_werte;
    QDate m_endDatum;
    TAktuelleZiehung m_aktuell;
    TTippSatz m_tipps;
    TTippVerlauf m_verlauf;
};
