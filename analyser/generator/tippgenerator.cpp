#include "analyser/generator/tippgenerator.h"

#include "analyser/generator/tgeneratoransicht.h"
#include "analyser/history/ziehungsnavigation.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/tips/zufallsgenerator.h"
#include "common/cpudispatch.h"

namespace {

std::array<int, 7> zahlenDer(const TSitzung& sitzung) {
    std::array<int, 7> z{};
    const auto& gezogen = sitzung.aktuelleZiehung().ziehung.Zahlen;
    for (int i = 0; i < 7; ++i) z[i] = gezogen[i];
    return z;
}

TZahlenmaske maskeDer(const std::array<int, 7>& zahlen) {
    TZahlenmaske m = 0;
    for (const int z : zahlen) m |= zahlBit(z);
    return m;
}

bool brauchtHistorie(const TFilterOptionen& o) {
    return o.keineTreffer1.an || o.keineTreffer2.an || o.keineZiehungMit.an;
}

}  // namespace

TTippgenerator::TTippgenerator(TSitzung& sitzung, TGeneratorAnsicht& ansicht, Meldungsquelle meldung)
    : m_sitzung(sitzung), m_ansicht(ansicht), m_meldung(std::move(meldung)) {
    // Options are read at the time of each test, and a player may change
    // them while the run lets events through; reading them all for every
    // attempt would cost more than the attempt.
    const auto veraltet = [this] { m_optionenVeraltet = true; };
    m_beobachter.push_back(QObject::connect(&m_sitzung, &TSitzung::wertGeaendert, veraltet));
    m_beobachter.push_back(QObject::connect(&m_sitzung, &TSitzung::endDatumGeaendert, veraltet));
}

TTippgenerator::~TTippgenerator() {
    for (const auto& c : m_beobachter) QObject::disconnect(c);
}

void TTippgenerator::TippsBerechnen() {
    if (m_laeuft) {
        m_stopp = true;
        m_ansicht.beschriftungSetzen(QString());
        return;
    }
    m_laeuft = true;
    m_stopp = false;
    m_lauf = TGeneratorLauf();
    m_historie = TZiehungsmasken();
    m_historieGelesen = false;
    m_filter.reset();
    m_optionenVeraltet = true;

    // A. The start of the run.
    const QString beschriftung = m_ansicht.beschriftung();
    m_ansicht.beschriftungSetzen(m_meldung(16));
    m_sitzung.PruefungAktiv = false;
    m_sitzung.maxBerechnungslaeufe = m_sitzung.get(Schluessel::MaxBerechnungslaeufeTausend) * 1000;
    m_lauf.maxLaeufe = m_sitzung.maxBerechnungslaeufe;
    m_ansicht.sanduhr(true);

    m_ansicht.BewertungZumDatum(m_sitzung.endDatum());
    const TLetzteZiehungen letzte = letzteZiehungen();
    for (int i = 0; i < 3; ++i) m_letzte[i] = maskeDer(letzte[i]);
    m_sitzung.TippsLeeren();

    // B. and C. The number pool, and the player's look at it.
    const TGeneratorOptionen optionen = TGeneratorOptionen::aus(m_sitzung);
    TPoolbau bau(m_sitzung, m_ansicht, m_meldung);
    const IoValue<Zahlenpool> gebaut = bau.PoolAufbauen(optionen, letzte);
    if (!gebaut) m_ansicht.fehlerZeigen(gebaut.error);
    bool weiter = gebaut.ok;
    m_lauf.pool = gebaut.value;
    if (weiter && optionen.zahlenlisteZeigen) {
        m_ansicht.hauptseiteZeigen();
        m_ansicht.sanduhr(false);
        const TListenBearbeitung b = m_ansicht.Bearbeiten(m_lauf.pool);
        if (b.antwort == TListenAntwort::Rechnen) m_lauf.pool = Zahlenpool::ausZahlenwahl(b.wahl);
        weiter = b.antwort != TListenAntwort::Abbrechen;
        m_ansicht.sanduhr(weiter);
    }
    if (!weiter) {
        m_ansicht.sanduhr(false);
        m_lauf.ohneZiehen = true;
        m_ansicht.beschriftungSetzen(beschriftung);
        m_sitzung.PruefungAktiv = true;
        m_laeuft = false;
        return;
    }

    // D. The rows.
    m_ansicht.status(m_meldung(23));
    m_ansicht.hauptseiteZeigen();
    m_tippWort = m_meldung(24);
    // Drawing seven different numbers from fewer would never end.
    m_lauf.poolZuKlein = m_lauf.pool.verschiedene() < 7;
    std::vector<TTipp> fruehere;
    for (int k = 1; k <= TTippSatz::Zeilen; ++k) {
        const TTippZeile& zeile = m_sitzung.tippSatz().zeile(k);
        if (zeile.Gesperrt) {
            // A locked row takes part with whatever numbers it holds.
            fruehere.push_back(TTipp::ausTexten(zeile.felder));
            continue;
        }
        std::optional<TTipp> tipp;
        if (k == 1 || (m_lauf.laeufe < m_lauf.maxLaeufe && k - 1 < m_sitzung.get(Schluessel::AnzahlTipps))) {
            tipp = TippZiehen(k, fruehere);
        }
        if (tipp) m_sitzung.setTippFelder(k, tipp->texte());
        fruehere.push_back(tipp.value_or(TTipp()));
    }
    laufBeenden(beschriftung);
}

