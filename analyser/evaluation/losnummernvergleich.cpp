/*
 * Compares the ticket number with a draw's two extra numbers as digit strings, place by place, and
 * picks the one line to show. The plain ticket line is the default, and a win replaces it.
 */
#include "analyser/evaluation/losnummernvergleich.h"

namespace {

template <size_t N>
QString ziffern(const std::array<std::uint8_t, N>& stellen) {
    bool irgendeine = false;
    QString text;
    for (const auto d : stellen) {
        irgendeine = irgendeine || d != 0;
        // One character per place, leading zeros included, keeps the places aligned: 0, 0, 1, 2,
        // 3, 4, 5 gives "0012345".
        text += QString::number(d % 10);
    }
    return irgendeine ? text : QString();
}

// Keeps the digits of `nummer` that equal the ticket number's digit at the
// same place (shifted by `versatz`), the others become "-".
QString abgleichen(const QString& nummer, const QString& losnummer, int versatz) {
    QString kopie = nummer;
    for (qsizetype i = 0; i < kopie.size(); ++i) {
        const qsizetype j = i + versatz;
        // With ticket "1234567", number "934567" and shift 1, the 9 meets the 2 and the result is
        // "-34567". Places beyond the end of the ticket number count as different.
        if (j >= losnummer.size() || losnummer.at(j) != kopie.at(i)) kopie[i] = u'-';
    }
    return kopie;
}

// The length test also covers a draw without a Super 6 number, whose copy is empty.
bool letzteUeberlebt(const QString& kopie, qsizetype stellen) {
    return kopie.size() >= stellen && kopie.at(stellen - 1) != u'-';
}

}  // namespace

QString spiel77Text(const TZiehung& ziehung) { return ziffern(ziehung.Spiel77); }

QString super6Text(const TZiehung& ziehung) { return ziffern(ziehung.Super6); }

std::optional<TLosnummernAnzeige> Losnummernvergleich(const TSchein& schein, const TZiehung& ziehung) {
    const QString spiel77 = spiel77Text(ziehung);
    if (schein.Losnummer.isEmpty() || spiel77.isEmpty()) return std::nullopt;

    TLosnummernAnzeige anzeige{schein.scheinNrText + QStringLiteral(": ") + schein.Losnummer, false};
    if (schein.spiel77Ja) {
        const QString kopie = abgleichen(spiel77, schein.Losnummer, 0);
        if (letzteUeberlebt(kopie, 7)) anzeige = {QStringLiteral("Spiel77: ") + kopie, true};
    }
    if (schein.super6Ja) {
        // Super 6 is the ticket number without its first digit.
        const QString kopie = abgleichen(super6Text(ziehung), schein.Losnummer, 1);
        if (letzteUeberlebt(kopie, 6)) anzeige = {QStringLiteral("Super6: ") + kopie, true};
    }
    return anzeige;
}
