#include "analyser/shell/einstellungstabelle.h"

#include "analyser/tips/ttippsatz.h"

#include <QHash>

#include <algorithm>

namespace {

using G = TLesegruppe;

struct UpDownZeile {
    int nummer, minimum, maximum, standard;
    const char* bedeutung;
};

// The up-downs: range and default.
constexpr UpDownZeile kUpDowns[] = {
    {1, 21, 279, 50, "lowest cross sum allowed in a tip"},
    {2, 21, 279, 250, "highest cross sum allowed in a tip"},
    {3, 0, 5, 2, "\"maximale Übereinstimmungen mit anderen Tipps\""},
    {4, 0, 5, 0, "allowed numbers of the last draw"},
    {5, 0, 5, 1, "allowed numbers of the second-last draw"},
    {6, 4, 6, 5, "\"Richtigen\" of \"Tipp enspricht noch keiner Ziehung der Datenbank\""},
    {7, 1, 30000, 50, "\"Max. Berechnungsläufe\" in thousands"},
    {8, 1, 12, 6, "count of tips to compute with \"Tipps &berechnen\""},
    {9, 0, 5, 0, "\"minimale Übereinstimmungen mit anderen Tipps\""},
    {10, 0, 6, 2, "minimum count of primes"},
    {11, 0, 5, 2, "allowed numbers of the third-last draw"},
    {12, 5, 75, 30, "percentage of the preferred frequent numbers"},
    {13, 5, 75, 30, "percentage of the preferred overdue numbers"},
    {14, 5, 75, 20, "percentage of the preferred rare numbers"},
    {15, 0, 6, 2, "minimum count of even numbers"},
    {16, 0, 6, 2, "minimum count of odd numbers"},
    {17, 2, 6, 3, "hit count of the first \"Tipp ergibt keine\""},
    {18, 4, 500, 10, "last draws of the first \"Tipp ergibt keine\""},
    {19, 1, 8, 1, "count of last draws whose super digits are avoided"},
    {20, 2, 6, 4, "hit count of the second \"Tipp ergibt keine\""},
    {21, 4, 500, 100, "last draws of the second \"Tipp ergibt keine\""},
};

struct SchalterZeile {
    int nummer;
    bool standard;
    const char* bedeutung;
};

// The check boxes: default, page and meaning.
constexpr SchalterZeile kSchalter[] = {
    {1, false, "Statistisch: prefer numbers that often form pairs"},
    {2, false, "Statistisch: prefer numbers drawn especially often"},
    {3, true, "Schein Optimierung: maximum matches with other tips"},
    {4, true, "Schein Optimierung: limit the numbers of the last draw"},
    {5, true, "Schein Optimierung: limit the numbers of the second-last draw"},
    {6, false, "Statistisch: prefer numbers that often form triples"},
    {7, false, "Statistisch: prefer numbers that often form quadruples"},
    {8, false, "Mathematisch: force one pair per tip"},
    {9, true, "Schein Optimierung: tip matches no draw of the history with X3 hits"},
    {10, true, "Statistisch: prefer the longest overdue numbers"},
    {11, false, "Statistisch: the rarest pairs instead"},
    {12, false, "Statistisch: the rarest triples instead"},
    {13, false, "Statistisch: the rarest quadruples instead"},
    {14, true, "Statistisch: prefer numbers drawn especially rarely"},
    {15, false, "Allgemein: use only the preferred numbers"},
    {16, true, "Lottotipp (hidden): \"Samstag Ziehungen\", weekday filter"},
    {17, true, "Lottotipp (hidden): \"Mittwoch Ziehungen\", weekday filter"},
    {18, true, "Mathematisch: no triples, quadruples... of consecutive numbers"},
    {19, false, "Statistisch: prefer neighbours of the last draw's numbers"},
    {20, false, "Allgemein: show / edit the number list"},
    // There is no check box 21.
    {22, false, "Mathematisch: minimum count of primes"},
    {23, true, "Schein Optimierung: limit the numbers of the third-last draw"},
    {24, true, "Schein Optimierung: minimum matches with other tips"},
    {25, false, "Mathematisch: minimum count of even numbers"},
    {26, false, "Mathematisch: minimum count of odd numbers"},
    {27, true, "Schein Optimierung: apply min/max to every pair of tips"},
    {28, true, "Schein Optimierung: first \"Tipp ergibt keine\""},
    {29, false, "Statistisch: avoid the numbers 1-12"},
    {30, false, "Statistisch: lower the weight of the numbers 1-31"},
    {31, false, "Datenbank: recompute only after a hit of three"},
    {32, false, "Internet-Optionen (hidden)"},
    {33, false, "Superzahl: avoid the super digits of the last draws"},
    {34, true, "Schein Optimierung: second \"Tipp ergibt keine\""},
    {35, false, "Schein Optimierung (hidden)"},
};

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

TEinstellung auswahl(const char* name, int items, int standard, const char* bedeutung) {
    TEinstellung e = wert(QString::fromLatin1(name), TWertTyp::Auswahl, standard, G::Keine,
                          QString::fromUtf8(bedeutung));
    e.minimum = 0;
    e.maximum = items - 1;
    return e;
}

QList<TEinstellung> baueTabelle() {
    QList<TEinstellung> t;
    const auto text = [](const char* s) { return QString::fromUtf8(s); };

    for (const SchalterZeile& k : kSchalter) {
        t << wert(Einstellungstabelle::schalterName(k.nummer), TWertTyp::Schalter, k.standard,
                  G::FensterUndSchalter, text(k.bedeutung));
    }
    t << wert(QStringLiteral("Spiel77Ja"), TWertTyp::Zahl, 0, G::FensterUndSchalter,
              text("the ticket takes part in \"Spiel 77\" (1 = yes); no control"));
    t << wert(QStringLiteral("Super6Ja"), TWertTyp::Zahl, 0, G::FensterUndSchalter,
              text("the ticket takes part in \"Super 6\" (1 = yes); no control"));
    // 0: the window keeps its design size.
    t << wert(QStringLiteral("height"), TWertTyp::Zahl, 0, G::FensterUndSchalter,
              text("outer height of the main window in pixels"));
    t << wert(QStringLiteral("width"), TWertTyp::Zahl, 0, G::FensterUndSchalter,
              text("outer width of the main window in pixels"));

    t << auswahl("RadioGroup1", 3, 0, "radio group \"Superzahl Option\"");
    t << auswahl("RadioGroup2", 5, 3, "radio group \"Super6 und Spiel77 Option\"");

    // Any number is kept: one without a language leaves the texts as they are.
    t << wert(QStringLiteral("Sprache"), TWertTyp::Zahl, 0, G::SpracheUndFelder,
              text("language number 0 to 8"));
    for (const UpDownZeile& u : kUpDowns) {
        TEinstellung e = wert(Einstellungstabelle::upDownName(u.nummer), TWertTyp::Zahl, u.standard,
                              G::SpracheUndFelder, text(u.bedeutung));
        e.minimum = u.minimum;
        e.maximum = u.maximum;
        e.begrenzt = true;
        t << e;
    }
    QHash<int, std::pair<int, int>> tippfelder;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        for (int p = 1; p <= 7; ++p) tippfelder.insert(TTippSatz::feldNummer(r, p), {r, p});
    }
    for (const auto& [von, bis] : {std::pair{1, 36}, {42, 55}, {57, 77}, {94, 107}}) {
        for (int nr = von; nr <= bis; ++nr) {
            const auto feld = tippfelder.value(nr);
            TEinstellung e = wert(QStringLiteral("Edit%1").arg(nr), TWertTyp::Text,
                                  nr == 36 ? QStringLiteral("5") : QString(), G::SpracheUndFelder,
                                  feld.first ? QStringLiteral("tip row %1, number %2").arg(feld.first).arg(feld.second)
                                             : text("hidden field kept for its stored value"));
            e.tippZeile = feld.first;
            e.tippPosition = feld.second;
            t << e;
        }
    }

