/*
 * Keeps a script line together with one mark per character that says whether a placeholder value
 * put it there, and answers from those marks what counts as the script's own text. After
 * construction ersetze is the one place where text and marks change, both by the same span, so
 * they stay equally long. The searches and the file name test rest on that shared index.
 */
#include "automaton/script/tplatzhalterzeile.h"

#include <algorithm>

namespace {

bool istTrenner(QChar zeichen) { return zeichen == QLatin1Char('/') || zeichen == QLatin1Char('\\'); }

}  // namespace

TPlatzhalterZeile::TPlatzhalterZeile(const QString& zeile) : m_text(zeile), m_eingesetzt(zeile.size(), false) {}

// A range outside the text gives false, an empty one inside it true.
bool TPlatzhalterZeile::ausSkript(qsizetype anfang, qsizetype laenge) const {
    if (anfang < 0 || laenge < 0 || anfang + laenge > m_text.size()) return false;
    return std::none_of(m_eingesetzt.cbegin() + anfang, m_eingesetzt.cbegin() + anfang + laenge,
                        [](bool eingesetzt) { return eingesetzt; });
}

qsizetype TPlatzhalterZeile::findeImSkript(QStringView wort, qsizetype ab, Qt::CaseSensitivity gross) const {
    // Going on at p + 1 after a rejected hit also finds one that overlaps it.
    for (qsizetype p = m_text.indexOf(wort, ab, gross); p >= 0; p = m_text.indexOf(wort, p + 1, gross)) {
        if (ausSkript(p, wort.size())) return p;
    }
    return -1;
}

bool TPlatzhalterZeile::ersetzeErstes(const QString& platzhalter, const QString& wert) {
    const qsizetype p = findeImSkript(platzhalter);
    if (p < 0) return false;
    ersetze(p, platzhalter.size(), wert);
    return true;
}

void TPlatzhalterZeile::ersetze(qsizetype anfang, qsizetype laenge, const QString& wert) {
    m_text.replace(anfang, laenge, wert);
    m_eingesetzt.remove(anfang, laenge);
    m_eingesetzt.insert(anfang, wert.size(), true);
}

bool TPlatzhalterZeile::dateinameAusSkript(qsizetype anfang, qsizetype laenge) const {
    anfang = qBound<qsizetype>(0, anfang, m_text.size());
    const qsizetype ende = laenge < 0 ? m_text.size() : qMin(m_text.size(), anfang + laenge);
    qsizetype teilAnfang = anfang;
    bool teilEingesetzt = false;
    for (qsizetype i = anfang; i <= ende; ++i) {
        const bool amEnde = i == ende;
        if (amEnde || istTrenner(m_text.at(i))) {
            // In "log/[TEXT1].txt" the value "a/b" brings in a separator and fails here; the value
            // "a" passes.
            if (!amEnde && m_eingesetzt.at(i)) return false;
            // A ".." that the script wrote itself is the script's choice.
            if (teilEingesetzt && QStringView(m_text).sliced(teilAnfang, i - teilAnfang) == u"..") return false;
            teilAnfang = i + 1;
            teilEingesetzt = false;
        } else if (m_eingesetzt.at(i)) {
            // One inserted character marks the whole component, so a "." of the script followed by
            // a "." from a value is refused as well.
            teilEingesetzt = true;
        }
    }
    return true;
}

QString TPlatzhalterZeile::ordnerFehler(const QString& datei) {
    return QStringLiteral("Ordner aus einem Platzhalter im Dateinamen: ") + datei;
}
