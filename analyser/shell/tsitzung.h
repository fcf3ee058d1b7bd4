#pragma once

#include "analyser/history/taktuelleziehung.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/history/wochentagsfilter.h"
#include "analyser/shell/einstellungsschluessel.h"
#include "analyser/statistics/tauswertungszeitraum.h"
#include "analyser/tips/ttippsatz.h"
#include "analyser/tips/ttippverlauf.h"
#include "common/clock.h"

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

    // The stored values by their keys (einstellungsschluessel.h).
    bool get(const TSchalterSchluessel& k) const { return schalter(k.nummer); }
    void set(const TSchalterSchluessel& k, bool an) { setSchalter(k.nummer, an); }
    int get(const TUpDownSchluessel& k) const { return upDown(k.nummer); }
    void set(const TUpDownSchluessel& k, int position) { setUpDown(k.nummer, position); }
    template <typename T>
    T get(const TWertSchluessel<T>& k) const {
        return wert(k.name()).template value<T>();
    }
    template <typename T>
    void set(const TWertSchluessel<T>& k, const T& v) {
        setWert(k.name(), QVariant::fromValue(v));
    }

    // By the number of the control, as the window names it.
    bool schalter(int nummer) const;  // "Chekcbox<n>", check box n
    void setSchalter(int nummer, bool an);
    int upDown(int nummer) const;     // "UpDown<n>"
    void setUpDown(int nummer, int position);
    QString text(const QString& name) const;

    int sprache() const { return get(Schluessel::Sprache); }
    void setSprache(int nummer) { set(Schluessel::Sprache, nummer); }
    QString losnummer() const { return get(Schluessel::Losnummer); }
    void setLosnummer(const QString& nummer) { set(Schluessel::Losnummer, nummer); }
    int spiel77Ja() const { return get(Schluessel::Spiel77Ja); }
    int super6Ja() const { return get(Schluessel::Super6Ja); }

    // The evaluation period: the start date on the chart page (stored), the
    // end date on the "Datenbank" page (today at start, then the draw shown).
    QDate startDatum() const { return get(Schluessel::Startdatum); }
    void setStartDatum(const QDate& tag) { set(Schluessel::Startdatum, tag); }
    QDate endDatum() const { return m_endDatum; }
    void setEndDatum(const QDate& tag);  // an invalid day changes nothing
    static QDate ErstesEnddatum() { return {1955, 1, 1}; }
    Wochentagsfilter wochentagsfilter() const {
        return {get(Schluessel::SamstagZiehungen), get(Schluessel::MittwochZiehungen)};
    }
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

    // Every "today" of the analyser comes from this clock, so that a test of
    // a date rule sets the day instead of depending on it.
    Clock& uhr() const { return *m_uhr; }
    void setUhr(Clock& uhr) { m_uhr = &uhr; }
    QDate heute() const { return m_uhr->now().date(); }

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
    Clock* m_uhr = &Clock::system();
    QHash<QString, QVariant> m_werte;
    QDate m_endDatum;
    TAktuelleZiehung m_aktuell;
    TTippSatz m_tipps;
    TTippVerlauf m_verlauf;
};
