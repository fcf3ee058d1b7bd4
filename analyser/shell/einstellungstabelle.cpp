/*
 * Builds the table of settings on first use and answers lookups in it. baueTabelle makes the rows
 * through wert, auswahl and nurBeiBedarf, in the order in which the store is read; alle() keeps
 * the finished list and finden() indexes it by name. The list is not changed afterwards, so
 * pointers to its rows stay valid until the program ends. normalisiert works on a single row and
 * brings a raw value into the form that row allows.
 */
#include "analyser/shell/einstellungstabelle.h"

#include "analyser/shell/einstellungsschluessel.h"

#include "analyser/tips/ttippsatz.h"

#include <QHash>

#include <algorithm>

namespace {

using G = TLesegruppe;

// Sets only what every row needs. The range, the tip position, the sub-key and mitSitzung keep the
// defaults of TEinstellung unless the caller changes them afterwards.
TEinstellung wert(const QString& name, TWertTyp typ, const QVariant& standard, TLesegruppe gruppe,
                  const QString& bedeutung) {
    TEinstellung e;
    e.name = name;
    e.typ = typ;
    e.standard = standard;
    e.gruppe = gruppe;
    e.bedeutung = bedeutung;
    return e;
}

// T is not compared with typ or the default, so the caller has to pass a matching set, such as an
// int key with Zahl and an int default.
template <typename T>
TEinstellung wert(const TWertSchluessel<T>& k, TWertTyp typ, const QVariant& standard, TLesegruppe gruppe,
                  const char* bedeutung) {
    return wert(k.name(), typ, standard, gruppe, QString::fromUtf8(bedeutung));
}

// begrenzt stays false because an index outside the items becomes -1, not the nearest item. With 3
// items the range is 0 to 2, and a stored 3 normalises to -1.
TEinstellung auswahl(const TWertSchluessel<int>& k, int items, int standard, const char* bedeutung) {
    TEinstellung e = wert(k, TWertTyp::Auswahl, standard, G::Keine, bedeutung);
    e.minimum = 0;
    e.maximum = items - 1;
    return e;
}

// A value the analyser reads when it needs it and never writes at close.
TEinstellung nurBeiBedarf(const TWertSchluessel<QString>& k, const char* unterschluessel, const char* standard,
                          const char* bedeutung) {
    TEinstellung e = wert(k, TWertTyp::Text, QString::fromUtf8(standard), G::Keine, bedeutung);
    e.unterschluessel = QString::fromLatin1(unterschluessel);
    e.mitSitzung = false;
    return e;
}

// The order of the rows matters: a value of the wrong type ends its reading group, so moving a row
// within a group changes which values fall back to their defaults.
QList<TEinstellung> baueTabelle() {
    namespace S = Schluessel;
    QList<TEinstellung> t;
    const auto text = [](const char* s) { return QString::fromUtf8(s); };

    for (const TSchalterSchluessel* k : S::AlleSchalter) {
        t << wert(k->name(), TWertTyp::Schalter, k->standard, G::FensterUndSchalter, text(k->bedeutung));
    }
    t << wert(S::Spiel77Ja, TWertTyp::Zahl, 0, G::FensterUndSchalter,
              "the ticket takes part in \"Spiel 77\" (1 = yes); no control");
    t << wert(S::Super6Ja, TWertTyp::Zahl, 0, G::FensterUndSchalter,
              "the ticket takes part in \"Super 6\" (1 = yes); no control");
    // 0: the window keeps its design size.
    t << wert(S::Hoehe, TWertTyp::Zahl, 0, G::FensterUndSchalter, "outer height of the main window in pixels");
    t << wert(S::Breite, TWertTyp::Zahl, 0, G::FensterUndSchalter, "outer width of the main window in pixels");

    t << auswahl(S::SuperzahlOption, 3, 0, "radio group \"Superzahl Option\"");
    t << auswahl(S::ZusatzspielOption, 5, 3, "radio group \"Super6 und Spiel77 Option\"");

    // Any number is kept: one without a language leaves the texts as they are.
    t << wert(S::Sprache, TWertTyp::Zahl, 0, G::SpracheUndFelder, "language number 0 to 8");
    for (const TUpDownSchluessel* k : S::AlleUpDowns) {
        TEinstellung e = wert(k->name(), TWertTyp::Zahl, k->standard, G::SpracheUndFelder, text(k->bedeutung));
        e.minimum = k->minimum;
        e.maximum = k->maximum;
        e.begrenzt = true;
        t << e;
    }
    // Reverses feldNummer, from edit number to row and position, because the rows below are made
    // in the order of the edit numbers.
    QHash<int, std::pair<int, int>> tippfelder;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        for (int p = 1; p <= 7; ++p) tippfelder.insert(TTippSatz::feldNummer(r, p), {r, p});
    }
    // The four blocks hold 36 + 14 + 21 + 14 = 85 numbers: the 84 tip fields (12 rows of 7) and
    // Edit36. The numbers between the blocks get no row.
    for (const auto& [von, bis] : {std::pair{1, 36}, {42, 55}, {57, 77}, {94, 107}}) {
        for (int nr = von; nr <= bis; ++nr) {
            if (nr == 36) {
                t << wert(S::Edit36, TWertTyp::Text, QStringLiteral("5"), G::SpracheUndFelder,
                          "hidden field kept for its stored value");
                continue;
            }
            // A number missing from the map would give {0, 0}, and istTippfeld() would then be
            // false for its row.
            const auto feld = tippfelder.value(nr);
            TEinstellung e = wert(QStringLiteral("Edit%1").arg(nr), TWertTyp::Text, QString(), G::SpracheUndFelder,
                                  QStringLiteral("tip row %1, number %2").arg(feld.first).arg(feld.second));
            e.tippZeile = feld.first;
            e.tippPosition = feld.second;
            t << e;
        }
    }

