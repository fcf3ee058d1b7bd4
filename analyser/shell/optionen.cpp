/*
 * Copies session values into one plain struct per subsystem, so that a command keeps the values as
 * they were when aus() ran. Each aus() reads by typed key, and the helpers grenze and keine join a
 * check box with the up-downs that belong to it. The session is only read, and ranges are not
 * checked again here.
 */
#include "analyser/shell/optionen.h"

#include "analyser/shell/tsitzung.h"

namespace S = Schluessel;

namespace {

// Fills TGrenze by position, box first. The count is read even when the box is off, so whoever
// uses the limit has to test an before anzahl.
TGrenze grenze(const TSitzung& s, const TSchalterSchluessel& an, const TUpDownSchluessel& anzahl) {
    return {s.get(an), s.get(anzahl)};
}

TKeineTreffer keine(const TSitzung& s, const TSchalterSchluessel& an, const TUpDownSchluessel& richtige,
                    const TUpDownSchluessel& ziehungen) {
    return {s.get(an), s.get(richtige), s.get(ziehungen)};
}

}  // namespace

TVorziehungen TVorziehungen::aus(const TSitzung& s) {
    // The three limits have the same type, so a wrong order would compile; it has to follow the
    // struct: last, second-last, third-last draw. The table's defaults give {true, 0}, {true, 1}
    // and {true, 2}, where the 0 does not mean off.
    return {grenze(s, S::LetzteZiehungBegrenzen, S::LetzteZiehungAnzahl),
            grenze(s, S::VorletzteZiehungBegrenzen, S::VorletzteZiehungAnzahl),
            grenze(s, S::VorvorletzteZiehungBegrenzen, S::VorvorletzteZiehungAnzahl)};
}

TGeneratorOptionen TGeneratorOptionen::aus(const TSitzung& s) {
    TGeneratorOptionen o;
    o.anzahlTipps = s.get(S::AnzahlTipps);
    o.maxBerechnungslaeufeTausend = s.get(S::MaxBerechnungslaeufeTausend);
    o.nurBevorzugteZahlen = s.get(S::NurBevorzugteZahlen);
    o.zahlenlisteZeigen = s.get(S::ZahlenlisteZeigen);
    o.oftGezogen = {s.get(S::OftGezogenBevorzugen), s.get(S::OftGezogenProzent)};
    o.seltenGezogen = {s.get(S::SeltenGezogenBevorzugen), s.get(S::SeltenGezogenProzent)};
    o.ueberfaellig = {s.get(S::UeberfaelligBevorzugen), s.get(S::UeberfaelligProzent)};
    o.paareBevorzugen = s.get(S::PaareBevorzugen);
    o.paareSeltenste = s.get(S::PaareSeltenste);
    o.dreierBevorzugen = s.get(S::DreierBevorzugen);
    o.dreierSeltenste = s.get(S::DreierSeltenste);
    o.viererBevorzugen = s.get(S::ViererBevorzugen);
    o.viererSeltenste = s.get(S::ViererSeltenste);
    o.nachbarnDerLetztenZiehung = s.get(S::NachbarnDerLetztenZiehung);
    o.monatszahlenMeiden = s.get(S::MonatszahlenMeiden);
    o.datumszahlenAbwerten = s.get(S::DatumszahlenAbwerten);
    // TFilterOptionen gets the same limits: the generator acts on a count of 0 and the filters on
    // counts above 0, so both need them.
    o.vorziehungen = TVorziehungen::aus(s);
    o.paarErzwingen = s.get(S::PaarErzwingen);
    return o;
}

TFilterOptionen TFilterOptionen::aus(const TSitzung& s) {
    TFilterOptionen o;
    o.maxUebereinstimmungen = grenze(s, S::MaxUebereinstimmungen, S::MaxUebereinstimmungenAnzahl);
    o.minUebereinstimmungen = grenze(s, S::MinUebereinstimmungen, S::MinUebereinstimmungenAnzahl);
    o.jederMitJedem = s.get(S::JederMitJedem);
    o.paarErzwingen = s.get(S::PaarErzwingen);
    o.keineFolgen = s.get(S::KeineFolgen);
    o.quersummeMin = s.get(S::QuersummeMin);
    o.quersummeMax = s.get(S::QuersummeMax);
    o.vorziehungen = TVorziehungen::aus(s);
    o.mindestGerade = grenze(s, S::MindestGerade, S::MindestGeradeAnzahl);
    o.mindestUngerade = grenze(s, S::MindestUngerade, S::MindestUngeradeAnzahl);
    o.mindestPrimzahlen = grenze(s, S::MindestPrimzahlen, S::MindestPrimzahlenAnzahl);
    o.keineTreffer1 = keine(s, S::KeineTreffer1, S::KeineTreffer1Richtige, S::KeineTreffer1Ziehungen);
    o.keineTreffer2 = keine(s, S::KeineTreffer2, S::KeineTreffer2Richtige, S::KeineTreffer2Ziehungen);
    // Here anzahl is a number of hits, 4 to 6, and not a limit on how many numbers a tip may
    // share.
    o.keineZiehungMit = grenze(s, S::KeineZiehungMit, S::KeineZiehungMitRichtigen);
    return o;
}

TUebergabeOptionen TUebergabeOptionen::aus(const TSitzung& s) {
    TUebergabeOptionen o;
    o.superzahlOption = s.get(S::SuperzahlOption);
    o.superzahlenMeiden = grenze(s, S::SuperzahlenMeiden, S::SuperzahlenMeidenZiehungen);
    o.zusatzspielOption = s.get(S::ZusatzspielOption);
    o.losnummer = s.get(S::Losnummer);
    // The stored number has no range: 1 means yes, while 0, 2 or -1 count as no.
    o.spiel77 = s.get(S::Spiel77Ja) == 1;
    o.super6 = s.get(S::Super6Ja) == 1;
    return o;
}

TAnalyseOptionen TAnalyseOptionen::aus(const TSitzung& s) { return {s.get(S::NurNachDreier)}; }

TProxyEinstellungen TProxyEinstellungen::aus(const TSitzung& s) {
    // All three are QString, so swapped values would compile; the order is host, port, update
    // server.
    return {s.get(S::ProxyHost), s.get(S::ProxyPort), s.get(S::AktualisierungsServer)};
}
