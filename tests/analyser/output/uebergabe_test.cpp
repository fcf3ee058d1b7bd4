// The hand-off to Pagorex without a window: the draw day, the super digit,
// the tip file, the filled script, the stored values and the start.
#include "analyser/output/pagorexscript.h"
#include "analyser/output/pagorexstart.h"
#include "analyser/output/tippuebergabe.h"
#include "analyser/output/uebergabewerte.h"
#include "analyser/tips/zufallsgenerator.h"
#include "common/registrykey.h"
#include "common/secretstore.h"
#include "tests/analyser/tips/tipptexte.h"
#include "tests/support/fixtures.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <deque>

using namespace TippUebergabeSchritte;

namespace {

// Rows 1 and 3 are filled and row 2 stays empty between them, so the script cases can show that an
// empty row's placeholders vanish without shifting row 3. In row 3 a field's number equals its
// position.
TTippSatz zeilenEinsUndDrei() {
    TTippSatz tipps;
    tipps.zeile(1).felder = texte({"3", "17", "22", "31", "40", "45", "49"});
    tipps.zeile(3).felder = texte({"1", "2", "3", "4", "5", "6", "7"});
    return tipps;
}

}  // namespace

// A draw day itself already counts as past: Wednesday the 16th gives Saturday the 19th, not the
// 16th. The first seven cases run from a Sunday to the following Saturday and so cover the whole
// week; the last one checks the step from Saturday to Wednesday late in a month.
TEST(NaechsteZiehung, IsTheNextWednesdayOrSaturday) {
    const struct {
        QDate tag;
        QDate ziehung;
    } cases[] = {
        {{2026, 12, 13}, {2026, 12, 16}},  // Sunday + 3
        {{2026, 12, 14}, {2026, 12, 16}},  // Monday: Wednesday
        {{2026, 12, 15}, {2026, 12, 16}},  // Tuesday: Wednesday
        {{2026, 12, 16}, {2026, 12, 19}},  // Wednesday + 3
        {{2026, 12, 17}, {2026, 12, 19}},  // Thursday: Saturday
        {{2026, 12, 18}, {2026, 12, 19}},  // Friday: Saturday
        {{2026, 12, 19}, {2026, 12, 23}},  // Saturday + 4
        {{2026, 12, 26}, {2026, 12, 30}},  // Saturday + 4 across the month
    };
    for (const auto& c : cases) EXPECT_EQ(NaechsteZiehung(c.tag), c.ziehung) << c.tag.toString().toStdString();
    // Month and day are padded to two digits, so 7 January becomes 0107 and the name has eight
    // digits before the extension.
    EXPECT_EQ(Tippdateiname({2026, 1, 7}), QStringLiteral("20260107.vlt"));
}

// The first field alone decides whether a row is written. Once it is, its seven fields are joined
// by six commas whatever they hold, so 9, empty, 11 and four more empty fields become "9,,11,,,,".
// Left-out rows leave no blank line, and a set without rows gives an empty file.
TEST(UebergabeTippdatei, OneLinePerRowWithAFirstNumber) {
    const struct {
        const char* fall;
        std::vector<std::pair<int, TTippTexte>> zeilen;
        QByteArray datei;
    } cases[] = {
        {"rows 1 and 3", {{1, texte({"3", "17", "22", "31", "40", "45", "49"})}, {3, texte({"1", "2", "3", "4", "5", "6", "7"})}},
         "3,17,22,31,40,45,49\r\n1,2,3,4,5,6,7\r\n"},
        {"an empty first field leaves the row out", {{2, texte({"", "5", "6", "7", "8", "9", "10"})}}, ""},
        {"later fields are written as they stand", {{12, texte({"9", "", "11"})}}, "9,,11,,,,\r\n"},
        {"no rows", {}, ""},
    };
    for (const auto& c : cases) {
        TempEnvironment umgebung;
        TTippSatz tipps;
        for (const auto& [r, felder] : c.zeilen) tipps.zeile(r).felder = felder;
        const QString pfad = umgebung.path(QStringLiteral("20261219.vlt"));
        // The old content has 45 bytes and the longest expected file 36. A write that did not cut
        // the existing file would leave a tail behind and fail the comparison, most plainly in the
        // cases that expect an empty file.
        Fixtures::writeBytes(pfad, "old content that is longer than the new one\r\n");
        ASSERT_TRUE(TippdateiSchreiben(pfad, tipps).ok) << c.fall;
        EXPECT_EQ(Fixtures::fileBytes(pfad), c.datei) << c.fall;
    }
}

