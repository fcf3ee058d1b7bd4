#include "analyser/analysis/tparameteranalyse.h"

#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/evaluation/komplettcheck.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/tips/zufallsgenerator.h"

#include <algorithm>

namespace {

// "Liste für Zahlenreihengenerierung anzeigen / bearbeiten"
constexpr const TSchalterSchluessel& kListe = Schluessel::ZahlenlisteZeigen;
// "Neuberechnung  nur wenn ein 3er erzielt wurde"
constexpr const TSchalterSchluessel& kNurNach3er = Schluessel::NurNachDreier;

}  // namespace

void TAnalyseAnsicht::fehlerZeigen(const QString& text) {
    if (m_fehler.isEmpty()) m_fehler = text;
}

TParameteranalyse::TParameteranalyse(TSitzung& sitzung, TAnalyseAnsicht& ansicht, Meldungsquelle meldung)
    : m_sitzung(sitzung),
      m_ansicht(ansicht),
      m_generator(sitzung, ansicht, std::move(meldung)),
      m_listeVorher(sitzung.get(kListe)) {
    m_sitzung.set(kListe, false);
    m_datum = m_sitzung.endDatum();
    m_ansicht.BewertungZumDatum(m_datum);
}

TParameteranalyse::~TParameteranalyse() { m_sitzung.set(kListe, m_listeVorher); }

int TParameteranalyse::schrittTage() const {
    const Wochentagsfilter f = m_sitzung.wochentagsfilter();
    return f.samstag && f.mittwoch ? 3 : 6;
}

std::vector<QDate> TParameteranalyse::Auswertungstage(const std::vector<QDate>& tage, const QDate& ab,
                                                      int schritt) {
    std::vector<QDate> ergebnis;
    if (tage.empty()) return ergebnis;
    // The first draw on or after the day, else the last one.
    const auto ziehungAb = [&](const QDate& tag) {
        const auto it = std::lower_bound(tage.begin(), tage.end(), tag);
        return it == tage.end() ? tage.back() : *it;
    };
    QDate feld = ziehungAb(ab);
    QDate d = ab;
    // No day before the first, not even today: a back-test begun on
    // today's date still evaluates the draw it lands on.
    QDate p;
    while (d != p) {
        p = d;
        feld = ziehungAb(feld.addDays(schritt));
        ergebnis.push_back(feld);
        d = feld;
    }
    return ergebnis;
}

IoResult TParameteranalyse::starten(std::int32_t glueckszahl) {
    m_glueckszahl = glueckszahl;
    Zufallsgenerator(m_sitzung.zufallszustand).setZustand(glueckszahl);
    std::vector<QDate> tage;
    const IoResult gelesen = m_sitzung.archiv().Durchlaufen({}, [&](const TZiehung& z) { tage.push_back(z.tag()); });
    if (!gelesen) return gelesen;
    if (tage.empty()) return IoResult::failure(KeineZiehungsdatenText);
    m_gesamt = static_cast<int>(Auswertungstage(tage, m_datum, schrittTage()).size());
    m_tabelle = {};
    m_dreierVorher.reset();
    m_fertig = false;
    return IoResult::success();
}

IoResult TParameteranalyse::Schritt() {
    if (m_fertig) return IoResult::success();
    // The first day always runs (see Auswertungstage).
    m_vorher = m_datum;
    // Every day starts from the same seed, so each day's tips depend on
    // the options and the history up to that day alone.
    Zufallsgenerator(m_sitzung.zufallszustand).setZustand(m_glueckszahl);
    if (!m_sitzung.get(kNurNach3er) || !m_dreierVorher || *m_dreierVorher > 0) m_generator.TippsBerechnen();

    m_sitzung.setEndDatum(m_sitzung.endDatum().addDays(schrittTage()));
    m_ansicht.BewertungZumDatum(m_sitzung.endDatum());
    if (!m_ansicht.fehler().isEmpty()) {
        m_fertig = true;
        return IoResult::failure(m_ansicht.fehler());
    }
    const TSchein schein{m_sitzung.losnummer(), m_sitzung.spiel77Ja() == 1, m_sitzung.super6Ja() == 1};
    const Trefferzaehler zaehler =
        Komplettcheck(m_sitzung.tippSatz(), m_sitzung.aktuelleZiehung().ziehung, m_sitzung.PruefungAktiv, schein)
            .zaehler;

    ++m_tabelle.auswertungen;
    const bool samstag = Wochentagsfilter::samstagsziehung(m_sitzung.endDatum().dayOfWeek());
    int dreier = 0;
    for (int h = 0; h <= 7; ++h) {
        (samstag ? m_tabelle.samstag : m_tabelle.mittwoch)[h] += zaehler.ohneBonus(h);
        (samstag ? m_tabelle.samstagBonus : m_tabelle.mittwochBonus)[h] += zaehler.mitBonus(h);
        if (h >= 3) dreier += static_cast<int>(zaehler.ohneBonus(h) + zaehler.mitBonus(h));
    }
    m_dreierVorher = dreier;
    m_datum = m_sitzung.endDatum();
    // The evaluation did not move on: the last draw was reached and has
    // been counted once more.
    m_fertig = m_datum == m_vorher;
    return IoResult::success();
}

QStringList TParameteranalyse::Bericht(const TAnalyseTabelle& t, const Meldungsquelle& meldung) {
    const QString pfeil = QStringLiteral("\t=>\t");
    QStringList zeilen{meldung(33)};
    for (int h = 0; h <= 7; ++h) {
        zeilen << QString::number(h) + QStringLiteral("x") + pfeil + QString::number(t.samstag[h]) + pfeil +
                      QString::number(t.mittwoch[h]);
        if (h <= 5) {
            zeilen << QString::number(h) + QStringLiteral("x + Bonus") + pfeil + QString::number(t.samstagBonus[h]) +
                          pfeil + QString::number(t.mittwochBonus[h]);
        }
    }
    zeilen << QString() << QString::number(t.auswertungen) + QLatin1Char(' ') + meldung(1);
    return zeilen;
}
