/*
 * Sends mails straight through the sender class, without a window, and compares both ends: the
 * signals it gives, gathered in a Verlauf, and the message as the loopback server kept it. The
 * tests start from a plain base message and change the fields that matter to the case. The
 * server's message count is read before each send, so the new mail is the next number, and after a
 * failure the count must not have moved.
 */
#include "analyser/output/smtpversand.h"
#include "tests/analyser/output/smtpsink.h"
#include "tests/support/tempenvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Everything the sender reported during one send, in order of arrival. The end is kept as a list
// and the disconnects as a count, so a signal given twice fails the comparison as surely as one
// left out.
struct Verlauf {
    QStringList status;
    QStringList fehler;
    QStringList abgelehnt;
    int getrennt = 0;
    QList<bool> fertig;
};

// Returns what was reported by the time versand.senden() comes back. No event loop runs here, so
// the whole send, up to its end signal, has to happen inside that call.
Verlauf senden(const TMailNachricht& nachricht, bool zertifikatVertrauen = true) {
    Verlauf v;
    TSmtpVersand versand;
    // Left out for the case that must fail on an unknown certificate.
    if (zertifikatVertrauen) versand.setZertifikate(SmtpSink::shared().zertifikat());
    QObject::connect(&versand, &TSmtpVersand::status, [&](const QString& t) { v.status << t; });
    QObject::connect(&versand, &TSmtpVersand::fehler, [&](const QString& t) { v.fehler << t; });
    QObject::connect(&versand, &TSmtpVersand::empfaengerAbgelehnt, [&](const QString& t) { v.abgelehnt << t; });
    QObject::connect(&versand, &TSmtpVersand::getrennt, [&] { ++v.getrennt; });
    QObject::connect(&versand, &TSmtpVersand::fertig, [&](bool ok) { v.fertig << ok; });
    versand.senden(nachricht);
    return v;
}

// A message that can be sent as it is: no login, copies, attachment or receipt. The port goes into
// the host text, so 2525 gives "localhost:2525".
TMailNachricht grundnachricht(int port) {
    TMailNachricht n;
    n.host = QStringLiteral("localhost:%1").arg(port);
    n.absenderName = QStringLiteral("Valdrup Software");
    n.absender = QStringLiteral("ich@example.org");
    n.empfaengerName = QStringLiteral("Jürgen Spieler");
    n.empfaenger = QStringLiteral("du@example.org");
    n.betreff = QStringLiteral("Valdrup Zahlorak Tipp vom 18.12.2026");
    n.text = QStringLiteral("3,7,12,23,34,45,49\n \n \nWeb-Link für Online Auswertung:\nhttps://x.example/auswerten.asp?Programm=Tirelo7&Z1_1=3");
    return n;
}

// The first value of a header, or an empty string if the mail has no such header, since Qt's JSON
// classes give empty values for missing keys and places. The result is a std::string so that a
// failed comparison prints readable text.
std::string kopf(const QJsonObject& nachricht, const char* name) {
    return nachricht[QStringLiteral("headers")].toObject()[QLatin1String(name)].toArray().at(0).toString().toStdString();
}

QStringList liste(const QJsonValue& wert) {
    QStringList l;
    for (const QJsonValue& v : wert.toArray()) l << v.toString();
    return l;
}

}  // namespace