// In a tip placeholder the first number is the field and the second the row: [Z7_1] is field 7 of
// row 1, here 49. Empty fields are replaced by nothing, while the text around them stays. Names
// outside fields 1 to 7 and rows 1 to 12, a lower-case z or a padded number such as [Z2_01] are no
// placeholders and stay in the script as they are.
TEST(SkriptFuellen, ReplacesEveryPlaceholderInOrder) {
    const TTippSatz tipps = zeilenEinsUndDrei();
    TSpieloptionen alle{true, true, true, true, true};
    TSpieloptionen nurSamstag;
    // With Saturday as the sole draw, [SA] becomes JA but [MISA] stays NEIN, because [MISA] stands
    // for both draws together.
    nurSamstag.samstag = true;
    const struct {
        const char* fall;
        QString vorlage;
        TSpieloptionen optionen;
        QString ergebnis;
    } cases[] = {
        {"row 1 filled, row 2 empty, row 3 filled",
         QStringLiteral("A[Z1_1],[Z7_1];B[Z1_2][Z7_2];C[Z1_3]-[Z7_3];D[Z7_12]"), {},
         QStringLiteral("A3,49;B;C1-7;D")},
        {"every occurrence, case-sensitive", QStringLiteral("[Z2_1][Z2_1] [z2_1] [Z2_01] [Z8_1] [Z1_13]"), {},
         QStringLiteral("1717 [z2_1] [Z2_01] [Z8_1] [Z1_13]")},
        {"no placeholders", QStringLiteral("http://shop.example/\r\nFORM:0,a,b\r\n"), {},
         QStringLiteral("http://shop.example/\r\nFORM:0,a,b\r\n")},
        {"every play option off", QStringLiteral("[MI] [SA] [MISA] [GLUECK] [SPIEL77] [SUPER6]"), {},
         QStringLiteral("NEIN NEIN NEIN NEIN NEIN NEIN")},
        {"every play option on", QStringLiteral("[MI] [SA] [MISA] [GLUECK] [SPIEL77] [SUPER6]"), alle,
         QStringLiteral("JA JA JA JA JA JA")},
        {"Saturday alone is not both draws", QStringLiteral("[MI] [SA] [MISA]"), nurSamstag,
         QStringLiteral("NEIN JA NEIN")},
        {"message and tip file", QStringLiteral("MELDUNG:[MELDUNGFERTIG] [TIPPDATEI]"), {},
         QStringLiteral("MELDUNG:Please ckeck the tip! /p/Tipps/20261219.vlt")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SkriptFuellen(c.vorlage, tipps, c.optionen, QStringLiteral("/p/Tipps/20261219.vlt")), c.ergebnis)
            << c.fall;
    }
    // The script is named after the date in the same way as the tip file and differs from it in
    // the extension.
    EXPECT_EQ(SkriptDateiname({2026, 3, 4}), QStringLiteral("20260304.vks"));
}

// Twelve rows of seven fields give the 84 placeholders. They all stand in one template, so a name
// that begins like another, such as [Z1_1] and [Z1_12], is checked for being replaced in part.
TEST(SkriptFuellen, AllEightyFourTipPlaceholders) {
    TTippSatz tipps;
    QString vorlage, erwartet;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        for (int p = 1; p <= 7; ++p) {
            // Row times ten plus field is different for each of the 84 fields, so a mix-up shows:
            // [Z7_1] must give 17, and with field and row swapped it would give 71. The array
            // counts from 0 and the placeholders from 1, hence p - 1.
            tipps.zeile(r).felder[p - 1] = QString::number(r * 10 + p);
            vorlage += QStringLiteral("[Z%1_%2];").arg(p).arg(r);
            erwartet += QStringLiteral("%1;").arg(r * 10 + p);
        }
    }
    EXPECT_EQ(SkriptFuellen(vorlage, tipps, {}, QString()), erwartet);
}