    t << wert(QStringLiteral("Losnummer"), TWertTyp::Text, QString(), G::Keine, text("the ticket number"));
    t << wert(QStringLiteral("ProxyHostEdit"), TWertTyp::Text, QString(), G::Proxy, text("field \"Proxy-Server\""));
    t << wert(QStringLiteral("ProxyPortEdit"), TWertTyp::Text, QStringLiteral("80"), G::Proxy,
              text("field \"Proxy-Port\""));
    t << wert(QStringLiteral("DateTimePicker2"), TWertTyp::Datum, Einstellungstabelle::ErstesStartdatum,
              G::Startdatum, text("start date of the evaluation period on the \"Diagramm\" page"));
    t << wert(QStringLiteral("AktualisierungsServerEdit"), TWertTyp::Text, QString(), G::Keine,
              text("field \"Aktualisierungsserver\": base address of the update server"));
    return t;
}

}  // namespace

QVariant TEinstellung::normalisiert(const QVariant& wert) const {
    switch (typ) {
        case TWertTyp::Schalter: return wert.toBool();
        case TWertTyp::Zahl: return begrenzt ? std::clamp(wert.toInt(), minimum, maximum) : wert.toInt();
        case TWertTyp::Auswahl: {
            const int i = wert.toInt();
            return i < minimum || i > maximum ? -1 : i;
        }
        case TWertTyp::Text: return wert.toString();
        case TWertTyp::Datum: {
            const QDate d = wert.toDate();
            if (!d.isValid()) return {};
            return std::clamp(d, Einstellungstabelle::ErstesStartdatum, QDate(9999, 12, 31));
        }
    }
    return wert;
}

namespace Einstellungstabelle {

const QList<TEinstellung>& alle() {
    static const QList<TEinstellung> tabelle = baueTabelle();
    return tabelle;
}

const TEinstellung* finden(const QString& name) {
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> i;
        for (qsizetype n = 0; n < alle().size(); ++n) i.insert(alle()[n].name, n);
        return i;
    }();
    const auto it = index.constFind(name);
    return it == index.cend() ? nullptr : &alle()[*it];
}

QString schalterName(int nummer) { return QStringLiteral("Chekcbox%1").arg(nummer); }

QString upDownName(int nummer) { return QStringLiteral("UpDown%1").arg(nummer); }

}  // namespace Einstellungstabelle
