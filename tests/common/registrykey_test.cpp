#include "common/registrykey.h"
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