// Uses all the fields at once, with umlauts in a name and the subject, and checks the signals, the
// envelope, the headers, the text and the attachment in turn.
TEST(SmtpVersand, SendsTheWholeMailAfterALoginOverStartTls) {
    SmtpSink& sink = SmtpSink::shared();
    ASSERT_TRUE(sink.running());
    TempEnvironment umgebung;
    const QString anhang = umgebung.path(QStringLiteral("Tipp.txt"));
    {
        // The block closes the file, so its bytes are on disk before the send reads them.
        QFile f(anhang);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The control bytes and the final 0xff, which is not valid UTF-8, would be damaged if the
        // attachment were handled as text.
        f.write("Tipp\r\n\x01\x02\xff");
    }
    TMailNachricht n = grundnachricht(sink.tlsPort());
    n.benutzer = QLatin1String(SmtpSink::Benutzer);
    n.passwort = QLatin1String(SmtpSink::Passwort);
    // Copies are separated by a semicolon and may carry a name. The envelope gets the bare
    // addresses, while the header keeps the name and joins the entries with a comma.
    n.kopie = QStringLiteral("kopie1@example.org; Kopie Zwei <kopie2@example.org>");
    n.blindkopie = QStringLiteral("blind@example.org");
    n.empfangsbestaetigung = true;
    n.betreff = QStringLiteral("Grüße vom Tipp");
    n.anhang = anhang;

    const int vorher = sink.anzahl();
    const Verlauf v = senden(n);
    EXPECT_TRUE(v.fehler.isEmpty()) << v.fehler.join(u'\n').toStdString();
    EXPECT_EQ(v.fertig, QList<bool>{true});
    EXPECT_EQ(v.getrennt, 1);
    ASSERT_FALSE(v.status.isEmpty());
    EXPECT_EQ(v.status.first(), QStringLiteral("Connecting to localhost:%1.").arg(sink.tlsPort()));
    EXPECT_TRUE(v.status.contains(QStringLiteral("250 Message accepted")));
    EXPECT_EQ(v.status.last(), QStringLiteral("Disconnected."));

    const QJsonObject m = sink.nachricht(vorher + 1);
    ASSERT_FALSE(m.isEmpty());
    EXPECT_TRUE(m[QStringLiteral("tls")].toBool());
    EXPECT_EQ(m[QStringLiteral("login")].toString(), QLatin1String(SmtpSink::Benutzer));
    EXPECT_EQ(m[QStringLiteral("mail_from")].toString(), QStringLiteral("ich@example.org"));
    EXPECT_EQ(liste(m[QStringLiteral("rcpt_tos")]),
              (QStringList{"du@example.org", "kopie1@example.org", "kopie2@example.org", "blind@example.org"}));
    EXPECT_EQ(kopf(m, "from"), "Valdrup Software <ich@example.org>");
    EXPECT_EQ(kopf(m, "to"), "Jürgen Spieler <du@example.org>");
    EXPECT_EQ(kopf(m, "cc"), "kopie1@example.org, Kopie Zwei <kopie2@example.org>");
    // The blind copy is among the envelope's recipients above but must not show in the headers the
    // others receive.
    EXPECT_EQ(kopf(m, "bcc"), "");
    EXPECT_EQ(kopf(m, "subject"), "Grüße vom Tipp");
    EXPECT_EQ(kopf(m, "x-mailer"), "Valdrup Software");
    EXPECT_EQ(kopf(m, "disposition-notification-to"), "Valdrup Software <ich@example.org>");

    ASSERT_EQ(m[QStringLiteral("texts")].toArray().size(), 1);
    // The text is written with single line feeds and arrives with CR LF, as mail requires, so the
    // expected text is converted the same way.
    EXPECT_EQ(m[QStringLiteral("texts")].toArray().at(0).toString().toStdString(),
              QString(n.text).replace(u'\n', QStringLiteral("\r\n")).toStdString());
    const QJsonArray anhaenge = m[QStringLiteral("attachments")].toArray();
    ASSERT_EQ(anhaenge.size(), 1);
    const QJsonObject a = anhaenge.at(0).toObject();
    EXPECT_EQ(a[QStringLiteral("filename")].toString(), QStringLiteral("Tipp.txt"));
    EXPECT_EQ(a[QStringLiteral("content_type")].toString(), QStringLiteral("application/octet-stream"));
    EXPECT_TRUE(a[QStringLiteral("disposition")].toString().startsWith(QStringLiteral("attachment")));
    // The server's record holds the attachment in base64; decoded, it must match byte for byte.
    EXPECT_EQ(QByteArray::fromBase64(a[QStringLiteral("data")].toString().toLatin1()), QByteArray("Tipp\r\n\x01\x02\xff"));
}

