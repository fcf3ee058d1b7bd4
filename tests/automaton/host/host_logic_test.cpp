// The host's plain rules: command line, address list, settings and the
// browser event table.
#include "automaton/host/tadressliste.h"
#include "automaton/host/tbrowserereignisse.h"
#include "automaton/host/tkommandozeile.h"
#include "automaton/host/twevrineinstellungen.h"
#include "automaton/script/tscriptinterpreter.h"
#include "automaton/script/tscriptzustand.h"
#include "common/registrykey.h"
#include "common/textfile.h"
#include "tests/automaton/script/fakeansicht.h"
#include "tests/support/fixtures.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QFile>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

// googletest finds PrintTo by argument-dependent lookup, so this has to stand in the global
// namespace next to QString. Inside the unnamed namespace below it would not be found, and a
// failed comparison would no longer show the text as a quoted string.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Creates the file, or empties an existing one, and puts one script comment line into it.
// ASSERT_TRUE needs a void function and leaves just this helper, so after a failed open the
// calling test still runs on.
void schreibe(const QString& pfad) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The file is opened without QIODevice::Text, so the CRLF reaches the disk as written here.
    datei.write("// Skript\r\n");
}

// --- command line --------------------------------------------------------------

struct KommandozeilenFall {
    // Becomes the suffix of the generated test name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    QStringList argumente;  // "<dir>" stands for the program folder
    TKommandozeile::Art art;
    // In the table this is true for the rows with at most one argument and false for the longer
    // ones.
    bool startseite;
    // An empty optional means the value was not given, which is different from a given but empty
    // text.
    std::optional<QString> text1, text2;
    // A missing number stays an empty optional; a given one that cannot be parsed is expected as
    // 0.0, as with "drei" in startKeineZahl.
    std::optional<double> zahl1, zahl2;
    QString skript;  // file name in the program folder, empty for none
};

// A program folder with script files, numbers read the German way.
class KommandozeilenOrdner : public ::testing::Test {
protected:
    // The initializer copies the current default locale before the body replaces it. With the
    // German default "2,5" is expected to read as 2.5. The body can write into env because members
    // are built before it runs.
    KommandozeilenOrdner() : m_alteLocale(QLocale()) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        schreibe(env.path(QStringLiteral("Lauf.vks")));
        // Differs from the file above by letter case alone, so the two are separate files just
        // where the file system is case-sensitive; elsewhere this call overwrites the first one.
        schreibe(env.path(QStringLiteral("LAUF.VKS")));
        // The demo script is there for every case of this fixture, so the merovantOhneProgramm row
        // shows what happens when just the program file is missing.
        schreibe(env.path(QStringLiteral("Merovant_demo.vks")));
    }
    // The default locale belongs to the whole process; without this the tests that run later would
    // inherit the German one.
    ~KommandozeilenOrdner() override { QLocale::setDefault(m_alteLocale); }
    TempEnvironment env;

private:
    QLocale m_alteLocale;
};

// WithParamInterface is mixed in because KommandozeilenOrdner already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class KommandozeileTest : public KommandozeilenOrdner, public ::testing::WithParamInterface<KommandozeilenFall> {};

TEST_P(KommandozeileTest, ReadsTheArgumentsAsTheTableSays) {
    const KommandozeilenFall& fall = GetParam();
    QStringList argumente;
    // Each argument is copied because replace changes the string in place and the table row is
    // const. The placeholder is followed directly by the file name, so programDir has to bring its
    // own trailing separator.
    for (QString a : fall.argumente) argumente << a.replace(QStringLiteral("<dir>"), env.programDir());
    const TKommandozeile k = TKommandozeile::auswerten(argumente, env.programDir());
    EXPECT_EQ(k.art, fall.art);
    EXPECT_EQ(k.startseite, fall.startseite);
    std::optional<QString> text1 = fall.text1;
    // The kleinVks row expects the script path itself as text1, so the placeholder has to be
    // resolved on the expected side too.
    if (text1) text1->replace(QStringLiteral("<dir>"), env.programDir());
    EXPECT_EQ(k.text1, text1);
    EXPECT_EQ(k.text2, fall.text2);
    EXPECT_EQ(k.zahl1, fall.zahl1);
    EXPECT_EQ(k.zahl2, fall.zahl2);
    // An empty name must not go through env.path, which would build a path where no script is
    // expected.
    EXPECT_EQ(k.skript, fall.skript.isEmpty() ? QString() : env.path(fall.skript));
}

