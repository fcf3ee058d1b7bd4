#include "common/registrykey.h"
#include "tests/support/fixtures.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/tempenvironment.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(RegistryKey, KeepsTypesAcrossAReopen) {
    TempEnvironment env;
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7"));
        key.writeInteger(QStringLiteral("Sprache"), 9);
        key.writeBool(QStringLiteral("Chekcbox3"), true);
        key.writeString(QStringLiteral("Losnummer"), QStringLiteral("0123456"));
        key.writeBinary(QStringLiteral("DateTimePicker2"), QByteArray("\x01\x02", 2));
        ASSERT_TRUE(key.sync());
        EXPECT_TRUE(QFile::exists(env.configDir() + "Valdrup/Tirelo7.ini"));
    }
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
    EXPECT_EQ(key.readInteger(QStringLiteral("Zahl")).state, RegistryKey::State::WrongType);
    EXPECT_EQ(key.readString(QStringLiteral("Bin")).state, RegistryKey::State::WrongType);
    EXPECT_EQ(key.readBinary(QStringLiteral("Int")).state, RegistryKey::State::WrongType);
    EXPECT_EQ(key.readInteger(QStringLiteral("Int")).value, 5);
}

TEST(RegistryKey, AFullDiskKeepsTheStoredSettings) {
    FullFileSystem disk;
    if (!disk.mounted()) GTEST_SKIP() << disk.reason().toStdString();
    TempEnvironment env;  // puts the config folder back afterwards
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.folder()));
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        key.writeString(QStringLiteral("USERAGENT"), QStringLiteral("Mozilla/5.0"));
        ASSERT_TRUE(key.sync());
    }
    const QString file = disk.folder() + QStringLiteral("Valdrup/Wevrin.ini");
    const QByteArray before = Fixtures::fileBytes(file);
    ASSERT_FALSE(before.isEmpty());
    // Room for the first part of the new file only.
    disk.fill(4096);
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        for (int i = 1; i <= 6; ++i) key.writeString(QStringLiteral("Makro%1Datei").arg(i), QString(1400, u'x'));
        EXPECT_FALSE(key.sync());
    }
    EXPECT_EQ(Fixtures::fileBytes(file), before);
    const RegistryKey reopened(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
    EXPECT_EQ(reopened.readString(QStringLiteral("USERAGENT")).value, QStringLiteral("Mozilla/5.0"));
}

TEST(RegistryKey, ChangesAreWrittenWhenTheKeyGoesOutOfScope) {
    TempEnvironment env;
    { RegistryKey(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7")).writeInteger(QStringLiteral("Sprache"), 4); }
    const RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7"));
    EXPECT_EQ(key.readInteger(QStringLiteral("Sprache")).value, 4);
    EXPECT_TRUE(QFile::exists(key.fileName()));
}
