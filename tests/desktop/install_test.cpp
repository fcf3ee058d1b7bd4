/*
 * Installs the build into a prefix inside a Benutzer's temporary folder and tests what a user
 * would get. The first two tests look at the installed files and run the desktop validators over
 * them. The other two make the prefix read-only, start the installed programs and check that what
 * they write lands in the user's own folders. SetUp() installs anew for each test, so no test sees
 * what another has changed.
 */
#include "tests/desktop/programmlauf.h"
#include "tests/support/fixtures.h"
#include "tests/support/readonlyfolder.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// These are relative to the prefix. prefix() and each constant end with a slash, so paths are
// joined by adding the strings. The macros have to be string literals for the slash to be
// attached.
const QString kBin = QStringLiteral(ZAHLORAK_INSTALL_BINDIR "/");
const QString kShare = QStringLiteral(ZAHLORAK_INSTALL_DATADIR "/");
const QString kMan = QStringLiteral(ZAHLORAK_INSTALL_MANDIR "/");

// Installs the build into a scratch prefix, as `cmake --install` does for a user.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        QProcess& install = benutzer.laufen(
            QStringLiteral(ZAHLORAK_CMAKE),
            {QStringLiteral("--install"), QStringLiteral(ZAHLORAK_BUILD_DIR), QStringLiteral("--prefix"), prefix()});
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on with
        // half an installation.
        ASSERT_EQ(install.exitCode(), 0) << qPrintable(ausgabe(install));
    }
    QString prefix() const { return benutzer.ordner(QStringLiteral("prefix")); }

    Benutzer benutzer;
};

// Collects paths only, at any depth; two such lists show whether files were added or removed.
QStringList alleDateien(const QString& ordner) {
    QStringList dateien;
    QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) dateien << it.next();
    return dateien;
}

}  // namespace

TEST_F(InstallTest, PutsProgramsDataAndDesktopFilesInPlace) {
    const QString erwartet[] = {
        kBin + "Tirelo7",
        kBin + "Pagorex",
        kShare + "tirelo7/land/bezeich.txt",
        kShare + "tirelo7/land/meldungen.txt.pl",
        kShare + "tirelo7/land/Radio3.txt.tr",
        kShare + "tirelo7/yippee.wav",
        kShare + "tirelo7/Zahlorak.pdf",
        kShare + "pagorex/Script/Beispiel.vks",
        kShare + "applications/org.valdrup.Tirelo7.desktop",
        kShare + "applications/org.valdrup.Pagorex.desktop",
        kShare + "applications/org.valdrup.Pagorex.Script.desktop",
        kShare + "metainfo/org.valdrup.Tirelo7.metainfo.xml",
        kShare + "metainfo/org.valdrup.Pagorex.metainfo.xml",
        kShare + "icons/hicolor/scalable/apps/org.valdrup.Tirelo7.svg",
        kShare + "icons/hicolor/16x16/apps/org.valdrup.Tirelo7.png",
        kShare + "icons/hicolor/48x48/apps/org.valdrup.Pagorex.png",
        kShare + "icons/hicolor/256x256/apps/org.valdrup.Pagorex.png",
        kShare + "mime/packages/org.valdrup.Zahlorak.xml",
        kMan + "man1/Tirelo7.1",
        kMan + "man1/Pagorex.1",
    };
    for (const QString& datei : erwartet) {
        const QFileInfo info(prefix() + datei);
        // A file that was installed empty counts as missing.
        EXPECT_TRUE(info.isFile() && info.size() > 0) << qPrintable(datei);
    }
    EXPECT_TRUE(QFileInfo(prefix() + kBin + "Tirelo7").isExecutable());
    const QByteArray seite = Fixtures::fileBytes(prefix() + kMan + "man1/Pagorex.1");
    EXPECT_TRUE(seite.startsWith(".TH \"PAGOREX\" \"1\"")) << seite.left(80).constData();
    EXPECT_TRUE(seite.contains("/AUTOMAT"));
}

TEST_F(InstallTest, DesktopEntriesMetadataAndFileTypesPassTheirValidators) {
    struct Pruefung {
        const char* werkzeug;
        QStringList argumente;
    };
    const QString apps = prefix() + kShare + "applications/";
    const QString meta = prefix() + kShare + "metainfo/";
    // The entry for update-mime-database writes the XML files and globs2 that the checks after the
    // loop read, so it has to stay in this table. The option --no-net keeps appstreamcli from
    // looking up web addresses.
    const Pruefung pruefungen[] = {
        {"desktop-file-validate", {apps + "org.valdrup.Tirelo7.desktop"}},
        {"desktop-file-validate", {apps + "org.valdrup.Pagorex.desktop"}},
        {"desktop-file-validate", {apps + "org.valdrup.Pagorex.Script.desktop"}},
        {"appstreamcli", {"validate", "--no-net", meta + "org.valdrup.Tirelo7.metainfo.xml"}},
        {"appstreamcli", {"validate", "--no-net", meta + "org.valdrup.Pagorex.metainfo.xml"}},
        {"update-mime-database", {prefix() + kShare + "mime"}},
    };
    for (const Pruefung& p : pruefungen) {
        const QString werkzeug = QStandardPaths::findExecutable(QString::fromLatin1(p.werkzeug));
        // The skip leaves the whole test, so with one tool missing the later entries and the
        // checks of the MIME database do not run either.
        if (werkzeug.isEmpty()) GTEST_SKIP() << p.werkzeug << " is not installed";
        QProcess& lauf = benutzer.laufen(werkzeug, p.argumente);
        // Kept in a variable because reading a process's output empties it, and the text is needed
        // twice.
        const QString text = ausgabe(lauf);
        EXPECT_EQ(lauf.exitCode(), 0) << p.werkzeug << ": " << qPrintable(text);
        // desktop-file-validate reports hints and warnings with exit code 0.
        EXPECT_FALSE(text.contains(QLatin1String("error:"))) << qPrintable(text);
    }
    // The types the programs open are known once the database is built.
    for (const char* typ : {"klickscript", "makrogruppe", "tippdatei", "werteliste"}) {
        EXPECT_TRUE(QFileInfo::exists(prefix() + kShare + "mime/application/x-valdrup-" + typ + ".xml")) << typ;
    }
    const QByteArray globs = Fixtures::fileBytes(prefix() + kShare + "mime/globs2");
    for (const char* glob : {"*.vks", "*.vsg", "*.vlt", "*.vlw"}) EXPECT_TRUE(globs.contains(glob)) << glob;
}