using A = TKommandozeile::Art;
const QString kLauf = QStringLiteral("<dir>Lauf.vks");
// The pair shows that case matters: a path ending in upper-case .VKS is taken as a script on its
// own, while the lower-case one needs START in front and is otherwise plain text.
const QString kLaufGross = QStringLiteral("<dir>LAUF.VKS");

// Without a script the order is text1, number1, text2, number2: "eins", "2,5", "drei", "x" gives
// 2.5 and 0.0. After a script path the numbers come first: "7", "a", "8", "b" gives 7, "a", 8,
// "b". START counts just in capitals and with an existing file; otherwise it becomes text1, and
// the path behind it, read as a number, gives 0.0.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, KommandozeileTest,
    ::testing::Values(
        KommandozeilenFall{"keine", {}, A::Keine, true, {}, {}, {}, {}, {}},
        KommandozeilenFall{"einWort", {"Hallo"}, A::Keine, true, "Hallo", {}, {}, {}, {}},
        KommandozeilenFall{"vierWerte", {"eins", "2,5", "drei", "x"}, A::Keine, false, "eins", "drei", 2.5, 0.0, {}},
        KommandozeilenFall{"start", {"START", kLauf, "3", "Wort", "0", "Zweites"}, A::Skript, false, "Wort",
                           "Zweites", 3.0, 0.0, "Lauf.vks"},
        KommandozeilenFall{"startOhneWerte", {"START", kLauf}, A::Skript, false, {}, {}, {}, {}, "Lauf.vks"},
        KommandozeilenFall{"startKeineZahl", {"START", kLauf, "drei"}, A::Skript, false, {}, {}, 0.0, {},
                           "Lauf.vks"},
        KommandozeilenFall{"startFehlendeDatei", {"START", "<dir>fehlt.vks"}, A::Keine, false, "START", {},
                           0.0, {}, {}},
        KommandozeilenFall{"startKlein", {"start", kLauf}, A::Keine, false, "start", {}, 0.0, {}, {}},
        KommandozeilenFall{"grossVks", {kLaufGross, "7", "a", "8", "b"}, A::Skript, false, "a", "b", 7.0, 8.0,
                           "LAUF.VKS"},
        KommandozeilenFall{"grossVksAllein", {kLaufGross}, A::Skript, true, {}, {}, {}, {}, "LAUF.VKS"},
        KommandozeilenFall{"kleinVks", {kLauf}, A::Keine, true, kLauf, {}, {}, {}, {}},
        KommandozeilenFall{"automat", {"/AUTOMAT"}, A::Automat, true, {}, {}, {}, {}, {}},
        KommandozeilenFall{"merovantOhneProgramm", {"merovant"}, A::Keine, true, "merovant", {}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST_F on the parameterized fixture: it has the same folder but no table row, so
// GetParam must not be called here.
TEST_F(KommandozeileTest, MerovantRunsTheDemoWhenBothFilesAreThere) {
    // The file holds script text and no program, so its presence is enough for this case.
    schreibe(env.path(QStringLiteral("merovant5.exe")));
    const TKommandozeile k = TKommandozeile::auswerten({QStringLiteral("merovant")}, env.programDir());
    EXPECT_EQ(k.art, A::Merovant);
    EXPECT_EQ(k.skript, env.path(QStringLiteral("Merovant_demo.vks")));
    // The word is used up as a command here, whereas without the program file it ends up as text1.
    EXPECT_FALSE(k.text1.has_value());
}

// A caller that keeps TEXT2 off the command line passes it empty and puts it
// into the environment; an argument with text still wins.
struct Text2Fall {
    const char* name;
    QStringList argumente;
    // Handed to auswerten as its third argument, so these cases leave the real process environment
    // alone. An empty optional stands for a variable that is not set.
    std::optional<QString> umgebung;
    std::optional<QString> text2;
};

class Text2AusUmgebungTest : public KommandozeilenOrdner, public ::testing::WithParamInterface<Text2Fall> {};

TEST_P(Text2AusUmgebungTest, EmptyArgumentTakesTheEnvironment) {
    const Text2Fall& fall = GetParam();
    QStringList argumente;
    for (QString a : fall.argumente) argumente << a.replace(QStringLiteral("<dir>"), env.programDir());
    EXPECT_EQ(TKommandozeile::auswerten(argumente, env.programDir(), fall.umgebung).text2, fall.text2);
}

// A missing sixth argument is treated like an empty one. With neither text nor environment the
// given empty argument stays an empty string and does not become an empty optional. /AUTOMAT takes
// no texts, so there the environment value is ignored.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Text2AusUmgebungTest,
    ::testing::Values(
        Text2Fall{"startLeer", {"START", kLauf, "0", "Login", "0", ""}, "geheim", "geheim"},
        Text2Fall{"startFehlt", {"START", kLauf, "0", "Login", "0"}, "geheim", "geheim"},
        Text2Fall{"startMitText", {"START", kLauf, "0", "Login", "0", "Zweites"}, "geheim", "Zweites"},
        Text2Fall{"startOhneUmgebung", {"START", kLauf, "0", "Login", "0", ""}, {}, ""},
        Text2Fall{"grossVksLeer", {kLaufGross, "0", "Login", "0", ""}, "geheim", "geheim"},
        Text2Fall{"keinSkript", {"eins", "2", ""}, "geheim", "geheim"},
        Text2Fall{"automat", {"/AUTOMAT"}, "geheim", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the real route in two steps: umgebungUebernehmen moves the variable into state kept by
// the process, and auswerten falls back on that state when it is called without a third argument.
TEST_F(KommandozeilenOrdner, EnvironmentValueIsTakenOutOfTheEnvironment) {
    qputenv("PAGOREX_TEXT2", "geheim");
    TKommandozeile::umgebungUebernehmen();
    EXPECT_FALSE(qEnvironmentVariableIsSet("PAGOREX_TEXT2"));
    const TKommandozeile k = TKommandozeile::auswerten(
        {QStringLiteral("START"), env.path(QStringLiteral("Lauf.vks")), QStringLiteral("0"), QStringLiteral("Login"),
         QStringLiteral("0"), QString()},
        env.programDir());
    EXPECT_EQ(k.text2, QStringLiteral("geheim"));
    // Taken again with nothing there, nothing is kept for the cases after this one.
    TKommandozeile::umgebungUebernehmen();
    // Leaves out the third argument, the place where a value kept from the first call would show
    // up as text2.
    EXPECT_FALSE(TKommandozeile::auswerten({QStringLiteral("eins"), QStringLiteral("2")}, env.programDir()).text2.has_value());
}

// --- address list ------------------------------------------------------------------

TEST(Adressliste, FavouriteIsAddedOnceWhateverTheLetterCase) {
    TAdressliste liste;
    // A new list already holds the presets, so the test counts from the starting size and not from
    // zero.
    const int vorher = liste.adressen().size();
    EXPECT_TRUE(liste.favoritHinzufuegen(QStringLiteral("http://www.Example.org/Seite")));
    // Host and path are both compared without regard to case, so "/Seite" and "/seite" count as
    // the same favourite.
    EXPECT_FALSE(liste.favoritHinzufuegen(QStringLiteral("HTTP://WWW.EXAMPLE.ORG/seite")));
    EXPECT_FALSE(liste.favoritHinzufuegen(QString()));
    EXPECT_EQ(liste.adressen().size(), vorher + 1);
}

TEST(Adressliste, FileReplacesThePresetsAndIsWrittenBack) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("Adressen.txt"));
    TAdressliste liste;
    // A missing file is reported as false and leaves the presets in place.
    EXPECT_FALSE(liste.laden(pfad));
    EXPECT_EQ(liste.adressen(), TAdressliste::vorgaben());

    // The blank line in the middle must be dropped on loading and must not turn into an empty
    // address.
    ASSERT_TRUE(TextFile::writeLines(pfad, {QStringLiteral("http://a.example/"), QString(),
                                            QStringLiteral("http://b.example/")}));
    EXPECT_TRUE(liste.laden(pfad));
    EXPECT_EQ(liste.adressen(), QStringList({QStringLiteral("http://a.example/"), QStringLiteral("http://b.example/")}));
    liste.favoritHinzufuegen(QStringLiteral("http://c.example/"));
    ASSERT_TRUE(liste.speichern(pfad));
    // Three addresses of 17 characters, each with CRLF, make 57 bytes; with bare line feeds it
    // would be 54. Just the length is compared, not the text.
    EXPECT_EQ(QFile(pfad).size(), QByteArray("http://a.example/\r\nhttp://b.example/\r\nhttp://c.example/\r\n").size());
}

// --- settings ----------------------------------------------------------------------

TEST(WevrinEinstellungen, MissingKeyGivesTheDefaults) {
    TempEnvironment env;
    TWevrinEinstellungen e;
    e.laden(env.programDir());
    EXPECT_EQ(e.userAgent, QStringLiteral("Valdrups Pagorex"));
    EXPECT_TRUE(e.right);
    // Slot 0 is empty as well because this program folder has no Demo.vks.
    for (int i = 0; i < TWevrinEinstellungen::kMakroSlots; ++i) {
        EXPECT_TRUE(e.makroDatei[i].isEmpty());
        EXPECT_EQ(e.makroIntervall[i], 0);
    }
}

TEST(WevrinEinstellungen, RoundTripKeepsNamesAndTypes) {
    TempEnvironment env;
    const QString skript = env.path(QStringLiteral("drei.vks"));
    // The script must really exist, since loading drops a slot whose file is gone; the end of this
    // test relies on that.
    schreibe(skript);
    TWevrinEinstellungen e;
    e.userAgent = QStringLiteral("Agent 7");
    // Slots count from 0 in the array and from 1 in the key, so index 2 is stored as Makro3Datei
    // and Makro3.
    e.makroDatei[2] = skript;
    e.makroIntervall[2] = 15;
    e.makroIntervall[5] = 70000;  // more than the key's 16 bits hold
    e.right = false;
    ASSERT_TRUE(e.speichern());

    // Reads the key directly, so a name or type that is wrong in both saving and loading cannot
    // cancel itself out.
    RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
    EXPECT_EQ(key.readString(QStringLiteral("USERAGENT")).value, QStringLiteral("Agent 7"));
    EXPECT_EQ(key.readString(QStringLiteral("Makro3Datei")).value, skript);
    EXPECT_EQ(key.readInteger(QStringLiteral("Makro3")).value, 15);
    // The value is capped at 65535. Cutting 70000 down to 16 bits would have left 4464, a quite
    // different interval.
    EXPECT_EQ(key.readInteger(QStringLiteral("Makro6")).value, 0xFFFF);
    EXPECT_EQ(key.readBool(QStringLiteral("RIGHT")).value, false);
    EXPECT_FALSE(key.contains(QStringLiteral("Path")));

    TWevrinEinstellungen gelesen;
    gelesen.laden(env.programDir());
    EXPECT_EQ(gelesen.userAgent, QStringLiteral("Agent 7"));
    EXPECT_EQ(gelesen.makroDatei[2], skript);
    EXPECT_EQ(gelesen.makroIntervall[2], 15);
    EXPECT_FALSE(gelesen.right);

    // A slot whose file went away comes up empty at the next start.
    QFile::remove(skript);
    TWevrinEinstellungen danach;
    danach.laden(env.programDir());
    EXPECT_TRUE(danach.makroDatei[2].isEmpty());
}

// Saving must write just the fields that changed since loading. Both objects load the same state,
// then change different fields. When erste saves last it still holds right as true and slot 3 as
// empty; writing everything would undo what zweite stored a moment before.
TEST(WevrinEinstellungen, TwoInstancesKeepEachOthersChanges) {
    TempEnvironment env;
    const QString vier = env.path(QStringLiteral("vier.vks"));
    schreibe(vier);
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        key.writeString(QStringLiteral("USERAGENT"), QStringLiteral("Agent 0"));
        key.writeInteger(QStringLiteral("Makro2"), 5);
        key.writeBool(QStringLiteral("RIGHT"), true);
        key.sync();
    }
    TWevrinEinstellungen erste;
    TWevrinEinstellungen zweite;
    // Both must load before either one saves, otherwise neither would hold stale values and the
    // test would prove nothing.
    erste.laden(env.programDir());
    zweite.laden(env.programDir());
    erste.userAgent = QStringLiteral("Agent 1");
    erste.makroIntervall[1] = 30;
    zweite.right = false;
    zweite.makroDatei[3] = vier;
    ASSERT_TRUE(zweite.speichern());
    ASSERT_TRUE(erste.speichern());

    TWevrinEinstellungen danach;
    danach.laden(env.programDir());
    EXPECT_EQ(danach.userAgent, QStringLiteral("Agent 1"));
    EXPECT_EQ(danach.makroIntervall[1], 30);
    EXPECT_FALSE(danach.right);
    EXPECT_EQ(danach.makroDatei[3], vier);
}

// A full /tmp at start: the key could not be copied to be read. Closing
// must not turn the stored "Makro1=30" into the default.
TEST(WevrinEinstellungen, AKeyThatCouldNotBeReadIsNotWrittenOver) {
    TempEnvironment env;
    // The key is written and its bytes are noted while there is still room, before the temp folder
    // is replaced by the full one. The 6000-character agent makes the file large enough that a
    // copy needs real space.
    const QString datei = Fixtures::writeSettings(
        QStringLiteral("Wevrin"), {{QStringLiteral("Makro1"), QStringLiteral("30")},
                                   {QStringLiteral("USERAGENT"), QString(6000, u'a')}});
    const QByteArray vorher = Fixtures::fileBytes(datei);
    FullFileSystem tmp;
    // GTEST_SKIP returns from the test, so a machine that cannot mount the small file system
    // reports a skip and not a failure.
    if (!tmp.mounted()) GTEST_SKIP() << tmp.reason().toStdString();
    tmp.becomeFullTempFolder();
    TWevrinEinstellungen e;
    const IoResult gelesen = e.laden(env.programDir());
    EXPECT_FALSE(gelesen.ok);
    EXPECT_TRUE(gelesen.error.contains(datei)) << gelesen.error.toStdString();
    // Both fields are changed so that speichern has something to write; with nothing changed, an
    // untouched file would not show that it refused.
    e.makroIntervall[0] = 2;
    e.right = !e.right;
    const IoResult gespeichert = e.speichern();
    EXPECT_FALSE(gespeichert.ok);
    EXPECT_TRUE(gespeichert.error.contains(datei));
    // Compares byte for byte, so a partial write or a mere reordering of the entries would be
    // noticed too.
    EXPECT_EQ(Fixtures::fileBytes(datei), vorher);
}

// The counterpart to MissingKeyGivesTheDefaults: with Demo.vks in the program folder, an empty
// slot 0 is filled with its path.
TEST(WevrinEinstellungen, EmptyFirstSlotTakesTheDemoScript) {
    TempEnvironment env;
    schreibe(env.path(QStringLiteral("Demo.vks")));
    TWevrinEinstellungen e;
    e.laden(env.programDir());
    EXPECT_EQ(e.makroDatei[0], env.path(QStringLiteral("Demo.vks")));
}

TEST(WevrinEinstellungen, AddressSettingsAreRead) {
    TempEnvironment env;
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        key.writeString(QStringLiteral("STARTSEITE"), QStringLiteral("http://start.example/"));
        key.writeString(QStringLiteral("URLSPERRE"), QStringLiteral("werbung"));
        key.sync();
    }
    TWevrinEinstellungen e;
    e.laden(env.programDir());
    EXPECT_EQ(e.startseite, QStringLiteral("http://start.example/"));
    EXPECT_EQ(e.sperrEintrag, QStringLiteral("werbung"));
}

