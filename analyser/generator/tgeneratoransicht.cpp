/*
 * Default behaviour of a generator run without a window: texts become status lines or dialogs, and
 * checks work on the session alone. BewertungZumDatum leads into Komplettcheck, which reads the
 * tips, evaluates them against the current draw and writes the result back into the session.
 */
#include "analyser/generator/tgeneratoransicht.h"

#include "analyser/evaluation/bewertunguebernehmen.h"
#include "analyser/evaluation/komplettcheck.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/tips/zahlenpool.h"
#include "common/dialogservice.h"

void TGeneratorAnsicht::kandidatZeigen(int zeile, const QString& tipp, const TKandidat& kandidat) {
    status(kandidatenText(zeile, tipp, kandidat));
}

void TGeneratorAnsicht::BewertungZumDatum(const QDate& tag) {
    const auto melden = [this](const QString& text) { fehlerZeigen(text); };
    // Calls the virtual member, so a derived view's own Komplettcheck runs here. It is skipped
    // when the takeover reports failure.
    if (BewertungUebernehmen(m_sitzung, tag, {melden, melden})) Komplettcheck();
}

int TGeneratorAnsicht::Komplettcheck() {
    const TSchein schein{m_sitzung.losnummer(), m_sitzung.spiel77Ja() == 1, m_sitzung.super6Ja() == 1};
    // The leading `::` is needed: inside the class the member of the same name hides the free
    // function.
    const TKomplettergebnis e = ::Komplettcheck(m_sitzung.tippSatz(), m_sitzung.aktuelleZiehung().ziehung,
                                                m_sitzung.PruefungAktiv, schein);
    if (!e.ausgefuehrt) return 0;
    // The results go into a copy first; the session then receives it row by row through its
    // setter, counted from 1.
    TTippSatz satz = m_sitzung.tippSatz();
    uebernehmen(satz, e);
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) m_sitzung.setTippZeile(r, satz.zeile(r));
    return e.hoechste;
}

TListenBearbeitung TGeneratorAnsicht::Bearbeiten(const Zahlenpool&) {
    TListenBearbeitung b;
    // OK is neither Rechnen nor Abbrechen, so TippsBerechnen goes on with the pool it built.
    b.antwort = TListenAntwort::OK;
    return b;
}

void TGeneratorAnsicht::fehlerZeigen(const QString& text) { DialogService::current().showMessage(text); }

QString kandidatenText(int zeile, const QString& tipp, const TKandidat& kandidat) {
    QString t = QString::number(zeile) + QLatin1Char('.') + tipp + QStringLiteral(":  ");
    for (int i = 0; i < 7; ++i) {
        if (i == 1) t += QLatin1Char(' ');
        if (i >= 2) t += QStringLiteral("  ");
        t += QString::number(kandidat.zahlen[i]);
    }
    return t + QStringLiteral("  QS: ") + QString::number(kandidat.quersumme);
}