namespace {

// Scripted chances and statistics; counts how often each statistic ran.
struct Quellen {
    // Digits handed out from front to back. The tests that list an exact sequence expect this
    // queue to be empty afterwards.
    std::deque<int> zufall;
    // No value stands for a statistic that failed; otherwise the index is the digit and the entry
    // its count.
    std::optional<TZiffernwerte> haeufigkeit;
    std::optional<TZiffernwerte> ausstand;
    int haeufigkeitGelaufen = 0;
    int ausstandGelaufen = 0;

    // The three functions capture this object's address, so it has to outlive what is returned
    // here. Their order is chance, frequency, overdue, as the aggregate is filled by position.
    TSuperzahlQuellen quellen() {
        return {[this](int n) {
                    EXPECT_EQ(n, 10);
                    EXPECT_FALSE(zufall.empty());
                    // EXPECT_FALSE reports an empty queue but does not stop, and front() on an
                    // empty deque is undefined. Returning 0 keeps the run going until the failure
                    // is printed.
                    if (zufall.empty()) return 0;
                    const int d = zufall.front();
                    zufall.pop_front();
                    return d;
                },
                [this] { ++haeufigkeitGelaufen; return haeufigkeit; },
                [this] { ++ausstandGelaufen; return ausstand; }};
    }
};

}  // namespace

// Option 0 picks at random, 1 takes the least drawn digit and 2 the longest overdue. With the
// switch on, a digit is recent when its overdue value is at most x. For x = 1 the scripted draws
// 1, 1, 7 reject digit 1 twice (overdue 1) and accept 7 (overdue 6). The overdue statistic still
// runs once for all three draws.
TEST(SuperzahlWaehlen, FollowsTheOption) {
    //                         digit: 0  1  2  3  4  5  6  7  8  9
    const TZiffernwerte ausstand{5, 1, 2, 9, 3, 9, 4, 6, 7, 8};  // 1 was drawn last, 2 before it
    // Digits 1 and 3 share the lowest count of 3, which makes the tie rule visible: without the
    // switch the lower digit 1 wins.
    const TZiffernwerte anzahl{8, 3, 5, 3, 9, 6, 4, 7, 8, 9};
    // No entry is above 2, so x = 2 makes all ten digits recent and no draw could be accepted. The
    // choice then falls back to the longest overdue: digits 1, 3, 5, 6 and 9 share the value 2,
    // and the lowest of them, 1, is taken.
    const TZiffernwerte alleKuerzlich{1, 2, 1, 2, 1, 2, 2, 1, 1, 2};
    const struct {
        const char* fall;
        int option;
        TGrenze meiden;
        std::deque<int> zufall;
        TZiffernwerte ausstand;
        std::optional<int> ziffer;
        int haeufigkeitGelaufen, ausstandGelaufen;
    } cases[] = {
        {"random", 0, {false, 1}, {1}, ausstand, 1, 0, 0},
        {"random, the last draw's digit drawn again", 0, {true, 1}, {1, 1, 7}, ausstand, 7, 0, 1},
        {"random, the last two draws' digits passed over", 0, {true, 2}, {2, 1, 0}, ausstand, 0, 0, 1},
        {"random, every digit recent: the longest overdue", 0, {true, 2}, {4}, alleKuerzlich, 1, 0, 1},
        {"least drawn, ties to the lower digit", 1, {false, 1}, {}, ausstand, 1, 1, 0},
        // 1 (count 3) is recent; 3 has the same count, so the next is 6 (count 4).
        {"least drawn, the recent one passed over", 1, {true, 1}, {}, ausstand, 6, 1, 1},
        // Overdue 4 of digit 6 is more than x = 3.
        {"least drawn, x = 3", 1, {true, 3}, {}, ausstand, 6, 1, 1},
        // x = 4: 1 (1), 6 (4), 2 (count 5, overdue 2), 5 (count 6, overdue 9).
        {"least drawn, a chain of recent digits", 1, {true, 4}, {}, ausstand, 5, 1, 1},
        {"least drawn, every digit recent: the longest overdue", 1, {true, 2}, {}, alleKuerzlich, 1, 1, 1},
        {"longest overdue, ties to the lower digit", 2, {false, 1}, {}, ausstand, 3, 0, 1},
        {"longest overdue ignores the switch", 2, {true, 9}, {}, ausstand, 3, 0, 1},
    };
    for (const auto& c : cases) {
        // The queue is copied afresh for each case because drawing consumes it, and both run
        // counters start at 0.
        Quellen q{c.zufall, anzahl, c.ausstand};
        EXPECT_EQ(SuperzahlWaehlen(c.option, c.meiden, q.quellen()), c.ziffer) << c.fall;
        // The counts hold the rule that a statistic runs when the option needs it and not
        // otherwise: a plain random choice asks for neither, and the least drawn digit needs the
        // overdue values when recent digits are to be avoided.
        EXPECT_EQ(q.haeufigkeitGelaufen, c.haeufigkeitGelaufen) << c.fall;
        EXPECT_EQ(q.ausstandGelaufen, c.ausstandGelaufen) << c.fall;
        // Digits left over would mean that the choice stopped drawing earlier than the case
        // describes. In the case where all digits are recent, exactly one draw, the 4, is used up
        // before the fallback.
        EXPECT_TRUE(q.zufall.empty()) << c.fall;
    }
}