struct FernbrowserPortCase {
    // An empty optional means the entry is not written at all, as opposed to a stored 0.
    std::optional<int> gespeichert;
    quint16 gelesen;
};

class FernbrowserPortTest : public ::testing::TestWithParam<FernbrowserPortCase> {};

TEST_P(FernbrowserPortTest, OnlyARealPortAttachesToARunningBrowser) {
    TempEnvironment env;
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        if (GetParam().gespeichert) key.writeInteger(QStringLiteral("FERNBROWSERPORT"), *GetParam().gespeichert);
        // Written in every case, to show that a rejected port does not affect the reading of the
        // program path.
        key.writeString(QStringLiteral("FERNBROWSER"), QStringLiteral("/opt/chromium/chrome"));
        key.sync();
    }
    TWevrinEinstellungen e;
    e.laden(env.programDir());
    EXPECT_EQ(e.fernbrowserPort, GetParam().gelesen);
    EXPECT_EQ(e.fernbrowser, QStringLiteral("/opt/chromium/chrome"));
}

// Ports 1 to 65535 pass, anything else reads as 0. The case -5 shows that a range check is needed:
// a plain conversion to quint16 would give 65531, a port that looks real.
INSTANTIATE_TEST_SUITE_P(Werte, FernbrowserPortTest,
                         ::testing::Values(FernbrowserPortCase{std::nullopt, 0}, FernbrowserPortCase{9222, 9222},
                                           FernbrowserPortCase{0, 0}, FernbrowserPortCase{65535, 65535},
                                           FernbrowserPortCase{65536, 0}, FernbrowserPortCase{-5, 0}));