// Sends the same message to both ports. Encryption follows what the server offers, and without a
// user name its absence is no error.
TEST(SmtpVersand, WithoutUserNameTlsIsUsedWhenOfferedAndNoLoginIsTried) {
    SmtpSink& sink = SmtpSink::shared();
    ASSERT_TRUE(sink.running());
    const struct {
        int port;
        bool tls;
    } cases[] = {{sink.tlsPort(), true}, {sink.plainPort(), false}};
    for (const auto& c : cases) {
        TMailNachricht n = grundnachricht(c.port);
        // An attachment that does not exist does not stop the mail, which goes out with no
        // attachment.
        n.anhang = QStringLiteral("/no/such/file.txt");
        const int vorher = sink.anzahl();
        const Verlauf v = senden(n);
        EXPECT_TRUE(v.fehler.isEmpty()) << v.fehler.join(u'\n').toStdString();
        const QJsonObject m = sink.nachricht(vorher + 1);
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m[QStringLiteral("tls")].toBool(), c.tls);
        // isNull() is true for a stored null only, not for a missing key, so the server must have
        // recorded that there was no login.
        EXPECT_TRUE(m[QStringLiteral("login")].isNull());
        EXPECT_TRUE(m[QStringLiteral("attachments")].toArray().isEmpty());
        EXPECT_EQ(kopf(m, "disposition-notification-to"), "");
        EXPECT_EQ(liste(m[QStringLiteral("rcpt_tos")]), QStringList{"du@example.org"});
    }
}

// Each message is wrong in one respect, so the error can have one cause. All cases must end with a
// single false and leave the server's count as it was.
TEST(SmtpVersand, FailuresAreReportedAndNothingIsSent) {
    SmtpSink& sink = SmtpSink::shared();
    ASSERT_TRUE(sink.running());
    TMailNachricht abgelehnt = grundnachricht(sink.tlsPort());
    abgelehnt.kopie = QStringLiteral("unbekannt@example.org");
    TMailNachricht ohneTls = grundnachricht(sink.plainPort());
    ohneTls.benutzer = QLatin1String(SmtpSink::Benutzer);
    ohneTls.passwort = QLatin1String(SmtpSink::Passwort);
    TMailNachricht falschesPasswort = grundnachricht(sink.tlsPort());
    falschesPasswort.benutzer = QLatin1String(SmtpSink::Benutzer);
    falschesPasswort.passwort = QStringLiteral("falsch");
    // Copied for its login and then given the right password, which leaves the certificate as the
    // only thing that can fail.
    TMailNachricht fremdesZertifikat = falschesPasswort;
    fremdesZertifikat.passwort = QLatin1String(SmtpSink::Passwort);
    // A port nobody listens on: the sink's, once it is closed, is not known
    // to stay free, so take port 1, which needs root to be bound.
    TMailNachricht niemand = grundnachricht(1);
    niemand.host = QStringLiteral("127.0.0.1:1");

    const struct {
        const char* fall;
        TMailNachricht nachricht;
        bool vertrauen;
        // Whether a connection came about, and with it one disconnect signal.
        bool verbunden;
        // If filled, the refusal is expected in full through its own signal; if empty, the next
        // field gives a part of the general error text.
        QString abgelehnt;
        QString fehlerEnthaelt;
    } cases[] = {
        {"refused recipient", abgelehnt, true, true, QStringLiteral("550 5.1.1 Recipient address rejected: User unknown"), {}},
        {"login without TLS", ohneTls, true, true, {}, QStringLiteral("bietet keine verschlüsselte Verbindung an")},
        {"wrong password", falschesPasswort, true, true, {}, QStringLiteral("Login denied")},
        {"certificate not trusted", fremdesZertifikat, false, true, {}, QStringLiteral("certificate")},
        {"no server listening", niemand, true, false, {}, QStringLiteral("connect")},
    };
    for (const auto& c : cases) {
        const int vorher = sink.anzahl();
        const Verlauf v = senden(c.nachricht, c.vertrauen);
        EXPECT_EQ(v.fertig, QList<bool>{false}) << c.fall;
        EXPECT_EQ(v.getrennt, c.verbunden ? 1 : 0) << c.fall;
        // A refused recipient is not reported as a general error as well, so that list has to stay
        // empty.
        if (!c.abgelehnt.isEmpty()) {
            EXPECT_EQ(v.abgelehnt, QStringList{c.abgelehnt}) << c.fall;
            EXPECT_TRUE(v.fehler.isEmpty()) << c.fall;
        } else {
            ASSERT_EQ(v.fehler.size(), 1) << c.fall;
            // Only a part is compared, without regard to case, because some of these texts carry
            // wording from the library below.
            EXPECT_TRUE(v.fehler.first().contains(c.fehlerEnthaelt, Qt::CaseInsensitive))
                << c.fall << ": " << v.fehler.first().toStdString();
        }
        // Holds for the refused copy too, although the main recipient of that mail was acceptable.
        EXPECT_EQ(sink.anzahl(), vorher) << c.fall;
    }
}