// A missing statistic gives no digit at all instead of a less strict choice. Option 0 fails too,
// although the scripted 4 is available, because without overdue values nobody can tell whether 4
// is recent.
TEST(SuperzahlWaehlen, AStatisticThatFailsEndsTheChoice) {
    for (int option : {0, 1, 2}) {
        Quellen q{{4}, std::nullopt, std::nullopt};
        EXPECT_EQ(SuperzahlWaehlen(option, {true, 1}, q.quellen()), std::nullopt) << option;
    }
}

// Digit 1 has the overdue value 1 and is the one digit that x = 1 excludes. The fixed start value
// 12345 makes the run repeatable. An even choice among the other nine would give each about 222
// hits in 2000 rounds, so a digit with none points to a wrong exclusion.
TEST(SuperzahlWaehlen, RandomWithXOneNeverTakesTheLastDrawsDigit) {
    const TZiffernwerte ausstand{5, 1, 2, 9, 3, 9, 4, 6, 7, 8};
    int gesehen[10] = {};
    quint32 zustand = 12345;
    Zufallsgenerator generator(zustand);
    // The random option does not ask for the frequency, so that source may return nothing here.
    const TSuperzahlQuellen q{[&](int n) { return generator.Random(n); }, [] { return std::nullopt; },
                              [&] { return std::optional<TZiffernwerte>(ausstand); }};
    for (int lauf = 0; lauf < 2000; ++lauf) {
        const auto d = SuperzahlWaehlen(0, {true, 1}, q);
        // Has to stop the test, because reading an empty optional in the next line would be
        // undefined.
        ASSERT_TRUE(d.has_value());
        ++gesehen[*d];
    }
    EXPECT_EQ(gesehen[1], 0);
    for (int d : {0, 2, 3, 4, 5, 6, 7, 8, 9}) EXPECT_GT(gesehen[d], 0) << d;
    // The ticket number is filled with zeros to seven places and the super digit comes last.
    EXPECT_EQ(Losnummer(7), QStringLiteral("0000007"));
}

namespace {

// Leaves pagorexOrdner at its default, so tests built on it describe a hand-off without a
// configured program folder.
TUebergabeWerte werteAus(const char* skript, const char* zahl1, const char* text1, const char* zahl2, const char* text2) {
    TUebergabeWerte w;
    w.skriptvorlage = QString::fromUtf8(skript);
    w.zahl1 = QString::fromUtf8(zahl1);
    w.text1 = QString::fromUtf8(text1);
    w.zahl2 = QString::fromUtf8(zahl2);
    w.text2 = QString::fromUtf8(text2);
    return w;
}

}  // namespace

