/*
 * Runs RegistryKey against real INI files in a config folder that belongs to the test. Most tests
 * write through one key, let it go out of scope, then open another key or compare the file's bytes
 * to see what was stored. The tests for a full disk or a full temp folder are skipped when
 * FullFileSystem cannot mount. They bring about the shortage before they construct the key under
 * test. The last test plants files by hand and checks which of them removeLeftovers() takes away.
 */
#include "common/leftovers.h"
#include "common/registrykey.h"
#include "tests/support/fixtures.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

TEST(RegistryKey, KeepsTypesAcrossAReopen) {
    TempEnvironment env;
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7"));
        key.writeInteger(QStringLiteral("Sprache"), 9);
        key.writeBool(QStringLiteral("Chekcbox3"), true);
        // The leading zero shows that the text is stored as text; read back as a number it would
        // be 123456.
        key.writeString(QStringLiteral("Losnummer"), QStringLiteral("0123456"));
        // Both bytes are unprintable, so the value shows that binary data survives being stored in
        // an INI file. The explicit length makes the array exactly two bytes long.
        key.writeBinary(QStringLiteral("DateTimePicker2"), QByteArray("\x01\x02", 2));
        ASSERT_TRUE(key.sync());
        EXPECT_TRUE(QFile::exists(env.configDir() + "Valdrup/Tirelo7.ini"));
    }
    // The first key was destroyed with the block above, so this one starts from what was stored.
    RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7"));
    EXPECT_EQ(key.readInteger(QStringLiteral("Sprache")).value, 9);
    EXPECT_TRUE(key.readBool(QStringLiteral("Chekcbox3")).value);
    EXPECT_EQ(key.readString(QStringLiteral("Losnummer")).value, QStringLiteral("0123456"));
    EXPECT_EQ(key.readBinary(QStringLiteral("DateTimePicker2")).value, QByteArray("\x01\x02", 2));
    EXPECT_EQ(key.readInteger(QStringLiteral("fehlt")).state, RegistryKey::State::Absent);
}

TEST(RegistryKey, TellsAWrongTypeFromAnAbsentValue) {
    TempEnvironment env;
    RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"), QStringLiteral("Settings"));
    key.writeString(QStringLiteral("Zahl"), QStringLiteral("abc"));
    key.writeBinary(QStringLiteral("Bin"), QByteArray("x"));
    key.writeInteger(QStringLiteral("Int"), 5);
    // All three names exist, so the answer must be WrongType and not Absent. No sync() has run
    // either: reads through a key see what the same key has just written.
    EXPECT_EQ(key.readInteger(QStringLiteral("Zahl")).state, RegistryKey::State::WrongType);
    EXPECT_EQ(key.readString(QStringLiteral("Bin")).state, RegistryKey::State::WrongType);
    EXPECT_EQ(key.readBinary(QStringLiteral("Int")).state, RegistryKey::State::WrongType);
    // The refused readBinary() on this name has left the integer as it was.
    EXPECT_EQ(key.readInteger(QStringLiteral("Int")).value, 5);
}

TEST(RegistryKey, AFullDiskKeepsTheStoredSettings) {
    FullFileSystem disk;
    if (!disk.mounted()) GTEST_SKIP() << disk.reason().toStdString();
    TempEnvironment env;  // puts the config folder back afterwards
    // Has to be set before the first key is constructed, so that the settings file lands on the
    // small disk. encodeName() turns the path into the bytes the environment takes.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.folder()));
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        key.writeString(QStringLiteral("USERAGENT"), QStringLiteral("Mozilla/5.0"));
        ASSERT_TRUE(key.sync());
    }
    const QString file = disk.folder() + QStringLiteral("Valdrup/Wevrin.ini");
    const QByteArray before = Fixtures::fileBytes(file);
    // An empty snapshot would make the comparison at the end pass without showing anything.
    ASSERT_FALSE(before.isEmpty());
    // Room for the first part of the new file only.
    disk.fill(4096);
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        // Six strings of 1400 characters are at least 8400 bytes, about twice the 4096 left, so
        // the new file cannot be written whole.
        for (int i = 1; i <= 6; ++i) key.writeString(QStringLiteral("Makro%1Datei").arg(i), QString(1400, u'x'));
        EXPECT_FALSE(key.sync());
    }
    // Compared after the block, so the destructor of the key with the unsaved strings has run too.
    // Neither it nor the failed sync() may touch the stored bytes.
    EXPECT_EQ(Fixtures::fileBytes(file), before);
    const RegistryKey reopened(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
    EXPECT_EQ(reopened.readString(QStringLiteral("USERAGENT")).value, QStringLiteral("Mozilla/5.0"));
}

