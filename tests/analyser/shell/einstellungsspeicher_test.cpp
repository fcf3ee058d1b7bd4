// The settings store and the session without any window: a real settings
// file in a throw-away config folder.
#include "analyser/shell/einstellungstabelle.h"
#include "analyser/shell/optionen.h"
#include "analyser/shell/teinstellungen.h"
#include "analyser/shell/tsitzung.h"
#include "common/registrykey.h"
#include "common/tdatetime.h"
#include "tests/support/tempenvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each call opens the same settings anew, so a test can write through one key and check through
// another.
RegistryKey schluessel() { return RegistryKey(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7")); }

// Every value name the store has always written, by type.
QStringList namen(TWertTyp typ) {
    QStringList n;
    for (const TEinstellung& e : Einstellungstabelle::alle()) {
        if (e.typ == typ) n << e.name;
    }
    return n;
}

}  // namespace

// The order is compared as well as the names, because it is the order of reading: a value of the
// wrong type keeps the later ones of its group from being read.
TEST(Einstellungstabelle, ListsEveryValueOnceInReadingOrder) {
    QStringList erwartet;
    for (int nr = 1; nr <= 35; ++nr) {
        // There is no number 21, so 34 names are expected here.
        if (nr != 21) erwartet << QStringLiteral("Chekcbox%1").arg(nr);
    }
    erwartet << "Spiel77Ja" << "Super6Ja" << "height" << "width" << "RadioGroup1" << "RadioGroup2" << "Sprache";
    for (int nr = 1; nr <= 21; ++nr) erwartet << QStringLiteral("UpDown%1").arg(nr);
    // The four ranges hold 85 names. Without Edit36 they fall into twelve runs of seven, which are
    // the 84 tip fields counted at the end of the test.
    for (const auto& [von, bis] : {std::pair{1, 36}, {42, 55}, {57, 77}, {94, 107}}) {
        for (int nr = von; nr <= bis; ++nr) erwartet << QStringLiteral("Edit%1").arg(nr);
    }
    erwartet << "Losnummer" << "ProxyHostEdit" << "ProxyPortEdit" << "DateTimePicker2" << "AktualisierungsServerEdit";
    // Read or written by their commands alone.
    erwartet << "GlueckJa" << "Produktseite" << "Link1" << "Link2" << "Link3" << "Partnerseite" << "Banner"
             << "Auswertungsserver" << "Skriptserver" << "Installationsserver";

    QStringList tabelle;
    for (const TEinstellung& e : Einstellungstabelle::alle()) tabelle << e.name;
    EXPECT_EQ(tabelle, erwartet);
    EXPECT_EQ(namen(TWertTyp::Schalter).size(), 35);
    EXPECT_EQ(namen(TWertTyp::Auswahl), (QStringList{"RadioGroup1", "RadioGroup2"}));
    EXPECT_EQ(namen(TWertTyp::Datum), QStringList{"DateTimePicker2"});
    int tippfelder = 0;
    for (const TEinstellung& e : Einstellungstabelle::alle()) tippfelder += e.istTippfeld();
    EXPECT_EQ(tippfelder, 84);
}

// The table fixes the limits that a stored or entered number is held to and the value used when
// none is stored. Changing a default here changes what users without a saved value get.
TEST(Einstellungstabelle, UpDownRangesAndDefaults) {
    const struct {
        int nummer, minimum, maximum, standard;
    } faelle[] = {
        {1, 21, 279, 50}, {2, 21, 279, 250}, {3, 0, 5, 2},   {4, 0, 5, 0},    {5, 0, 5, 1},   {6, 4, 6, 5},
        {7, 1, 30000, 50}, {8, 1, 12, 6},    {9, 0, 5, 0},   {10, 0, 6, 2},   {11, 0, 5, 2},  {12, 5, 75, 30},
        {13, 5, 75, 30},  {14, 5, 75, 20},   {15, 0, 6, 2},  {16, 0, 6, 2},   {17, 2, 6, 3},  {18, 4, 500, 10},
        {19, 1, 8, 1},    {20, 2, 6, 4},     {21, 4, 500, 100},
    };
    for (const auto& f : faelle) {
        const TEinstellung* e = Einstellungstabelle::finden(QStringLiteral("UpDown%1").arg(f.nummer));
        // Stops the test on an unknown name, since the lines after it follow the pointer.
        ASSERT_NE(e, nullptr) << f.nummer;
        EXPECT_EQ(e->minimum, f.minimum) << f.nummer;
        EXPECT_EQ(e->maximum, f.maximum) << f.nummer;
        EXPECT_EQ(e->standard.toInt(), f.standard) << f.nummer;
        // These share their group with the language and the Edit fields, so a damaged UpDown value
        // also keeps the Edit fields behind it at their defaults.
        EXPECT_EQ(e->gruppe, TLesegruppe::SpracheUndFelder) << f.nummer;
    }
}

// Saves an untouched session into an empty store and reads each entry back by its type. A value
// stored in another form, such as a number as text, would fail at ok() before the contents are
// compared.
TEST(TEinstellungen, AFirstStartWritesEveryValueWithItsTypeAndDefault) {
    TempEnvironment env;
    TSitzung sitzung;
    ASSERT_TRUE(TEinstellungen::EinstellungenSpeichern(sitzung));
    const auto key = schluessel();
    for (const TEinstellung& e : Einstellungstabelle::alle()) {
        SCOPED_TRACE(e.name.toStdString());
        // Entries marked this way belong to single commands and not to the session. Saving must
        // not create them, or it would write values that those commands look after themselves.
        if (!e.mitSitzung) {
            EXPECT_FALSE(key.contains(e.name));
            continue;
        }
        switch (e.typ) {
            // Switches, numbers and choices are all stored as integers, a switch as 0 or 1.
            case TWertTyp::Schalter:
            case TWertTyp::Zahl:
            case TWertTyp::Auswahl: {
                const auto v = key.readInteger(e.name);
                ASSERT_TRUE(v.ok());
                EXPECT_EQ(v.value, e.standard.toInt());
                break;
            }
            case TWertTyp::Text: {
                const auto v = key.readString(e.name);
                ASSERT_TRUE(v.ok());
                EXPECT_EQ(v.value, e.standard.toString());
                break;
            }
            case TWertTyp::Datum: {
                const auto v = key.readBinary(e.name);
                ASSERT_TRUE(v.ok());
                // Dates are stored as the bytes of a TDateTime, so the comparison is made on
                // bytes. 22 May 2011 is also the earliest start date that a session accepts.
                EXPECT_EQ(v.value, TDateTime::toBytes(TDateTime::fromDate(QDate(2011, 5, 22))));
                break;
            }
        }
    }
    EXPECT_FALSE(key.contains(QStringLiteral("Chekcbox21")));
    // The loop compares the store with the table and would not notice a wrong default in the table
    // itself. These fixed values would.
    EXPECT_EQ(key.readInteger(QStringLiteral("Chekcbox16")).value, 1);
    EXPECT_EQ(key.readInteger(QStringLiteral("Chekcbox2")).value, 0);
    EXPECT_EQ(key.readString(QStringLiteral("Edit36")).value, QStringLiteral("5"));
    EXPECT_EQ(key.readString(QStringLiteral("ProxyPortEdit")).value, QStringLiteral("80"));
    EXPECT_EQ(key.readInteger(QStringLiteral("RadioGroup2")).value, 3);
}

// Stores a part of the values, as an older settings file may, so the test also shows that missing
// ones take their defaults. After loading, the option objects are derived from the session, and
// then everything is saved and loaded once more.
TEST(TEinstellungen, AnOldSettingsFileLoadsAndIsWrittenBackUnchanged) {
    TempEnvironment env;
    {
        auto key = schluessel();
        key.writeBool(QStringLiteral("Chekcbox2"), true);
        key.writeBool(QStringLiteral("Chekcbox3"), false);
        key.writeInteger(QStringLiteral("Spiel77Ja"), 1);
        key.writeInteger(QStringLiteral("height"), 700);
        key.writeInteger(QStringLiteral("width"), 900);
        key.writeInteger(QStringLiteral("RadioGroup1"), 2);
        key.writeInteger(QStringLiteral("Sprache"), 9);
        key.writeInteger(QStringLiteral("UpDown12"), 44);
        key.writeString(QStringLiteral("Edit8"), QStringLiteral("13"));
        key.writeString(QStringLiteral("Edit36"), QStringLiteral("7"));
        key.writeString(QStringLiteral("Losnummer"), QStringLiteral("0815"));
        key.writeString(QStringLiteral("ProxyHostEdit"), QStringLiteral("proxy.lan"));
        key.writeString(QStringLiteral("ProxyPortEdit"), QStringLiteral("3128"));
        key.writeBinary(QStringLiteral("DateTimePicker2"), TDateTime::toBytes(TDateTime::fromDate(QDate(2015, 3, 7))));
        ASSERT_TRUE(key.sync());
    }
    QFile datei(schluessel().fileName());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();

    TSitzung sitzung;
    TEinstellungen::EinstellungenLaden(sitzung);
    EXPECT_TRUE(sitzung.schalter(2));
    EXPECT_FALSE(sitzung.schalter(3));
    EXPECT_EQ(sitzung.spiel77Ja(), 1);
    EXPECT_EQ(sitzung.wert(QStringLiteral("height")).toInt(), 700);
    EXPECT_EQ(sitzung.wert(QStringLiteral("width")).toInt(), 900);
    EXPECT_EQ(sitzung.sprache(), 9);  // no language of its own: kept as stored
    EXPECT_EQ(sitzung.upDown(12), 44);
    // Edit1 to Edit7 are row 1, so Edit8 is the first field of row 2.
    EXPECT_EQ(sitzung.tippSatz().zeile(2).felder[0], QStringLiteral("13"));
    EXPECT_EQ(sitzung.text(QStringLiteral("Edit36")), QStringLiteral("7"));
    // Kept as text, because as a number it would lose the leading zero.
    EXPECT_EQ(sitzung.losnummer(), QStringLiteral("0815"));
    EXPECT_EQ(sitzung.startDatum(), QDate(2015, 3, 7));

    // Chekcbox2 switches this option on and UpDown12 supplies its 44 percent.
    const TGeneratorOptionen generator = TGeneratorOptionen::aus(sitzung);
    EXPECT_TRUE(generator.oftGezogen.an);
    EXPECT_EQ(generator.oftGezogen.prozent, 44);
    const TFilterOptionen filter = TFilterOptionen::aus(sitzung);
    // Chekcbox3 was stored as off. The two limits below come from UpDown1 and UpDown2, which the
    // file lacks, so their defaults 50 and 250 apply.
    EXPECT_FALSE(filter.maxUebereinstimmungen.an);
    EXPECT_EQ(filter.quersummeMin, 50);
    EXPECT_EQ(filter.quersummeMax, 250);
    const TUebergabeOptionen uebergabe = TUebergabeOptionen::aus(sitzung);
    // RadioGroup1 was stored as 2, while RadioGroup2 is missing and gives its default 3.
    EXPECT_EQ(uebergabe.superzahlOption, 2);
    EXPECT_EQ(uebergabe.zusatzspielOption, 3);
    EXPECT_TRUE(uebergabe.spiel77);
    EXPECT_FALSE(uebergabe.super6);
    const TProxyEinstellungen proxy = TProxyEinstellungen::aus(sitzung);
    EXPECT_EQ(proxy.host, QStringLiteral("proxy.lan"));
    EXPECT_EQ(proxy.port, QStringLiteral("3128"));

    // Written back, every value read comes out as it went in.
    ASSERT_TRUE(TEinstellungen::EinstellungenSpeichern(sitzung));
    const auto key = schluessel();
    EXPECT_EQ(key.readInteger(QStringLiteral("Sprache")).value, 9);
    EXPECT_EQ(key.readInteger(QStringLiteral("UpDown12")).value, 44);
    EXPECT_EQ(key.readString(QStringLiteral("Edit8")).value, QStringLiteral("13"));
    EXPECT_EQ(key.readBinary(QStringLiteral("DateTimePicker2")).value,
              TDateTime::toBytes(TDateTime::fromDate(QDate(2015, 3, 7))));
    // A second session loaded from the saved store must agree with the first in all entries,
    // including those that came from defaults.
    TSitzung wieder;
    TEinstellungen::EinstellungenLaden(wieder);
    for (const TEinstellung& e : Einstellungstabelle::alle()) {
        EXPECT_EQ(wieder.wert(e.name), sitzung.wert(e.name)) << e.name.toStdString();
    }
    EXPECT_FALSE(vorher.isEmpty());
}

// A value of the wrong type ends its group: the values after it in the same
// group keep their defaults, the other groups are read.
TEST(TEinstellungen, AWrongTypeEndsOnlyItsOwnGroup) {
    const struct {
        const char* falsch;     // stored as a string where a number belongs, or binary for a string
        const char* danach;     // a later value of the same group: stays at its default
        const char* andere;     // a value of the next group: still read
    } faelle[] = {
        {"Chekcbox1", "Super6Ja", "RadioGroup1"},
        {"Spiel77Ja", "height", "Sprache"},
        {"Sprache", "UpDown1", "Losnummer"},
        {"UpDown21", "Edit1", "ProxyHostEdit"},
        {"Edit107", nullptr, "Losnummer"},
        {"ProxyHostEdit", "ProxyPortEdit", "DateTimePicker2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.falsch);
        TempEnvironment env;
        {
            // The values given here differ from their defaults. Otherwise a value that was read
            // could not be told from one that was left alone, and the comparisons below would
            // prove nothing.
            TSitzung muster;
            muster.setSchalter(1, true);
            muster.setWert(QStringLiteral("Super6Ja"), 1);
            muster.setWert(QStringLiteral("height"), 600);
            muster.setWert(QStringLiteral("RadioGroup1"), 1);
            muster.setSprache(3);
            muster.setUpDown(1, 100);
            muster.setTippFeld(1, 1, QStringLiteral("5"));
            muster.setLosnummer(QStringLiteral("77"));
            muster.setWert(QStringLiteral("ProxyHostEdit"), QStringLiteral("host"));
            muster.setWert(QStringLiteral("ProxyPortEdit"), QStringLiteral("8080"));
            muster.setStartDatum(QDate(2014, 1, 1));
            ASSERT_TRUE(TEinstellungen::EinstellungenSpeichern(muster));
            auto key = schluessel();
            const TEinstellung* e = Einstellungstabelle::finden(QString::fromLatin1(f.falsch));
            ASSERT_NE(e, nullptr);
            // The wrong type depends on the entry: text gets binary data, and anything else gets a
            // string that is no number.
            if (e->typ == TWertTyp::Text) key.writeBinary(e->name, QByteArray("\x01\x02", 2));
            else key.writeString(e->name, QStringLiteral("kein Wert"));
            ASSERT_TRUE(key.sync());
        }
        TSitzung sitzung;
        // An untouched session supplies the defaults to compare with. The damaged value itself
        // must also equal its default.
        TSitzung standard;
        TEinstellungen::EinstellungenLaden(sitzung);
        EXPECT_EQ(sitzung.wert(QString::fromLatin1(f.falsch)), standard.wert(QString::fromLatin1(f.falsch)));
        // Edit107 is the last entry of its group, so there is no later one to check.
        if (f.danach) {
            EXPECT_EQ(sitzung.wert(QString::fromLatin1(f.danach)), standard.wert(QString::fromLatin1(f.danach)));
        }
        EXPECT_NE(sitzung.wert(QString::fromLatin1(f.andere)), standard.wert(QString::fromLatin1(f.andere)));
    }
}

// The weekday rule holds also when a wrong type ended the check boxes' group
// after both boxes were read.
TEST(TEinstellungen, BothWeekdaysClearedAreCheckedEvenWhenTheirGroupEndsEarly) {
    const struct {
        bool samstag, mittwoch, falschDanach;
        bool erwartetSamstag, erwartetMittwoch;
    } faelle[] = {
        {false, false, false, true, true},
        {false, false, true, true, true},
        {true, false, false, true, false},
        {false, true, true, false, true},
    };
    for (const auto& f : faelle) {
        TempEnvironment env;
        {
            auto key = schluessel();
            key.writeBool(QStringLiteral("Chekcbox16"), f.samstag);
            key.writeBool(QStringLiteral("Chekcbox17"), f.mittwoch);
            if (f.falschDanach) key.writeString(QStringLiteral("Chekcbox18"), QStringLiteral("ja"));
            ASSERT_TRUE(key.sync());
        }
        TSitzung sitzung;
        TEinstellungen::EinstellungenLaden(sitzung);
        EXPECT_EQ(sitzung.wochentagsfilter().samstag, f.erwartetSamstag);
        EXPECT_EQ(sitzung.wochentagsfilter().mittwoch, f.erwartetMittwoch);
    }
}

// Numbers are pulled to the nearest limit: for UpDown7, 0 becomes 1 and 30001 becomes 30000. A
// choice beyond the last button, 5 where 4 is the highest, becomes -1, which means none selected.
// Dates that are too early move up to the earliest allowed day, which differs between start and
// end.
TEST(TSitzung, KeepsValuesAsTheirControlsWould) {
    TSitzung sitzung;
    sitzung.setUpDown(7, 0);
    EXPECT_EQ(sitzung.upDown(7), 1);
    sitzung.setUpDown(7, 30001);
    EXPECT_EQ(sitzung.upDown(7), 30000);
    sitzung.setWert(QStringLiteral("RadioGroup2"), 5);
    EXPECT_EQ(sitzung.wert(QStringLiteral("RadioGroup2")).toInt(), -1);
    sitzung.setWert(QStringLiteral("RadioGroup2"), 4);
    EXPECT_EQ(sitzung.wert(QStringLiteral("RadioGroup2")).toInt(), 4);
    sitzung.setStartDatum(QDate(2011, 5, 21));
    EXPECT_EQ(sitzung.startDatum(), QDate(2011, 5, 22));
    sitzung.setEndDatum(QDate(1954, 12, 31));
    EXPECT_EQ(sitzung.endDatum(), QDate(1955, 1, 1));
    // An invalid date raises no error, and the end date stays at the limit reached just before.
    sitzung.setEndDatum(QDate());
    EXPECT_EQ(sitzung.endDatum(), QDate(1955, 1, 1));
}

// Clearing empties the numbers and the result of the unlocked rows. Row 4 keeps both, and it also
// stays locked, so clearing again would spare it too.
TEST(TSitzung, ClearingLeavesLockedRows) {
    TSitzung sitzung;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        sitzung.setTippFelder(r, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                  QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
        sitzung.setTippErgebnis(r, QStringLiteral("3 R"), QStringLiteral("28"));
    }
    // Locked after it was filled, so there is content that clearing could wrongly remove.
    sitzung.setGesperrt(4, true);
    sitzung.TippsLeeren();
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        const TTippZeile& z = sitzung.tippSatz().zeile(r);
        EXPECT_EQ(z.felder[0].isEmpty(), r != 4) << r;
        EXPECT_EQ(z.treffer.isEmpty(), r != 4) << r;
        EXPECT_EQ(z.Gesperrt, r == 4) << r;
    }
}
