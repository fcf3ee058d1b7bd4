// The template update against a real HTTPS server on loopback.
#include "analyser/output/vorlagenaktualisierung.h"
#include "tests/support/fixtures.h"
#include "tests/support/tempenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// tools/script_server.py serving a folder; its first lines name the port and
// the certificate it made.
class SkriptServer {
public:
    // Returns once the certificate line has been read, so the port line has to come before it or
    // together with it. If python3 cannot be started or the output ends early, the port stays 0 or
    // the certificate path empty, and the tests that need the server fail later.
    SkriptServer() {
        const QString skript = qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tools/script_server.py");
        // Standard output is read for the two lines, while error messages of the script go
        // straight to the test's own output.
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(QStandardPaths::findExecutable(QStringLiteral("python3")), {skript, m_ordner.path()});
        if (!m_prozess.waitForStarted(10000)) return;
        while (m_zertifikat.isEmpty() && m_prozess.waitForReadyRead(20000)) {
            // Takes complete lines only; a half-received one stays buffered until the rest
            // arrives. For a line "PORT 8443", mid(5) leaves 8443.
            while (m_prozess.canReadLine()) {
                const QString zeile = QString::fromUtf8(m_prozess.readLine()).trimmed();
                if (zeile.startsWith(QLatin1String("PORT "))) m_port = zeile.mid(5).toInt();
                if (zeile.startsWith(QLatin1String("CERT "))) m_zertifikat = zeile.mid(5);
            }
        }
    }
    ~SkriptServer() {
        m_prozess.kill();
        // Waits for the end so that the process no longer uses the folder when that is deleted.
        m_prozess.waitForFinished(5000);
    }
    QString server() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
    QList<QSslCertificate> zertifikate() const { return QSslCertificate::fromPath(m_zertifikat); }
    // A file under "/scripts/", last changed at `geaendert`.
    void datei(const QString& name, const QByteArray& inhalt, const QDateTime& geaendert) const {
        QDir(m_ordner.path()).mkpath(QStringLiteral("scripts"));
        const QString pfad = m_ordner.path() + QStringLiteral("/scripts/") + name;
        Fixtures::writeBytes(pfad, inhalt);
        // ASSERT_TRUE needs a function without a return value, and a failure leaves this function
        // but not the calling test. The time is set after the content because writing would change
        // it again, and ReadWrite opens the file without cutting it.
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(geaendert, QFileDevice::FileModificationTime));
    }

private:
    // Declared before the process and therefore destroyed after it, so the folder exists as long
    // as it is being served.
    QTemporaryDir m_ordner;
    QProcess m_prozess;
    int m_port = 0;
    QString m_zertifikat;
};

void setzeZeit(const QString& pfad, const QDateTime& zeit) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
}

}  // namespace

// Scheme, host and port come from the setting; path and query are dropped and replaced by
// "/scripts/", the template's file name and ".txt". So ":8443/alt/?x=1" keeps its port and loses
// the rest. A name without a scheme gets https, while plain http or an empty setting gives an
// empty address.
TEST(VorlagenAktualisierung, TheAddressIsHttpsAndNamesTheTemplate) {
    const struct {
        const char* server;
        const char* adresse;
    } cases[] = {
        {"https://skripte.example", "https://skripte.example/scripts/Mein Shop.vks.txt"},
        {"skripte.example", "https://skripte.example/scripts/Mein Shop.vks.txt"},
        {"https://skripte.example:8443/alt/?x=1", "https://skripte.example:8443/scripts/Mein Shop.vks.txt"},
        {"http://skripte.example", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QUrl url = TVorlagenAktualisierung::Adresse(QString::fromLatin1(c.server), QStringLiteral("/p/Script/Mein Shop.vks"));
        EXPECT_EQ(url.toString(), QString::fromLatin1(c.adresse)) << c.server;
    }
}

TEST(VorlagenAktualisierung, ANewerServerFileReplacesTheTemplateAndEveryFailureLeavesIt) {
    SkriptServer server;
    TempEnvironment env;
    // One reference time for all files: the local template is ten days old, the server's copies
    // one day and twenty days, which puts them clearly on either side of it.
    const QDateTime jetzt = QDateTime::currentDateTimeUtc();
    server.datei(QStringLiteral("Neu.vks.txt"), "neu\r\n", jetzt.addDays(-1));
    server.datei(QStringLiteral("Alt.vks.txt"), "neu\r\n", jetzt.addDays(-20));
    const struct {
        const char* fall;
        const char* vorlage;
        bool vertraut;
        bool ersetzt;
    } cases[] = {
        {"newer on the server", "Neu.vks", true, true},
        {"older on the server", "Alt.vks", true, false},
        {"not on the server", "Fehlt.vks", true, false},
        {"a certificate nobody vouches for", "Neu.vks", false, false},
    };
    for (const auto& c : cases) {
        const QString pfad = env.path(QString::fromLatin1(c.vorlage));
        // Written anew for each case, because the first and the last use the same path and the
        // first one replaces the content.
        Fixtures::writeBytes(pfad, "alt\r\n");
        setzeZeit(pfad, jetzt.addDays(-10));
        TVorlagenAktualisierung aktualisierung;
        // The server makes its own certificate, so without this call the connection is refused and
        // the template has to stay.
        if (c.vertraut) aktualisierung.setZertifikate(server.zertifikate());
        // Connected before the check starts, so that the signal cannot be missed.
        QSignalSpy fertig(&aktualisierung, &TVorlagenAktualisierung::fertig);
        aktualisierung.pruefen(pfad, server.server());
        ASSERT_TRUE(fertig.wait(20000)) << c.fall;
        EXPECT_EQ(fertig.first().first().toBool(), c.ersetzt) << c.fall;
        EXPECT_EQ(Fixtures::fileBytes(pfad), c.ersetzt ? QByteArray("neu\r\n") : QByteArray("alt\r\n")) << c.fall;
    }
}

// Both cases end without a request: one has no server, the other no template to compare with. The
// signal still comes, with false, so a caller can wait for it in either case.
TEST(VorlagenAktualisierung, NoServerOrNoLocalFileAsksNothing) {
    TempEnvironment env;
    const QString vorhanden = env.path(QStringLiteral("Da.vks"));
    Fixtures::writeBytes(vorhanden, "alt\r\n");
    for (const auto& [server, vorlage] : {std::pair{QString(), vorhanden},
                                          std::pair{QStringLiteral("https://127.0.0.1:9"), env.path(QStringLiteral("Fehlt.vks"))}}) {
        TVorlagenAktualisierung aktualisierung;
        QSignalSpy fertig(&aktualisierung, &TVorlagenAktualisierung::fertig);
        aktualisierung.pruefen(vorlage, server);
        EXPECT_FALSE(aktualisierung.laeuft());
        // wait() counts signals from its own call onwards, so this also demands that the signal
        // arrives through the event loop and not from within pruefen().
        ASSERT_TRUE(fertig.wait(5000));
        EXPECT_FALSE(fertig.first().first().toBool());
    }
    EXPECT_EQ(Fixtures::fileBytes(vorhanden), QByteArray("alt\r\n"));
}