// --- browser events -------------------------------------------------------------------

class BrowserEreignisseTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so the state, view, input and clock
    // must stay declared above interpreter, and interpreter above ereignisse. The fake view is
    // passed twice because it fills two roles for the event table.
    BrowserEreignisseTest() : interpreter(zustand, ansicht, eingabe, clock), ereignisse(zustand, interpreter, ansicht, ansicht) {
        ereignisse.setSperrEintrag(QStringLiteral("doubleclick"));
        // The callback receives the maximum first, but the record reads position/maximum, so
        // position 40 of 100 is kept as "40/100".
        ereignisse.fortschrittAnzeigen = [this](int maximum, int position) {
            anzeige << QStringLiteral("%1/%2").arg(position).arg(maximum);
        };
    }
    // A run waiting after a navigation line.
    void laufWartet() {
        ansicht.setScript({QStringLiteral("// weiter")});
        ASSERT_TRUE(interpreter.starteTest());
        interpreter.anhalten();
    }

    TempEnvironment env;
    ScriptedDialogs dialogs;
    TScriptZustand zustand;
    FakeAnsicht ansicht;
    FakeEingabe eingabe;
    FakeClock clock;
    TScriptInterpreter interpreter;
    TBrowserEreignisse ereignisse;
    QStringList anzeige;
};

