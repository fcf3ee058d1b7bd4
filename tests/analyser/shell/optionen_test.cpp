// Which key feeds which field of the option structs: each row names a field
// and its key. Changing the key changes that field to the new value and no
// field of another key.
#include "analyser/shell/einstellungstabelle.h"
#include "analyser/shell/optionen.h"
#include "analyser/shell/tsitzung.h"

#include <gtest/gtest.h>

namespace {

namespace S = Schluessel;

// One row of the table: the label shown when a check fails, the name of the key, and a reader that
// builds the option struct afresh from the session and picks one field. The reader captures
// nothing, so it fits in a plain function pointer.
struct Abbildung {
    const char* feld;
    QString schluessel;
    QVariant (*lesen)(const TSitzung&);
};

// A macro because the member path is needed twice, as text and as code. FELD(TGeneratorOptionen,
// oftGezogen.an, S::OftGezogenBevorzugen) yields the label "TGeneratorOptionen::oftGezogen.an" and
// a reader returning TGeneratorOptionen::aus(s).oftGezogen.an.
#define FELD(Optionen, pfad, key)                                                                       \
    Abbildung {                                                                                         \
        #Optionen "::" #pfad, (key).name(), [](const TSitzung& s) { return QVariant::fromValue(Optionen::aus(s).pfad); } \
    }

// A key may stand in several rows: LetzteZiehungBegrenzen feeds a field of TGeneratorOptionen and
// one of TFilterOptionen. The position of a row matters, since the snapshots of alleFelder() are
// matched to the rows by index.
const std::vector<Abbildung>& abbildungen() {
    static const std::vector<Abbildung> tabelle = {
        FELD(TGeneratorOptionen, anzahlTipps, S::AnzahlTipps),
        FELD(TGeneratorOptionen, maxBerechnungslaeufeTausend, S::MaxBerechnungslaeufeTausend),
        FELD(TGeneratorOptionen, nurBevorzugteZahlen, S::NurBevorzugteZahlen),
        FELD(TGeneratorOptionen, zahlenlisteZeigen, S::ZahlenlisteZeigen),
        FELD(TGeneratorOptionen, oftGezogen.an, S::OftGezogenBevorzugen),
        FELD(TGeneratorOptionen, oftGezogen.prozent, S::OftGezogenProzent),
        FELD(TGeneratorOptionen, seltenGezogen.an, S::SeltenGezogenBevorzugen),
        FELD(TGeneratorOptionen, seltenGezogen.prozent, S::SeltenGezogenProzent),
        FELD(TGeneratorOptionen, ueberfaellig.an, S::UeberfaelligBevorzugen),
        FELD(TGeneratorOptionen, ueberfaellig.prozent, S::UeberfaelligProzent),
        FELD(TGeneratorOptionen, paareBevorzugen, S::PaareBevorzugen),
        FELD(TGeneratorOptionen, paareSeltenste, S::PaareSeltenste),
        FELD(TGeneratorOptionen, dreierBevorzugen, S::DreierBevorzugen),
        FELD(TGeneratorOptionen, dreierSeltenste, S::DreierSeltenste),
        FELD(TGeneratorOptionen, viererBevorzugen, S::ViererBevorzugen),
        FELD(TGeneratorOptionen, viererSeltenste, S::ViererSeltenste),
        FELD(TGeneratorOptionen, nachbarnDerLetztenZiehung, S::NachbarnDerLetztenZiehung),
        FELD(TGeneratorOptionen, monatszahlenMeiden, S::MonatszahlenMeiden),
        FELD(TGeneratorOptionen, datumszahlenAbwerten, S::DatumszahlenAbwerten),
        FELD(TGeneratorOptionen, vorziehungen.letzte.an, S::LetzteZiehungBegrenzen),
        FELD(TGeneratorOptionen, vorziehungen.letzte.anzahl, S::LetzteZiehungAnzahl),
        FELD(TGeneratorOptionen, vorziehungen.vorletzte.an, S::VorletzteZiehungBegrenzen),
        FELD(TGeneratorOptionen, vorziehungen.vorletzte.anzahl, S::VorletzteZiehungAnzahl),
        FELD(TGeneratorOptionen, vorziehungen.vorvorletzte.an, S::VorvorletzteZiehungBegrenzen),
        FELD(TGeneratorOptionen, vorziehungen.vorvorletzte.anzahl, S::VorvorletzteZiehungAnzahl),
        FELD(TGeneratorOptionen, paarErzwingen, S::PaarErzwingen),

        FELD(TFilterOptionen, maxUebereinstimmungen.an, S::MaxUebereinstimmungen),
        FELD(TFilterOptionen, maxUebereinstimmungen.anzahl, S::MaxUebereinstimmungenAnzahl),
        FELD(TFilterOptionen, minUebereinstimmungen.an, S::MinUebereinstimmungen),
        FELD(TFilterOptionen, minUebereinstimmungen.anzahl, S::MinUebereinstimmungenAnzahl),
        FELD(TFilterOptionen, jederMitJedem, S::JederMitJedem),
        FELD(TFilterOptionen, paarErzwingen, S::PaarErzwingen),
        FELD(TFilterOptionen, keineFolgen, S::KeineFolgen),
        FELD(TFilterOptionen, quersummeMin, S::QuersummeMin),
        FELD(TFilterOptionen, quersummeMax, S::QuersummeMax),
        FELD(TFilterOptionen, vorziehungen.letzte.an, S::LetzteZiehungBegrenzen),
        FELD(TFilterOptionen, vorziehungen.letzte.anzahl, S::LetzteZiehungAnzahl),
        FELD(TFilterOptionen, vorziehungen.vorletzte.an, S::VorletzteZiehungBegrenzen),
        FELD(TFilterOptionen, vorziehungen.vorletzte.anzahl, S::VorletzteZiehungAnzahl),
        FELD(TFilterOptionen, vorziehungen.vorvorletzte.an, S::VorvorletzteZiehungBegrenzen),
        FELD(TFilterOptionen, vorziehungen.vorvorletzte.anzahl, S::VorvorletzteZiehungAnzahl),
        FELD(TFilterOptionen, mindestGerade.an, S::MindestGerade),
        FELD(TFilterOptionen, mindestGerade.anzahl, S::MindestGeradeAnzahl),
        FELD(TFilterOptionen, mindestUngerade.an, S::MindestUngerade),
        FELD(TFilterOptionen, mindestUngerade.anzahl, S::MindestUngeradeAnzahl),
        FELD(TFilterOptionen, mindestPrimzahlen.an, S::MindestPrimzahlen),
        FELD(TFilterOptionen, mindestPrimzahlen.anzahl, S::MindestPrimzahlenAnzahl),
        FELD(TFilterOptionen, keineTreffer1.an, S::KeineTreffer1),
        FELD(TFilterOptionen, keineTreffer1.richtige, S::KeineTreffer1Richtige),
        FELD(TFilterOptionen, keineTreffer1.ziehungen, S::KeineTreffer1Ziehungen),
        FELD(TFilterOptionen, keineTreffer2.an, S::KeineTreffer2),
        FELD(TFilterOptionen, keineTreffer2.richtige, S::KeineTreffer2Richtige),
        FELD(TFilterOptionen, keineTreffer2.ziehungen, S::KeineTreffer2Ziehungen),
        FELD(TFilterOptionen, keineZiehungMit.an, S::KeineZiehungMit),
        FELD(TFilterOptionen, keineZiehungMit.anzahl, S::KeineZiehungMitRichtigen),

        FELD(TUebergabeOptionen, superzahlOption, S::SuperzahlOption),
        FELD(TUebergabeOptionen, superzahlenMeiden.an, S::SuperzahlenMeiden),
        FELD(TUebergabeOptionen, superzahlenMeiden.anzahl, S::SuperzahlenMeidenZiehungen),
        FELD(TUebergabeOptionen, zusatzspielOption, S::ZusatzspielOption),
        FELD(TUebergabeOptionen, losnummer, S::Losnummer),
        FELD(TUebergabeOptionen, spiel77, S::Spiel77Ja),
        FELD(TUebergabeOptionen, super6, S::Super6Ja),

        FELD(TAnalyseOptionen, nurNachDreier, S::NurNachDreier),

        FELD(TProxyEinstellungen, host, S::ProxyHost),
        FELD(TProxyEinstellungen, port, S::ProxyPort),
        FELD(TProxyEinstellungen, aktualisierungsServer, S::AktualisierungsServer),
    };
    return tabelle;
}

#undef FELD

// Another value than the current one, as the key's control could hold it.
QVariant anderer(const TEinstellung& e, const QVariant& jetzt) {
    // The result has to differ from the current value, or the test could not tell a field that
    // follows its key from one that ignores it.
    switch (e.typ) {
        case TWertTyp::Schalter: return !jetzt.toBool();
        case TWertTyp::Zahl:
            // Numbers whose key name ends in "Ja" stand for yes or no: 1 becomes 0, and any other
            // value becomes 1.
            if (e.name.endsWith(QLatin1String("Ja"))) return jetzt.toInt() == 1 ? 0 : 1;
            // Jumps to an end of the range, so the value stays permitted. With a range of 0 to
            // 100, 40 becomes 100 and 100 becomes 0. The two ends must differ for this to change
            // anything.
            return jetzt.toInt() == e.maximum ? e.minimum : e.maximum;
        // Steps to the next choice and wraps round: with a maximum of 2, 0 becomes 1, 1 becomes 2
        // and 2 becomes 0. Choices are taken to start at 0.
        case TWertTyp::Auswahl: return (jetzt.toInt() + 1) % (e.maximum + 1);
        // Appending changes an empty text as well, which becomes "7".
        case TWertTyp::Text: return jetzt.toString() + QStringLiteral("7");
        case TWertTyp::Datum: return jetzt.toDate().addDays(1);
    }
    // Reached only for a type without a case above; the result is then an invalid QVariant.
    return {};
}

// A snapshot of all fields in table order: entry i belongs to abbildungen()[i].
QVariantList alleFelder(const TSitzung& s) {
    QVariantList werte;
    for (const Abbildung& a : abbildungen()) werte << a.lesen(s);
    return werte;
}

}  // namespace

