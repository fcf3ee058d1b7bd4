#include "analyser/shell/optionen.h"

#include "analyser/shell/tsitzung.h"

namespace {

TGrenze grenze(const TSitzung& s, int schalter, int upDown) { return {s.schalter(schalter), s.upDown(upDown)}; }

TKeineTreffer keine(const TSitzung& s, int schalter, int richtige, int ziehungen) {
    return {s.schalter(schalter), s.upDown(richtige), s.upDown(ziehungen)};
}

}  // namespace

TVorziehungen TVorziehungen::aus(const TSitzung& s) { return {grenze(s, 4, 4), grenze(s, 5, 5), grenze(s, 23, 11)}; }

TGeneratorOptionen TGeneratorOptionen::aus(const TSitzung& s) {
    TGeneratorOptionen o;
    o.anzahlTipps = s.upDown(8);
    o.maxBerechnungslaeufeTausend = s.upDown(7);
    o.nurBevorzugteZahlen = s.schalter(15);
    o.zahlenlisteZeigen = s.schalter(20);
    o.oftGezogen = {s.schalter(2), s.upDown(12)};
    o.seltenGezogen = {s.schalter(14), s.upDown(14)};
    o.ueberfaellig = {s.schalter(10), s.upDown(13)};
    o.paareBevorzugen = s.schalter(1);
    o.paareSeltenste = s.schalter(11);
    o.dreierBevorzugen = s.schalter(6);
    o.dreierSeltenste = s.schalter(12);
    o.viererBevorzugen = s.schalter(7);
    o.viererSeltenste = s.schalter(13);
    o.nachbarnDerLetztenZiehung = s.schalter(19);
    o.monatszahlenMeiden = s.schalter(29);
    o.datumszahlenAbwerten = s.schalter(30);
    o.vorziehungen = TVorziehungen::aus(s);
    o.paarErzwingen = s.schalter(8);
    return o;
}

TFilterOptionen TFilterOptionen::aus(const TSitzung& s) {
    TFilterOptionen o;
    o.maxUebereinstimmungen = grenze(s, 3, 3);
    o.minUebereinstimmungen = grenze(s, 24, 9);
    o.jederMitJedem = s.schalter(27);
    o.paarErzwingen = s.schalter(8);
    o.keineFolgen = s.schalter(18);
    o.quersummeMin = s.upDown(1);
    o.quersummeMax = s.upDown(2);
    o.vorziehungen = TVorziehungen::aus(s);
    o.mindestGerade = grenze(s, 25, 15);
    o.mindestUngerade = grenze(s, 26, 16);
    o.mindestPrimzahlen = grenze(s, 22, 10);
    o.keineTreffer1 = keine(s, 28, 17, 18);
    o.keineTreffer2 = keine(s, 34, 20, 21);
    o.keineZiehungMit = grenze(s, 9, 6);
    return o;
}

TUebergabeOptionen TUebergabeOptionen::aus(const TSitzung& s) {
    TUebergabeOptionen o;
    o.superzahlOption = s.wert(QStringLiteral("RadioGroup1")).toInt();
    o.superzahlenMeiden = grenze(s, 33, 19);
    o.zusatzspielOption = s.wert(QStringLiteral("RadioGroup2")).toInt();
    o.losnummer = s.losnummer();
    o.spiel77 = s.spiel77Ja() == 1;
    o.super6 = s.super6Ja() == 1;
    return o;
}

TAnalyseOptionen TAnalyseOptionen::aus(const TSitzung& s) { return {s.schalter(31)}; }

TProxyEinstellungen TProxyEinstellungen::aus(const TSitzung& s) {
    return {s.text(QStringLiteral("ProxyHostEdit")), s.text(QStringLiteral("ProxyPortEdit")),
            s.text(QStringLiteral("AktualisierungsServerEdit"))};
}