TEST_F(BrowserEreignisseTest, BlockListMatchesAnyFragmentInAnyCase) {
    // The fragments may sit in the host or in the path, and upper case makes no difference. The
    // last address contains "doubleclick", the entry set by the fixture.
    const char* gesperrt[] = {"http://TWITTER.com/", "https://www.facebook.com/x", "http://google.de",
                              "http://ads.example/", "http://euros4click.de/", "http://x/Banner.gif",
                              "http://heias_image/", "http://x.heias.de", "https://ad.DoubleClick.net/"};
    for (const char* adresse : gesperrt) EXPECT_TRUE(ereignisse.gesperrt(QString::fromLatin1(adresse))) << adresse;
    EXPECT_FALSE(ereignisse.gesperrt(QStringLiteral("http://127.0.0.1/seite.html")));
    EXPECT_FALSE(ereignisse.gesperrt(QStringLiteral("http://example.org/news.html")));
}

TEST_F(BrowserEreignisseTest, NavigationIsBlockedOnlyWithPopupsperre) {
    const QString banner = QStringLiteral("http://127.0.0.1/banner.html");
    zustand.Popupsperre = false;
    // True means the navigation may go on. The address is on the block list in both halves; just
    // the Popupsperre switch decides, and with it off no status text appears either.
    EXPECT_TRUE(ereignisse.vorNavigation(banner));
    EXPECT_TRUE(ansicht.statusPanelText.isEmpty());
    zustand.Popupsperre = true;
    EXPECT_FALSE(ereignisse.vorNavigation(banner));
    EXPECT_EQ(ansicht.statusPanelText, QStringLiteral("URL geblockt"));
    EXPECT_TRUE(ereignisse.vorNavigation(QStringLiteral("http://127.0.0.1/seite.html")));
}

