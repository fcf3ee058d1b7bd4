/*
 * Works out the draw day, the tip file's name and lines, and the ticket's super digit. The digit
 * choice gets its random numbers and statistics through functions passed in by the caller, and a
 * statistic that gives no value ends the choice without a digit. SuperzahlWaehlen() picks one of
 * three ways, which share the small digit helpers.
 */
#include "analyser/output/tippuebergabe.h"

#include "common/textfile.h"

#include <algorithm>

namespace TippUebergabeSchritte {

// Starts with the following day, so a draw day leads to the next draw and not to itself. Needs a
// valid date, as the loop ends only on one of the two weekdays.
QDate NaechsteZiehung(const QDate& tag) {
    QDate d = tag.addDays(1);
    while (d.dayOfWeek() != Qt::Wednesday && d.dayOfWeek() != Qt::Saturday) d = d.addDays(1);
    return d;
}

QString Tippdateiname(const QDate& ziehung) { return ziehung.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".vlt"); }

QStringList TippdateiZeilen(const TTippSatz& tipps) {
    QStringList zeilen;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        const TTippTexte& felder = tipps.zeile(r).felder;
        if (felder[0].isEmpty()) continue;
        zeilen << QStringList(felder.cbegin(), felder.cend()).join(u',');
    }
    return zeilen;
}

IoResult TippdateiSchreiben(const QString& pfad, const TTippSatz& tipps) {
    return TextFile::writeLines(pfad, TippdateiZeilen(tipps));
}

namespace {

// Ties go to the lower digit.
int laengsterAusstand(const TZiffernwerte& ausstand) {
    // max_element returns the first of equal maxima: with 9 at digits 1 and 4 the result is 1.
    return static_cast<int>(std::max_element(ausstand.cbegin(), ausstand.cend()) - ausstand.cbegin());
}

bool kuerzlichGezogen(int ziffer, const TGrenze& meiden, const TZiffernwerte& ausstand) {
    // The bound itself still counts as recent: with `anzahl` 5, a value of 5 is passed over and 6
    // is free.
    return ausstand[ziffer] <= meiden.anzahl;
}

// The least drawn digit among those drawn more often than `mehrAls` times
// (all digits without a bound); ties go to the lower digit.
std::optional<int> seltenste(const TZiffernwerte& anzahl, std::optional<int> mehrAls) {
    std::optional<int> ziffer;
    for (int z = 0; z < 10; ++z) {
        if (mehrAls && anzahl[z] <= *mehrAls) continue;
        if (!ziffer || anzahl[z] < anzahl[*ziffer]) ziffer = z;
    }
    return ziffer;
}

std::optional<int> zufaellig(const TGrenze& meiden, const TSuperzahlQuellen& q) {
    int d = q.zufall(10);
    if (!meiden.an) return d;
    const auto ausstand = q.ausstand();
    if (!ausstand) return std::nullopt;
    // The loop below ends only at a digit beyond the bound, so without one it would run forever.
    const bool einerFrei = std::any_of(ausstand->cbegin(), ausstand->cend(),
                                       [&](int wert) { return wert > meiden.anzahl; });
    if (!einerFrei) return laengsterAusstand(*ausstand);
    // The generator runs through every state, so every digit comes up.
    while (kuerzlichGezogen(d, meiden, *ausstand)) d = q.zufall(10);
    return d;
}

std::optional<int> seltenGezogen(const TGrenze& meiden, const TSuperzahlQuellen& q) {
    const auto anzahl = q.haeufigkeit();
    if (!anzahl) return std::nullopt;
    // Without a bound one of the ten digits is sure to be found, so the value is there.
    int d = *seltenste(*anzahl, std::nullopt);
    if (!meiden.an) return d;
    const auto ausstand = q.ausstand();
    if (!ausstand) return std::nullopt;
    while (kuerzlichGezogen(d, meiden, *ausstand)) {
        // Each round asks for a strictly higher count than the last, so the loop ends after ten
        // rounds at most. If digit 2 with count 4 is too recent and the next higher count is 6 at
        // digit 7, then 7 is tried next.
        const auto naechste = seltenste(*anzahl, (*anzahl)[d]);
        if (!naechste) return laengsterAusstand(*ausstand);
        d = *naechste;
    }
    return d;
}

}  // namespace

// Every option other than 1 and 2 falls through to the random digit. Option 2 ignores `meiden`,
// since it already takes the longest overdue digit.
std::optional<int> SuperzahlWaehlen(int option, const TGrenze& meiden, const TSuperzahlQuellen& quellen) {
    if (option == 2) {
        const auto ausstand = quellen.ausstand();
        if (!ausstand) return std::nullopt;
        return laengsterAusstand(*ausstand);
    }
    if (option == 1) return seltenGezogen(meiden, quellen);
    return zufaellig(meiden, quellen);
}

// For a digit from 0 to 9 this gives seven places: 4 becomes "0000004".
QString Losnummer(int superzahl) { return QStringLiteral("000000") + QString::number(superzahl); }

}  // namespace TippUebergabeSchritte