// A copy the user cannot write: the history, the settings and the tips go to
// the user's folders, the language files come from the installation.
TEST_F(InstallTest, ReadOnlyCopyWorksInTheUsersDataFolder) {
    // Sealed only after SetUp() has installed. As a local it is destroyed before the fixture's
    // temporary folder is removed.
    const ReadOnlyFolder schutz(prefix());
    if (!schutz.sealed()) GTEST_SKIP() << qPrintable(schutz.reason());
    const QStringList vorher = alleDateien(prefix());
    const QString tirelo = prefix() + kBin + "Tirelo7";
    const QString daten = benutzer.daten(QStringLiteral("Tirelo7"));
    {
        // The block makes QSettings write the file before the program starts; its destructor
        // stores what is pending.
        QSettings ini(benutzer.einstellungen() + "Tirelo7.ini", QSettings::IniFormat);
        ini.setValue(QStringLiteral("Sprache"), 1);
    }

    // The first run has no history yet. When the file turns up in the user's data folder, start-up
    // has got far enough to be told to close.
    QProcess& neu = benutzer.starten(tirelo);
    ASSERT_TRUE(erscheint(daten + "ZahlenTir7.dat")) << qPrintable(ausgabe(neu));
    ASSERT_TRUE(beendet(neu, SIGTERM)) << qPrintable(ausgabe(neu));

    // Again, now with a history: a double click on a tip file while it runs.
    QProcess& erster = benutzer.starten(tirelo);
    // The lock file shows that the first instance holds the settings folder. A second start before
    // that might not find it.
    ASSERT_TRUE(erscheint(benutzer.einstellungen() + "Tirelo7.lock")) << qPrintable(ausgabe(erster));
    const QString tipps = benutzer.ordner(QStringLiteral("home")) + "Sonntag.vlt";
    Fixtures::writeBytes(tipps, "4,9,16,23,35,42,48\r\n");
    // laufen() waits for the second instance to end, which it must do with code 0 although the
    // first is still open.
    QProcess& zweiter = benutzer.laufen(tirelo, {tipps});
    EXPECT_EQ(zweiter.exitCode(), 0) << qPrintable(ausgabe(zweiter));
    ASSERT_TRUE(beendet(erster, SIGTERM)) << qPrintable(ausgabe(erster));

    // Read only after the first instance has closed, when the tips it was handed are expected in
    // its settings.
    const QSettings ini(benutzer.einstellungen() + "Tirelo7.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Sprache")).toInt(), 1);
    const QStringList zahlen{"4", "9", "16", "23", "35", "42", "48"};
    for (int i = 0; i < zahlen.size(); ++i) {
        // The seven numbers fill Edit1 to Edit7 in order: i = 0 checks Edit1 for 4, i = 6 checks
        // Edit7 for 48.
        EXPECT_EQ(ini.value(QStringLiteral("Edit%1").arg(i + 1)).toString(), zahlen[i]) << "Edit" << i + 1;
    }
    // Two starts and a hand-over have neither added a file to the installation nor removed one.
    EXPECT_EQ(alleDateien(prefix()), vorher);
}

TEST_F(InstallTest, ReadOnlyPagorexWorksInTheUsersDataFolder) {
    const ReadOnlyFolder schutz(prefix());
    if (!schutz.sealed()) GTEST_SKIP() << qPrintable(schutz.reason());
    const QString daten = benutzer.daten(QStringLiteral("Pagorex"));
    QProcess& pagorex = benutzer.starten(prefix() + kBin + "Pagorex");
    // A signal sent before Pagorex is up would test the start and not the close, so wait for its
    // bus name first.
    ASSERT_TRUE(amBus(pagorex)) << qPrintable(ausgabe(pagorex));
    ASSERT_TRUE(beendet(pagorex, SIGTERM)) << qPrintable(ausgabe(pagorex));
    EXPECT_TRUE(QFileInfo::exists(daten + "Adressen.txt"));
    EXPECT_TRUE(QFileInfo::exists(daten + "Script/Beispiel.vks")) << "the sample script is the user's to change";
}
