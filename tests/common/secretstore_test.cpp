/*
 * Protects strings with a key file in the temporary config folder and reveals them again. The
 * first protect() of a non-empty value creates the key and later calls reuse it, so a stored value
 * opens only as long as that file stays the same. Text that does not carry the store's prefix
 * counts as plain and is handed back unchanged.
 */
#include "common/secretstore.h"
#include "tests/support/tempenvironment.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(SecretStore, ProtectedValuesOpenAgainAndHideTheSecret) {
    TempEnvironment umgebung;
    for (const QString& geheim : {QStringLiteral("hunter2"), QStringLiteral("Grüße & ; = \"quoted\""),
                                  QString(300, u'x')}) {
        const IoValue<QString> gespeichert = SecretStore::protect(geheim);
        ASSERT_TRUE(gespeichert.ok) << gespeichert.error.toStdString();
        EXPECT_TRUE(SecretStore::isProtected(gespeichert.value));
        EXPECT_FALSE(gespeichert.value.contains(geheim));
        const IoValue<QString> offen = SecretStore::reveal(gespeichert.value);
        ASSERT_TRUE(offen.ok) << offen.error.toStdString();
        EXPECT_EQ(offen.value, geheim);
        // A fresh nonce each time: equal secrets do not look equal.
        EXPECT_NE(SecretStore::protect(geheim).value, gespeichert.value);
    }
}

TEST(SecretStore, KeyFileIsTheUsersAloneAndStaysTheSame) {
    TempEnvironment umgebung;
    const QString pfad = SecretStore::keyPath();
    EXPECT_TRUE(pfad.startsWith(umgebung.configDir()));
    // Asking for the path does not create the key; the first protect() does.
    EXPECT_FALSE(QFile::exists(pfad));
    const QString erster = SecretStore::protect(QStringLiteral("eins")).value;
    ASSERT_TRUE(QFile::exists(pfad));
    // Masks out reading and writing for the owner and fails on whatever is left. Mode 0600 leaves
    // nothing, while 0640 would leave ReadGroup.
    EXPECT_EQ(QFileInfo(pfad).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(pfad).size(), 32);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray schluessel = datei.readAll();
    datei.close();
    // A second secret must not replace the key, or the value in erster could no longer be opened.
    ASSERT_TRUE(SecretStore::protect(QStringLiteral("zwei")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), schluessel);
    EXPECT_EQ(SecretStore::reveal(erster).value, QStringLiteral("eins"));
}

TEST(SecretStore, PlainAndEmptyValuesAndForeignKeys) {
    TempEnvironment umgebung;
    // An empty value has nothing to hide: it stays empty and no key is made for it. This has to
    // run before the first real protect() of the test, which creates the file.
    EXPECT_EQ(SecretStore::protect(QString()).value, QString());
    EXPECT_FALSE(QFile::exists(SecretStore::keyPath()));
    // With the prefix but no usable content, reveal() must fail and give an empty value, not the
    // stored text.
    const struct {
        QString stored;
        bool ok;
        QString plain;
    } cases[] = {
        {QStringLiteral("plain-old"), true, QStringLiteral("plain-old")},
        {QString(), true, QString()},
        {QStringLiteral("sodium-secretbox:AAAA"), false, QString()},
        {QStringLiteral("sodium-secretbox:!!"), false, QString()},
    };
    for (const auto& c : cases) {
        const IoValue<QString> offen = SecretStore::reveal(c.stored);
        EXPECT_EQ(offen.ok, c.ok) << c.stored.toStdString();
        EXPECT_EQ(offen.value, c.plain) << c.stored.toStdString();
    }
    // A value protected under another user's key does not open with ours.
    const QString gespeichert = SecretStore::protect(QStringLiteral("geheim")).value;
    // Without its file the next protect() makes a new key, which puts the older value in the
    // position of one from another user. It must be reported as an error and not come out as
    // garbage.
    QFile::remove(SecretStore::keyPath());
    ASSERT_TRUE(SecretStore::protect(QStringLiteral("neuer Schlüssel")));
    EXPECT_FALSE(SecretStore::reveal(gespeichert).ok);
}