    t << wert(S::Losnummer, TWertTyp::Text, QString(), G::Keine, "the ticket number");
    t << wert(S::ProxyHost, TWertTyp::Text, QString(), G::Proxy, "field \"Proxy-Server\"");
    t << wert(S::ProxyPort, TWertTyp::Text, QStringLiteral("80"), G::Proxy, "field \"Proxy-Port\"");
    t << wert(S::Startdatum, TWertTyp::Datum, Einstellungstabelle::ErstesStartdatum, G::Startdatum,
              "start date of the evaluation period on the \"Diagramm\" page");
    t << wert(S::AktualisierungsServer, TWertTyp::Text, QString(), G::Keine,
              "field \"Aktualisierungsserver\": base address of the update server");

    TEinstellung glueck = wert(S::GlueckJa, TWertTyp::Schalter, false, G::Keine,
                               "the ticket takes part in \"Glücksspirale\"; written by the hand-off");
    // Keeps the value out of the session, so that writing the session back at close does not
    // overwrite what the hand-off stored.
    glueck.mitSitzung = false;
    t << glueck;
    t << nurBeiBedarf(S::Produktseite, "Adressen", "https://www.valdrup.de/zahlorak", "the banners' product page");
    t << nurBeiBedarf(S::Link1, "Adressen", "https://www.lotto.de/lotto-6aus49/lottozahlen", "first link label");
    t << nurBeiBedarf(S::Link2, "Adressen", "https://www.valdrup.de/produkte", "second link label");
    t << nurBeiBedarf(S::Link3, "Adressen", "https://www.lottoshop.de", "third link label");
    t << nurBeiBedarf(S::Partnerseite, "Adressen", "https://www.lottoshop.de/?partner=valdrup",
                      "the partner shop's tracking address, opened by its link label");
    t << nurBeiBedarf(S::Banner, "Ausgabe", "Valdrups Zahlorak Tirelo 7/49", "banner line of the tip text");
    t << nurBeiBedarf(S::Auswertungsserver, "Ausgabe", "https://www.valdrup.de", "server named in the tip mail");
    t << nurBeiBedarf(S::Skriptserver, "Ausgabe", "", "server of the click-script templates");
    t << nurBeiBedarf(S::Installationsserver, "Ausgabe", "", "server of Pagorex's installer");
    return t;
}

}  // namespace

QVariant TEinstellung::normalisiert(const QVariant& wert) const {
    switch (typ) {
        case TWertTyp::Schalter: return wert.toBool();
        // Anything that does not convert to a number counts as 0 and is then clamped: for UpDown1,
        // with 21 to 279, 0 gives 21 and 300 gives 279.
        case TWertTyp::Zahl: return begrenzt ? std::clamp(wert.toInt(), minimum, maximum) : wert.toInt();
        case TWertTyp::Auswahl: {
            const int i = wert.toInt();
            return i < minimum || i > maximum ? -1 : i;
        }
        case TWertTyp::Text: return wert.toString();
        case TWertTyp::Datum: {
            const QDate d = wert.toDate();
            // An invalid date gives an empty QVariant, not the default, so the caller has to
            // handle that case.
            if (!d.isValid()) return {};
            return std::clamp(d, Einstellungstabelle::ErstesStartdatum, QDate(9999, 12, 31));
        }
    }
    // Reached only if typ holds none of the enumerators; the value then passes unchanged.
    return wert;
}

namespace Einstellungstabelle {

const QList<TEinstellung>& alle() {
    // A local static is built once, on the first call, even when several threads call at the same
    // time.
    static const QList<TEinstellung> tabelle = baueTabelle();
    return tabelle;
}

const TEinstellung* finden(const QString& name) {
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> i;
        // The index holds positions in the list. Of two rows with the same name the later one
        // would win, so names have to be unique.
        for (qsizetype n = 0; n < alle().size(); ++n) i.insert(alle()[n].name, n);
        return i;
    }();
    const auto it = index.constFind(name);
    return it == index.cend() ? nullptr : &alle()[*it];
}

// Borrows name() from a temporary key, so that the prefix is written in one place. The number is
// not checked: 21 gives "Chekcbox21", for which finden returns null.
QString schalterName(int nummer) { return TSchalterSchluessel{nummer, false, ""}.name(); }

QString upDownName(int nummer) { return TUpDownSchluessel{nummer, 0, 0, 0, ""}.name(); }

}  // namespace Einstellungstabelle