TEST_F(BrowserEreignisseTest, PopupIsBlockedOnlyWithPopupsperre) {
    zustand.Popupsperre = false;
    EXPECT_TRUE(ereignisse.neuesFenster());
    zustand.Popupsperre = true;
    EXPECT_FALSE(ereignisse.neuesFenster());
    EXPECT_EQ(ansicht.statusPanelText, QStringLiteral("Popup wurde geblockt"));
}

// Bereit is left at its starting value here. Neither the start of a navigation nor a bar at
// 100/100 resumes the run; navigationFertig does. Progress of 60/100 afterwards stops it again
// until dokumentFertig.
TEST_F(BrowserEreignisseTest, WithBereitOnlyTheFinishedLoadResumes) {
    laufWartet();
    ereignisse.vorNavigation(QStringLiteral("http://127.0.0.1/"));
    EXPECT_FALSE(interpreter.timerAktiv());
    ereignisse.fortschritt(0, 100);
    ereignisse.fortschritt(40, 100);
    EXPECT_FALSE(interpreter.timerAktiv());
    ereignisse.fortschritt(100, 100);
    EXPECT_FALSE(interpreter.timerAktiv());
    // The bar is updated on each progress event even though none of them resumes the run.
    EXPECT_EQ(anzeige, QStringList({"0/100", "40/100", "100/100"}));
    ereignisse.navigationFertig();
    EXPECT_TRUE(interpreter.timerAktiv());
    // Still loading: the run waits again.
    ereignisse.fortschritt(60, 100);
    EXPECT_FALSE(interpreter.timerAktiv());
    ereignisse.dokumentFertig();
    EXPECT_TRUE(interpreter.timerAktiv());
}

