/*
 * Models the number boxes with check, weight and colour; both kinds of click end in behandeln,
 * which keeps weight and check in step.
 */
#include "analyser/tips/tzahlenwahl.h"

#include "analyser/tips/ttipp.h"

// The check flips first because behandeln counts by the new state: a box at weight 0 goes to
// checked with 1, then unchecked with 1, then checked with 2.
void TZahlenwahl::LinksKlick(int zahl) {
    Feld& f = m_felder.at(zahl - 1);
    f.geprueft = !f.geprueft;
    behandeln(zahl, Klick::Links);
}

void TZahlenwahl::RechtsKlick(int zahl) { behandeln(zahl, Klick::Rechts); }

// Goes through a click, so checking also adds 1 to the weight; set a wanted weight afterwards.
void TZahlenwahl::setGeprueft(int zahl, bool an) {
    if (m_felder.at(zahl - 1).geprueft == an) return;
    LinksKlick(zahl);
}

void TZahlenwahl::setGewicht(int zahl, const QString& gewicht) { m_felder.at(zahl - 1).gewicht = gewicht; }

void TZahlenwahl::setGelb(int zahl, bool gelb) { m_felder.at(zahl - 1).gelb = gelb; }

// Usable weights above 0 stay, so a box checked again counts on from its old weight.
void TZahlenwahl::alleLeeren() {
    for (int n = 1; n <= Zahlen; ++n) setGeprueft(n, false);
    alleNeutral();
}

void TZahlenwahl::alleNeutral() {
    for (Feld& f : m_felder) f.gelb = false;
}

void TZahlenwahl::behandeln(int zahl, Klick klick) {
    Feld& f = m_felder.at(zahl - 1);
    const std::optional<int> alt = gewichtAlsZahl(f.gewicht);
    // Wide enough that a huge weight from a list file cannot overflow; such
    // a text is no number at the next click and becomes 0.
    qint64 neu = alt.value_or(0);
    // An unchecked box keeps its weight; a right click on a checked box at 1 brings it to 0, which
    // unchecks it below.
    if (f.geprueft) neu += klick == Klick::Links ? 1 : -1;
    if (neu < 0) neu = 0;
    if (!alt || neu != *alt) f.gewicht = QString::number(neu);
    if (neu == 0) f.geprueft = false;
    m_zuletzt = zahl;
}

std::vector<int> TZahlenwahl::gepruefte() const {
    std::vector<int> zahlen;
    for (int n = 1; n <= Zahlen; ++n) {
        if (geprueft(n)) zahlen.push_back(n);
    }
    return zahlen;
}

std::optional<int> TZahlenwahl::gewichtAlsZahl(const QString& gewicht) { return TTipp::zahlAusText(gewicht); }

QString TZahlenwahl::statustext(int zahl) const {
    return QStringLiteral("Die Zahl ") + QString::number(zahl) + QStringLiteral(" geht mit der Gewichtung ") +
           gewicht(zahl) + QStringLiteral(" in die Berechnung ein");
}