TLetzteZiehungen TTippgenerator::letzteZiehungen() {
    // The draw of the evaluation day and the two before it, read from the
    // history while the draw shown stays; at the first draw of the history
    // the earlier ones are that draw again, as a step back there stays put.
    TLetzteZiehungen letzte{};
    letzte[0] = zahlenDer(m_sitzung);
    int position = m_sitzung.aktuelleZiehung().position;
    for (int i = 1; i < 3; ++i) {
        letzte[i] = letzte[i - 1];
        const auto fund = ZiehungsNavigation::Schritt(m_sitzung.archiv(), position, -1);
        if (!fund) {
            m_ansicht.fehlerZeigen(fund.error);
            break;
        }
        if (!fund.value) break;
        position = fund.value->position;
        for (int k = 0; k < 7; ++k) letzte[i][k] = fund.value->ziehung.Zahlen[k];
    }
    return letzte;
}

bool TTippgenerator::filterBereit() {
    if (!m_optionenVeraltet) return true;
    m_optionenVeraltet = false;
    TFilterOptionen o = TFilterOptionen::aus(m_sitzung);
    if (m_lauf.paarAufgegeben) o.paarErzwingen = false;
    // Read once per run, and only when a history filter is on.
    if (brauchtHistorie(o) && !m_historieGelesen) {
        IoValue<TZiehungsmasken> gelesen = TZiehungsmasken::lesen(m_sitzung.archiv());
        if (!gelesen) {
            m_ansicht.fehlerZeigen(gelesen.error);
            return false;
        }
        m_historie = std::move(gelesen.value);
        m_historieGelesen = true;
        m_filter.reset();
    }
    if (!m_filter) {
        m_filter.emplace(m_historie);
        m_filter->setLetzteZiehungen(m_letzte);
    }
    m_filter->einstellen(o, {m_sitzung.endDatum(), m_sitzung.startDatum(), m_sitzung.wochentagsfilter()});
    return true;
}

ZAHLORAK_CPU_CLONES std::optional<TTipp> TTippgenerator::TippZiehen(int zeile, const std::vector<TTipp>& fruehereTipps) {
    Zufallsgenerator zufall(m_sitzung.zufallszustand);
    const Zahlenpool& pool = m_lauf.pool;
    while (!m_lauf.erschoepft() && !m_stopp) {
        m_ansicht.ereignisseVerarbeiten();
        // A stop click ends the tip at once, empty.
        if (m_stopp) break;
        ++m_lauf.laeufe;
        if (m_lauf.laeufe == m_lauf.maxLaeufe / 2) {
            m_lauf.paarAufgegeben = true;
            m_optionenVeraltet = true;
            m_ansicht.paarErzwingenZeigen(false);
        }
        std::array<int, 7> zahlen{};
        TZahlenmaske gezogen = 0;
        for (int n = 0; n < 7;) {
            const int z = pool.eintrag(zufall.Random(pool.anzahl()));
            if (gezogen & zahlBit(z)) continue;
            gezogen |= zahlBit(z);
            zahlen[n++] = z;
        }
        const TKandidat kandidat = TKandidat::aus(zahlen);
        m_ansicht.kandidatZeigen(zeile, m_tippWort, kandidat);
        if (!filterBereit()) {
            // The history could not be read: the run ends here.
            m_stopp = true;
            break;
        }
        if (m_filter->TippAnnehmen(kandidat, fruehereTipps)) {
            TTipp tipp;
            for (int i = 0; i < 7; ++i) tipp.zahlen[i] = kandidat.zahlen[i];
            return tipp;
        }
    }
    return std::nullopt;
}

void TTippgenerator::laufBeenden(const QString& beschriftung) {
    m_sitzung.PruefungAktiv = true;
    m_ansicht.sanduhr(false);
    m_ansicht.status(m_meldung(m_lauf.erschoepft() ? 25 : 26));
    if (m_lauf.paarAufgegeben) m_ansicht.paarErzwingenZeigen(m_sitzung.get(Schluessel::PaarErzwingen));
    m_ansicht.beschriftungSetzen(beschriftung);
    m_lauf.gestoppt = m_stopp;
    m_laeuft = false;
    m_ansicht.BewertungZumDatum(m_sitzung.endDatum());
    m_ansicht.Komplettcheck();
}
