/*
 * Keeps the shared state in memory and reports changes by signals. wert and setWert look the name
 * up in the settings table and go either to the tip rows or to the hash of stored values. The
 * setters for values, end date and rows stay silent when nothing changes, which keeps a two-way
 * binding from running in circles. Changes to a row all pass through setTippZeile.
 */
#include "analyser/shell/tsitzung.h"

#include "analyser/shell/einstellungstabelle.h"
#include "common/programdirectory.h"

// heute() needs m_uhr, which is initialised first because it is declared before m_endDatum; keep
// that order in the class.
TSitzung::TSitzung(QObject* parent) : QObject(parent), m_endDatum(heute()) {
    for (const TEinstellung& e : Einstellungstabelle::alle()) {
        if (e.mitSitzung && !e.istTippfeld()) m_werte.insert(e.name, e.standard);
    }
}

QVariant TSitzung::wert(const QString& name) const {
    const TEinstellung* e = Einstellungstabelle::finden(name);
    // Positions count from 1, the array from 0: position 1 is felder[0].
    if (e && e->istTippfeld()) return m_tipps.zeile(e->tippZeile).felder[e->tippPosition - 1];
    return m_werte.value(name);
}

void TSitzung::setWert(const QString& name, const QVariant& wert) {
    const TEinstellung* e = Einstellungstabelle::finden(name);
    Q_ASSERT_X(e && e->mitSitzung, "TSitzung::setWert", qPrintable(name));
    if (!e || !e->mitSitzung) return;
    if (e->istTippfeld()) {
        setTippFeld(e->tippZeile, e->tippPosition, wert.toString());
        return;
    }
    // Normalising comes before the comparison, so an input that normalises to the value already
    // held raises no signal.
    const QVariant neu = e->normalisiert(wert);
    if (!neu.isValid()) return;
    QVariant& alt = m_werte[name];
    if (alt == neu) return;
    alt = neu;
    emit wertGeaendert(name);
}

bool TSitzung::schalter(int nummer) const { return wert(Einstellungstabelle::schalterName(nummer)).toBool(); }

void TSitzung::setSchalter(int nummer, bool an) { setWert(Einstellungstabelle::schalterName(nummer), an); }

int TSitzung::upDown(int nummer) const { return wert(Einstellungstabelle::upDownName(nummer)).toInt(); }

void TSitzung::setUpDown(int nummer, int position) { setWert(Einstellungstabelle::upDownName(nummer), position); }

QString TSitzung::text(const QString& name) const { return wert(name).toString(); }

void TSitzung::setEndDatum(const QDate& tag) {
    if (!tag.isValid()) return;
    // An earlier day is raised to the first allowed one: 31 December 1954 becomes 1 January 1955.
    const QDate neu = std::max(tag, ErstesEnddatum());
    if (neu == m_endDatum) return;
    m_endDatum = neu;
    emit endDatumGeaendert();
}

void TSitzung::setAktuelleZiehung(const TAktuelleZiehung& aktuell) {
    m_aktuell = aktuell;
    // Signals even when the same draw is set again, unlike the other setters.
    emit aktuelleZiehungGeaendert();
}

void TSitzung::setTippZeile(int zeile, const TTippZeile& inhalt) {
    if (m_tipps.zeile(zeile) == inhalt) return;
    m_tipps.zeile(zeile) = inhalt;
    emit tippZeileGeaendert(zeile);
}

void TSitzung::setTippFelder(int zeile, const TTippTexte& felder) {
    TTippZeile z = m_tipps.zeile(zeile);
    z.felder = felder;
    setTippZeile(zeile, z);
}

void TSitzung::setTippFeld(int zeile, int position, const QString& text) {
    TTippZeile z = m_tipps.zeile(zeile);
    z.felder[position - 1] = text;
    setTippZeile(zeile, z);
}

void TSitzung::setTippErgebnis(int zeile, const QString& treffer, const QString& quersumme) {
    TTippZeile z = m_tipps.zeile(zeile);
    z.treffer = treffer;
    z.quersumme = quersumme;
    setTippZeile(zeile, z);
}

void TSitzung::setGesperrt(int zeile, bool gesperrt) {
    TTippZeile z = m_tipps.zeile(zeile);
    z.Gesperrt = gesperrt;
    setTippZeile(zeile, z);
}

void TSitzung::TippsLeeren() {
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        const TTippZeile& z = m_tipps.zeile(r);
        if (z.Gesperrt) continue;
        // Clears the row's treffer and quersumme along with its fields, so no result outlives its
        // tip.
        setTippZeile(r, {{}, false, {}, {}});
    }
}

void TSitzung::TippsMerken() {
    m_verlauf.merken(m_tipps);
    emit zurueckholenMoeglich(true);
}

bool TSitzung::TippsZurueckholen() {
    if (m_verlauf.leer()) return false;
    const TTippSatz satz = m_verlauf.zurueck();
    // Locked rows are brought back too, with the lock they had when kept. Rows that are already
    // equal raise no signal.
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) setTippZeile(r, satz.zeile(r));
    emit zurueckholenMoeglich(!m_verlauf.leer());
    return true;
}

QString TSitzung::sounddatei() const { return resourcePath("TIRELO7_HOME", soundname); }