// These are the events that resume a waiting run when no load was announced through ladenBegonnen;
// the next test shows most of them losing that effect during a load.
TEST_F(BrowserEreignisseTest, ResumingEvents) {
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"navigation complete", [this] { ereignisse.navigationFertig(); }},
        {"document complete", [this] { ereignisse.dokumentFertig(); }},
        {"download complete", [this] { ereignisse.downloadFertig(true); }},
        {"navigation error", [this] { ereignisse.navigationsFehler(); }},
        {"page script error", [this] { ereignisse.skriptFehler(); }},
    };
    for (const auto& [name, ereignis] : faelle) {
        laufWartet();
        ereignis();
        EXPECT_TRUE(interpreter.timerAktiv()) << name;
        // Ends the run so that laufWartet starts from a stopped interpreter in the next round.
        interpreter.stoppe();
    }
    laufWartet();
    // The argument tells whether loading is over; with false the run goes on waiting.
    ereignisse.downloadFertig(false);
    EXPECT_FALSE(interpreter.timerAktiv()) << "download complete while still loading";
}

// Once ladenBegonnen has been called, the events in the table no longer resume the run, and
// seiteBereit does. navigationsFehler is left out of the table because it ends the load itself,
// which the last part checks.
TEST_F(BrowserEreignisseTest, APageLoadHoldsTheRunUntilThePageTakesInput) {
    const std::pair<const char*, std::function<void()>> zwischendurch[] = {
        {"navigation complete", [this] { ereignisse.navigationFertig(); }},
        {"document complete", [this] { ereignisse.dokumentFertig(); }},
        {"download complete", [this] { ereignisse.downloadFertig(true); }},
        {"page script error", [this] { ereignisse.skriptFehler(); }},
    };
    for (const auto& [name, ereignis] : zwischendurch) {
        laufWartet();
        // The timer is made active first, so the check after ladenBegonnen proves that the load
        // stopped it and not laufWartet.
        interpreter.fortsetzen();
        ereignisse.ladenBegonnen();
        EXPECT_FALSE(interpreter.timerAktiv()) << "a load started by the page itself";
        EXPECT_TRUE(ereignisse.seiteLaedt());
        ereignis();
        EXPECT_FALSE(interpreter.timerAktiv()) << name;
        ereignisse.seiteBereit();
        EXPECT_TRUE(interpreter.timerAktiv()) << name;
        EXPECT_FALSE(ereignisse.seiteLaedt());
        interpreter.stoppe();
    }
    // A failed load ends the wait as well.
    laufWartet();
    ereignisse.ladenBegonnen();
    ereignisse.navigationsFehler();
    EXPECT_TRUE(interpreter.timerAktiv());
    EXPECT_FALSE(ereignisse.seiteLaedt());
}