TEST(Optionen, EachFieldFollowsItsOwnKeyAndNoOther) {
    QStringList geprueft;
    for (const Abbildung& a : abbildungen()) {
        // A key with several rows is tested once, because the inner loop below already looks at
        // every field it feeds.
        if (geprueft.contains(a.schluessel)) continue;
        geprueft << a.schluessel;
        SCOPED_TRACE(a.schluessel.toStdString());
        // A row whose key is not in the settings table ends the test here, before the entry is
        // dereferenced.
        const TEinstellung* e = Einstellungstabelle::finden(a.schluessel);
        ASSERT_NE(e, nullptr);
        // Each key gets a new session object, so the change made for one key is not carried along
        // in the object used for the next.
        TSitzung sitzung;
        const QVariantList vorher = alleFelder(sitzung);
        const QVariant neu = anderer(*e, sitzung.wert(a.schluessel));
        sitzung.setWert(a.schluessel, neu);
        // Makes sure the session holds exactly the value that was set. Had it been limited or
        // converted, the comparisons below would measure the fields against the wrong value.
        ASSERT_EQ(sitzung.wert(a.schluessel), neu);
        const QVariantList nachher = alleFelder(sitzung);
        for (size_t i = 0; i < abbildungen().size(); ++i) {
            const Abbildung& b = abbildungen()[i];
            // Three cases: a field of another key must be unchanged, a bool field fed by a key
            // that is no switch must be true exactly when the number is 1, and any other field
            // must show the new value.
            if (b.schluessel != a.schluessel) {
                EXPECT_EQ(nachher[i], vorher[i]) << b.feld;
            } else if (b.lesen(sitzung).typeId() == QMetaType::Bool && e->typ != TWertTyp::Schalter) {
                EXPECT_EQ(nachher[i].toBool(), neu.toInt() == 1) << b.feld;
            } else {
                // Compared as text, since the type of the field may differ from the type the key
                // holds.
                EXPECT_EQ(nachher[i].toString(), neu.toString()) << b.feld;
            }
        }
    }
}

// Every value the commands read through an option struct has a row above.
TEST(Optionen, EveryOptionOfTheGeneratorPagesHasItsRow) {
    QStringList mitFeld;
    for (const Abbildung& a : abbildungen()) mitFeld << a.schluessel;
    // Collects the keys that have no row, switches first and then the up-down values. The
    // comparison at the end depends on that order and on the whole list, so it fails when a new
    // key lacks a row and also when one of the expected four gains one. Keys outside the two lists
    // are not looked at here.
    QStringList ohne;
    for (const TSchalterSchluessel* k : S::AlleSchalter) {
        if (!mitFeld.contains(k->name())) ohne << k->name();
    }
    for (const TUpDownSchluessel* k : S::AlleUpDowns) {
        if (!mitFeld.contains(k->name())) ohne << k->name();
    }
    // The weekday boxes make the evaluation period, the others feed no option.
    EXPECT_EQ(ohne, (QStringList{"Chekcbox16", "Chekcbox17", "Chekcbox32", "Chekcbox35"}));
}