TEST(UebergabeWerte, RoundTripProtectsThePassword) {
    TempEnvironment umgebung;
    // With nothing stored yet, reading gives the same values as a default-constructed object and
    // not an error.
    EXPECT_EQ(UebergabeWerte::lesen(), TUebergabeWerte{});
    // The password contains a space, a semicolon and an equals sign, so the round trip also shows
    // that such characters survive being protected and stored.
    const TUebergabeWerte werte = werteAus("/opt/Script/Mein Shop.vks", "0", "spieler", "2", "ge heim;=1");
    ASSERT_TRUE(UebergabeWerte::schreiben(werte).ok);
    EXPECT_EQ(UebergabeWerte::lesen(), werte);

    const RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"), QStringLiteral("Settings"));
    EXPECT_EQ(key.readString(QStringLiteral("Tirelo7Text1")).value, QStringLiteral("spieler"));
    EXPECT_TRUE(SecretStore::isProtected(key.readString(QStringLiteral("Tirelo7Text2")).value));
    // Looks at the raw bytes of the settings file, which would also catch a readable copy stored
    // under some other name.
    EXPECT_FALSE(Fixtures::fileBytes(key.fileName()).contains("ge heim"));
    // The folder was not set, and saving must not create an entry for it.
    EXPECT_FALSE(key.contains(QStringLiteral("Path")));
}

