/*
 * Writes mail settings to an ini file in a temporary folder and reads them back, looking at the
 * raw lines as well as the returned values. The cases cover a missing file, a full round trip, a
 * file with a plain password and foreign content, and a lost key. Reading back shows that nothing
 * is lost; the raw text shows that the password is not stored readably.
 */
#include "analyser/output/maileinstellungsdatei.h"
#include "common/secretstore.h"
#include "common/textfile.h"
#include "tests/support/tempenvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Returns the text after the first "key=" and is strict about case and blanks. "(absent)" keeps a
// missing key apart from one with an empty value.
QString schluesselwert(const QStringList& zeilen, const QString& schluessel) {
    for (const QString& z : zeilen) {
        if (z.startsWith(schluessel + u'=')) return z.mid(schluessel.size() + 1);
    }
    return QStringLiteral("(absent)");
}

// The password holds '=', ';' and non-ASCII letters, which a careless ini reader would cut or
// garble.
TMailEinstellungen beispiel() {
    return {QStringLiteral("mail.example:587"), QStringLiteral("spieler"), QStringLiteral("s3cret=;Grüße"),
            QStringLiteral("ich@example.org"), QStringLiteral("du@example.org"),
            QStringLiteral("a@example.org, b@example.org")};
}

}  // namespace

TEST(MailEinstellungsdatei, AMissingFileGivesEmptyFieldsAndIsCreatedWithTheKeys) {
    TempEnvironment umgebung;
    const QString pfad = umgebung.path(QStringLiteral("Tirelo7.ini"));
    const TMailEinstellungen leer = MailEinstellungsdatei::lesen(pfad);
    EXPECT_EQ(leer, TMailEinstellungen{});
    ASSERT_TRUE(MailEinstellungsdatei::schreiben(pfad, leer).ok);
    const IoValue<QStringList> zeilen = TextFile::readLines(pfad);
    ASSERT_TRUE(zeilen.ok);
    // An empty password is written as a bare "Pass=", not as protected text.
    EXPECT_EQ(zeilen.value, (QStringList{"[SMTP]", "Host=", "User=", "Pass=", "", "[MAIL]", "From=", "To=", "CC="}));
}

TEST(MailEinstellungsdatei, RoundTripKeepsTheValuesAndProtectsThePassword) {
    TempEnvironment umgebung;
    const QString pfad = umgebung.path(QStringLiteral("Tirelo7.ini"));
    ASSERT_TRUE(MailEinstellungsdatei::schreiben(pfad, beispiel()).ok);
    EXPECT_EQ(MailEinstellungsdatei::lesen(pfad), beispiel());
    const QStringList zeilen = TextFile::readLines(pfad).value;
    EXPECT_EQ(schluesselwert(zeilen, QStringLiteral("Host")), QStringLiteral("mail.example:587"));
    const QString pass = schluesselwert(zeilen, QStringLiteral("Pass"));
    EXPECT_TRUE(SecretStore::isProtected(pass));
    EXPECT_FALSE(pass.contains(QStringLiteral("s3cret")));
    // Searches the whole file, so a copy of the password outside the Pass line would be found too.
    EXPECT_FALSE(TextFile::readText(pfad).value.contains(QStringLiteral("s3cret")));
}

TEST(MailEinstellungsdatei, APlainPasswordIsReadAndStoredProtectedNextTime) {
    TempEnvironment umgebung;
    const QString pfad = umgebung.path(QStringLiteral("Tirelo7.ini"));
    // Written by hand or by an older version: other case, blanks, other
    // sections and comments, which stay.
    ASSERT_TRUE(TextFile::writeLines(pfad, {"; mine", "[smtp]", "host = alt.example ", "PASS=klartext",
                                            "Extra=bleibt", "", "[Anderes]", "x=1"}).ok);
    TMailEinstellungen werte = MailEinstellungsdatei::lesen(pfad);
    // The key is found despite the blanks around '=', and the trailing blank is trimmed from the
    // value.
    EXPECT_EQ(werte.host, QStringLiteral("alt.example"));
    EXPECT_EQ(werte.passwort, QStringLiteral("klartext"));
    EXPECT_EQ(werte.absender, QString());
    ASSERT_TRUE(MailEinstellungsdatei::schreiben(pfad, werte).ok);

    const QStringList zeilen = TextFile::readLines(pfad).value;
    EXPECT_FALSE(TextFile::readText(pfad).value.contains(QStringLiteral("klartext")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("; mine")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Extra=bleibt")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("x=1")));
    // The old file had no such section, so writing adds it, and just once.
    EXPECT_EQ(zeilen.count(QStringLiteral("[MAIL]")), 1);
    EXPECT_EQ(MailEinstellungsdatei::lesen(pfad).passwort, QStringLiteral("klartext"));
}

TEST(MailEinstellungsdatei, APasswordThatNoLongerOpensGivesAnEmptyFieldAndSaysWhy) {
    TempEnvironment umgebung;
    const QString pfad = umgebung.path(QStringLiteral("Tirelo7.ini"));
    ASSERT_TRUE(MailEinstellungsdatei::schreiben(pfad, beispiel()).ok);
    // Without its key file the stored password can no longer be decrypted, although the ini file
    // itself is unchanged.
    QFile::remove(SecretStore::keyPath());
    QString fehler;
    const TMailEinstellungen werte = MailEinstellungsdatei::lesen(pfad, &fehler);
    EXPECT_EQ(werte.passwort, QString());
    // The failure is limited to the password; the other fields are still read, and the reason
    // comes back through the second argument.
    EXPECT_EQ(werte.host, beispiel().host);
    EXPECT_FALSE(fehler.isEmpty());
}
