/*
 * Runs the commands for pages that change without a new load: waits that are checked once per
 * call, and actions on elements found by selector or label. The two wait commands pass a condition
 * to warte, which keeps the start time between calls; selektor and beschriftung pass a finder to
 * handeln. A finished command removes its line, while a pending wait leaves it so that it comes
 * round again. A wait that runs out clears the whole queue.
 */
#include "automaton/script/twebbefehle.h"

#include "automaton/script/skriptschlange.h"
#include "automaton/script/tdokument.h"
#include "automaton/script/telementadressierung.h"
#include "automaton/script/tickfehler.h"
#include "automaton/script/tscriptzustand.h"
#include "automaton/script/zahltext.h"
#include "common/clock.h"

namespace {

// The text after the first ':' split at its first ','.
std::pair<QString, QString> zweiTeile(const QString& zeile) {
    // Only the first comma splits, so the second part may contain more: "BESCHRIFTUNG:Ort,Halle,
    // Saale" gives "Ort" and "Halle, Saale".
    const QString rest = zeile.mid(zeile.indexOf(QLatin1Char(':')) + 1);
    const qsizetype komma = rest.indexOf(QLatin1Char(','));
    if (komma < 0) throw TickFehler(QStringLiteral("\",\" fehlt: ") + zeile);
    return {rest.left(komma), rest.mid(komma + 1)};
}

}  // namespace

TWebBefehle::TWebBefehle(TScriptZustand& zustand, const TBrowserAnsicht& ansicht, TElementAdressierung& adressierung,
                         Clock& clock, std::function<void()> entferneKopf, std::function<int()> laufNummer)
    : m_zustand(zustand),
      m_ansicht(ansicht),
      m_adressierung(adressierung),
      m_clock(clock),
      m_entferneKopf(std::move(entferneKopf)),
      m_laufNummer(std::move(laufNummer)) {}

QString TWebBefehle::zeitAbgelaufen(const QString& was) {
    return QStringLiteral("Zeit abgelaufen, nicht erschienen: ") + was;
}

void TWebBefehle::neueSitzung() {
    aktiveSeite(m_zustand.Fernsteuerung, m_ansicht.seite, m_ansicht.fernmodus).clearSession();
    m_entferneKopf();
}

void TWebBefehle::warte(const QString& zeile, const std::function<bool(const QString&)>& erfuellt) {
    const auto [sekundenText, ziel] = zweiTeile(zeile);
    const int sekunden = ZahlText::requireInt(sekundenText);
    const QDateTime jetzt = m_clock.now();
    // Another line, another run or an invalid start time begins a new wait. Each finished wait
    // makes m_seit invalid, so the same line met again, as in a loop, gets its full time.
    if (zeile != m_wartezeile || m_laufNummer() != m_wartelauf || !m_seit.isValid()) {
        m_wartezeile = zeile;
        m_wartelauf = m_laufNummer();
        m_seit = jetzt;
    }
    // The condition is tested before the time, so a wait of 0 seconds still looks once and a late
    // hit still counts.
    if (erfuellt(ziel)) {
        m_seit = QDateTime();
        m_entferneKopf();
        return;
    }
    // The product is formed in 64 bits, since 3000000 seconds would be 3000000000 ms, beyond a
    // 32-bit int.
    if (m_seit.msecsTo(jetzt) < qint64{sekunden} * 1000) return;  // looked at again next tick
    m_seit = QDateTime();
    m_ansicht.status.setStatusPanel(zeitAbgelaufen(ziel));
    // As after "ERROR:", without a box that would wait for somebody.
    m_ansicht.editor.skriptschlange().clear();
}

void TWebBefehle::warteAufText(const QString& zeile) {
    warte(zeile, [this](const QString& text) {
        auto dokument = aktiveSeite(m_zustand.Fernsteuerung, m_ansicht.seite, m_ansicht.fernmodus).document();
        // A missing document counts as "not yet", so the wait goes on.
        return dokument && dokument->bodyHtml().contains(text);
    });
}

void TWebBefehle::warteAufElement(const QString& zeile) {
    warte(zeile, [this](const QString& css) {
        try {
            // A misspelt selector finds nothing and runs out like a missing element.
            return !m_adressierung.dokumentWaehlen()->selectorIndices(css).value_or(QList<int>()).isEmpty();
        } catch (const TickFehler&) {
            return false;  // the page or its frame is not there yet
        }
    });
}

void TWebBefehle::handeln(const QString& zeile,
                          const std::function<QList<int>(TDokument&, const QString&)>& finden) {
    const auto [was, wert] = zweiTeile(zeile);
    std::unique_ptr<TDokument> dokument = m_adressierung.dokumentWaehlen();
    const QList<int> treffer = finden(*dokument, was);
    // No hit at all already counts as a failure.
    bool getan = !treffer.isEmpty();
    for (const int index : treffer) {
        const std::optional<TElementInfo> element = dokument->element(index);
        // `getan` stands last so that the action is still tried on the remaining elements after
        // one has failed, while a single failure keeps the result false.
        getan = element && m_adressierung.aktion(*dokument, *element, wert, false) && getan;
    }
    if (!getan) m_ansicht.status.setStatusPanel(QStringLiteral("Fehler Script: ") + was + QStringLiteral(" => ") + wert);
    // The line goes even after a failed action. An exception from dokumentWaehlen skips this, and
    // the line stays.
    m_entferneKopf();
}

void TWebBefehle::selektor(const QString& zeile) {
    handeln(zeile, [](TDokument& dokument, const QString& css) {
        return dokument.selectorIndices(css).value_or(QList<int>());
    });
}

void TWebBefehle::beschriftung(const QString& zeile) {
    handeln(zeile, [](TDokument& dokument, const QString& text) { return dokument.labelIndices(text); });
}