// A password stored in readable form is accepted as it is, and the next save replaces it with the
// protected form. Callers see the same text before and after.
TEST(UebergabeWerte, APlainPasswordIsUsedAndProtectedAtTheNextSave) {
    TempEnvironment umgebung;
    {
        // The inner block ends this key before lesen() opens the same settings through a key of
        // its own.
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"), QStringLiteral("Settings"));
        key.writeString(QStringLiteral("Path"), QStringLiteral("/opt/pagorex"));
        key.writeString(QStringLiteral("Tirelo7Text2"), QStringLiteral("klartext"));
    }
    {
        // This key lies one level above Settings. Its value has nothing to do with the hand-off
        // and must come through the save unchanged.
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        key.writeString(QStringLiteral("USERAGENT"), QStringLiteral("bleibt"));
    }
    const TUebergabeWerte werte = UebergabeWerte::lesen();
    EXPECT_EQ(werte.text2, QStringLiteral("klartext"));
    EXPECT_EQ(werte.pagorexOrdner, QStringLiteral("/opt/pagorex"));
    ASSERT_TRUE(UebergabeWerte::schreiben(werte).ok);
    EXPECT_EQ(UebergabeWerte::lesen().text2, QStringLiteral("klartext"));
    const RegistryKey einstellungen(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"), QStringLiteral("Settings"));
    EXPECT_TRUE(SecretStore::isProtected(einstellungen.readString(QStringLiteral("Tirelo7Text2")).value));
    EXPECT_EQ(einstellungen.readString(QStringLiteral("Path")).value, QStringLiteral("/opt/pagorex"));
    const RegistryKey wevrin(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
    EXPECT_EQ(wevrin.readString(QStringLiteral("USERAGENT")).value, QStringLiteral("bleibt"));
}

// A configured folder is final: if it holds no program the search ends there, even though the
// analyser's own folder has one. Without it the analyser's folder comes first and then the search
// path from left to right. The list of searched folders ends with the one that had the hit.
TEST(PagorexFinden, PathFirstThenBesideTheAnalyserThenTheSearchPath) {
    TempEnvironment umgebung;
    const QString basis = umgebung.programDir();
    for (const char* ordner : {"installiert", "eigen", "bin1", "bin2", "leer"}) QDir(basis).mkpath(QString::fromLatin1(ordner));
    // Folder names are appended directly, so basis must end with a slash. The permissions are set
    // after writing, since they decide whether the file counts as a program.
    const auto programm = [&](const QString& ordner, QFileDevice::Permissions rechte) {
        const QString pfad = basis + ordner + QStringLiteral("/Pagorex");
        Fixtures::writeBytes(pfad, "#!/bin/true\n");
        QFile(pfad).setPermissions(rechte);
        return pfad;
    };
    const auto ausfuehrbar = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QString installiert = programm(QStringLiteral("installiert"), ausfuehrbar);
    const QString eigen = programm(QStringLiteral("eigen"), ausfuehrbar);
    // A file with the right name but no execute permission has to be passed over, so the search
    // goes on to bin2. No case expects this path, so it is not kept.
    programm(QStringLiteral("bin1"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);  // not executable
    const QString bin2 = programm(QStringLiteral("bin2"), ausfuehrbar);
    const QString suchpfad = basis + QStringLiteral("bin1:") + basis + QStringLiteral("bin2");
    const struct {
        const char* fall;
        QString pfad, eigenerOrdner, suchpfad;
        QString programm;
        QStringList gesucht;
    } cases[] = {
        {"Path", basis + "installiert", basis + "eigen", suchpfad, installiert, {basis + "installiert"}},
        {"Path set but empty of Pagorex", basis + "leer", basis + "eigen", suchpfad, {}, {basis + "leer"}},
        {"beside the analyser", {}, basis + "eigen/", suchpfad, eigen, {basis + "eigen"}},
        {"search path, skipping what cannot run", {}, basis + "leer", suchpfad, bin2,
         {basis + "leer", basis + "bin1", basis + "bin2"}},
        {"nowhere", {}, basis + "leer", basis + "bin1", {}, {basis + "leer", basis + "bin1"}},
    };
    for (const auto& c : cases) {
        const PagorexStart::TFund fund = PagorexStart::Finden(c.pfad, c.eigenerOrdner, c.suchpfad);
        EXPECT_EQ(fund.programm, c.programm) << c.fall;
        QStringList gesucht;
        // Finden() reports cleaned paths: the analyser folder is handed in as "eigen/" and must
        // come back without the slash. Cleaning the expected paths the same way keeps the
        // comparison about folders and not spelling.
        for (QString g : c.gesucht) gesucht << QDir::cleanPath(g);
        EXPECT_EQ(fund.gesucht, gesucht) << c.fall;
    }
}

// The password travels in the environment variable PAGOREX_TEXT2, because other processes on a
// system can often read a command line. Its place in the argument list stays as an empty string,
// so the number and order of arguments do not change.
TEST(PagorexAufruf, ValuesAreArgumentsOfTheirOwnAndThePasswordStaysOffTheCommandLine) {
    QProcessEnvironment basis;
    basis.insert(QStringLiteral("HOME"), QStringLiteral("/home/spieler"));
    // A leftover from the surrounding environment. It must be overwritten by the current password,
    // or removed when there is none, so that an old one is never passed on.
    basis.insert(QStringLiteral("PAGOREX_TEXT2"), QStringLiteral("von frueher"));
    // The blank in the folder name checks that the path remains one argument and is not split.
    const QString skript = QStringLiteral("/home/spieler/Mein Tirelo/Tipps/20261218.vks");
    const struct {
        const char* fall;
        TUebergabeWerte werte;
        QStringList argumente;
        std::optional<QString> text2;
    } cases[] = {
        {"values", werteAus("", "3", "Login Name", "0", "pa ss"), {"START", skript, "3", "Login Name", "0", ""}, "pa ss"},
        {"first hand-off: empty values stay empty arguments", werteAus("", "0", "", "0", ""),
         {"START", skript, "0", "", "0", ""}, std::nullopt},
    };
    for (const auto& c : cases) {
        const PagorexStart::TAufruf a = PagorexStart::Aufruf(QStringLiteral("/opt/p/Pagorex"), skript, c.werte, basis);
        EXPECT_EQ(a.programm, QStringLiteral("/opt/p/Pagorex")) << c.fall;
        EXPECT_EQ(a.argumente, c.argumente) << c.fall;
        // value() returns an empty string for a missing variable as well as for an empty one, so
        // contains() is needed to tell that the variable is really absent.
        EXPECT_EQ(a.umgebung.contains(QStringLiteral("PAGOREX_TEXT2")), c.text2.has_value()) << c.fall;
        EXPECT_EQ(a.umgebung.value(QStringLiteral("PAGOREX_TEXT2")), c.text2.value_or(QString())) << c.fall;
        EXPECT_EQ(a.umgebung.value(QStringLiteral("HOME")), QStringLiteral("/home/spieler")) << c.fall;
    }
}