// The key is a temporary that dies at the end of its statement, and nobody calls sync(). The 4
// read back therefore shows that destruction stores what is pending.
TEST(RegistryKey, ChangesAreWrittenWhenTheKeyGoesOutOfScope) {
    TempEnvironment env;
    { RegistryKey(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7")).writeInteger(QStringLiteral("Sprache"), 4); }
    const RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7"));
    EXPECT_EQ(key.readInteger(QStringLiteral("Sprache")).value, 4);
    EXPECT_TRUE(QFile::exists(key.fileName()));
}

// A full /tmp at start: the private copy of the settings cannot be made.
// The stored values are still read, and nothing is written over them.
TEST(RegistryKey, ASettingsFileThatCouldNotBeCopiedIsReadAndNeverWritten) {
    TempEnvironment env;
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        key.writeInteger(QStringLiteral("Makro1"), 30);
        // 8000 characters against the 1024 that becomeFullTempFolder() is given below.
        key.writeString(QStringLiteral("Edit1"), QString(8000, u'7'));  // larger than what is left
        ASSERT_TRUE(key.sync());
        // The counter-check: with a working temp folder the same file opens without a read error.
        EXPECT_TRUE(key.readError().isEmpty());
    }
    const QString file = env.configDir() + QStringLiteral("Valdrup/Wevrin.ini");
    const QByteArray before = Fixtures::fileBytes(file);
    // Made only now, because the first key needed a temp folder with room to store the file.
    FullFileSystem tmp;
    if (!tmp.mounted()) GTEST_SKIP() << tmp.reason().toStdString();
    tmp.becomeFullTempFolder(1024);
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        // The error is known as soon as the key is constructed, before any value is read, and it
        // names the settings file and not the copy.
        EXPECT_TRUE(key.readError().contains(file)) << key.readError().toStdString();
        EXPECT_EQ(key.readInteger(QStringLiteral("Makro1")).value, 30);
        // The new value is given to the key without complaint; the refusal shows at sync(), which
        // returns false and sets writeError().
        key.writeInteger(QStringLiteral("Makro1"), 2);
        EXPECT_FALSE(key.sync());
        EXPECT_TRUE(key.writeError().contains(file)) << key.writeError().toStdString();
    }
    // The file still holds 30, even after the destructor of a key that had a 2 to store.
    EXPECT_EQ(Fixtures::fileBytes(file), before);
}

TEST(RegistryKey, AFailedWriteNamesTheFileAndTheCause) {
    FullFileSystem disk(16);
    if (!disk.mounted()) GTEST_SKIP() << disk.reason().toStdString();
    TempEnvironment env;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.folder()));
    // Filled before the key exists, so even the first settings file of this test finds no room.
    disk.fill();
    RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7"));
    key.writeString(QStringLiteral("Losnummer"), QStringLiteral("1234567"));
    EXPECT_FALSE(key.sync());
    EXPECT_TRUE(key.writeError().contains(key.fileName())) << key.writeError().toStdString();
    // The expected text is taken from the C library at run time, so the check holds in whatever
    // language the system words its errors.
    EXPECT_TRUE(key.writeError().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << key.writeError().toStdString();
}

// A crash leaves the copy of a key being replaced and its scratch folder;
// the next start removes those of this user that nothing changed for a
// minute, and leaves what a live run is writing.
TEST(RegistryKey, TheNextStartRemovesWhatACrashLeft) {
    TempEnvironment env;
    QTemporaryDir tmp;
    const QByteArray alterTmp = qgetenv("TMPDIR");
    // With TMPDIR on a folder of its own, the check at the end sees only what this test put there.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString ordner = env.configDir() + QStringLiteral("Valdrup/");
    ASSERT_TRUE(QDir().mkpath(ordner));
    // Twice the limit is clearly stale, while a file just written has an age near zero. No case
    // sits close to the border.
    const int alt = 2 * Leftovers::kStaleSeconds;
    const auto anlegen = [&](const QString& pfad, bool veraltet) {
        Fixtures::writeBytes(pfad, "x");
        if (veraltet) Fixtures::age(pfad, alt);
    };
    // Of these four only the first may go: it is old and a copy of Wevrin.ini. The second is too
    // young, the third belongs to Tirelo7, and the fourth is the settings file itself, which stays
    // however old it is.
    anlegen(ordner + QStringLiteral(".Wevrin.ini.Ab12Cd"), true);
    anlegen(ordner + QStringLiteral(".Wevrin.ini.Ef34Gh"), false);
    anlegen(ordner + QStringLiteral(".Tirelo7.ini.Ij56Kl"), true);
    anlegen(ordner + QStringLiteral("Wevrin.ini"), true);
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("Valdrup-Wevrin-key-Mn78Op")));
    anlegen(tmp.filePath(QStringLiteral("Valdrup-Wevrin-key-Mn78Op/key.ini")), true);
    // The folder is aged last, since creating key.ini inside it sets its modification time to now.
    Fixtures::age(tmp.filePath(QStringLiteral("Valdrup-Wevrin-key-Mn78Op")), alt);

    RegistryKey::removeLeftovers(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
    qputenv("TMPDIR", alterTmp);
    // The copies start with a dot, so the listing needs QDir::Hidden to show them. entryList()
    // sorts by name, which fixes the order expected here.
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".Tirelo7.ini.Ij56Kl", ".Wevrin.ini.Ef34Gh", "Wevrin.ini"}));
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}