TEST_F(BrowserEreignisseTest, WithBereitOffALoadDoesNotHoldTheRun) {
    zustand.Bereit = false;
    laufWartet();
    interpreter.fortsetzen();
    ereignisse.ladenBegonnen();
    EXPECT_TRUE(interpreter.timerAktiv());
}

TEST_F(BrowserEreignisseTest, WithBereitOffProgressAndNavigationResume) {
    zustand.Bereit = false;
    laufWartet();
    ereignisse.vorNavigation(QStringLiteral("http://127.0.0.1/"));
    EXPECT_TRUE(interpreter.timerAktiv());
    // vorNavigation has already resumed the run, so it is stopped again to test the progress event
    // by itself.
    interpreter.anhalten();
    ereignisse.fortschritt(40, 100);
    // With Bereit off, 40 of 100 is enough to resume; with it on, even 100 of 100 was not.
    EXPECT_TRUE(interpreter.timerAktiv());
    // Without Bereit the bar's position is not set.
    EXPECT_EQ(anzeige, QStringList({"-1/100"}));
}

TEST_F(BrowserEreignisseTest, ResumeOutsideARunStopsTheTimer) {
    // Requests an element without a script running. navigationFertig then finds no run to resume
    // and switches the timer off.
    interpreter.elementAnMausAnfordern();
    ereignisse.navigationFertig();
    EXPECT_FALSE(interpreter.timerAktiv());
}

// Differs from the test above in the event: seiteBereit outside a run must leave the timer alone,
// or the element request made during the load would be lost.
TEST_F(BrowserEreignisseTest, APageReadyOutsideARunKeepsAPendingElementRequest) {
    ereignisse.ladenBegonnen();
    interpreter.elementAnMausAnfordern();
    ereignisse.seiteBereit();
    EXPECT_TRUE(interpreter.timerAktiv());
}

TEST_F(BrowserEreignisseTest, DocumentCompleteInEntwurfClearsRahmenAndSetsDomain) {
    zustand.Entwurf = true;
    zustand.Rahmen = QStringLiteral("oben");
    int neu = 0;
    // The lambda holds a reference to the local counter while ereignisse outlives the test body,
    // so no event may fire after the body ends.
    ereignisse.elementlistenNeu = [&] { ++neu; };
    ereignisse.dokumentFertig();
    EXPECT_TRUE(zustand.Rahmen.isEmpty());
    EXPECT_EQ(zustand.Domain, QStringLiteral("www.example.com"));
    EXPECT_EQ(neu, 1);

    // With Entwurf off the same event must keep Rahmen and must not ask for new element lists, so
    // the counter stays at 1.
    zustand.Entwurf = false;
    zustand.Rahmen = QStringLiteral("oben");
    ereignisse.dokumentFertig();
    EXPECT_EQ(zustand.Rahmen, QStringLiteral("oben"));
    EXPECT_EQ(neu, 1);
}

}  // namespace
