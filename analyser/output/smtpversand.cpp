/*
 * Builds one mail from the window's fields and lets libcurl deliver it. The helpers turn raw field
 * text into header lines, bare addresses and a host with port; senden() sets all of it on one curl
 * handle and runs the transfer in the calling thread. During the transfer a callback notes the
 * server's replies in a Mitschrift, and senden() reads it afterwards to choose the failure to
 * report and to tell whether the server was reached.
 */
#include "analyser/output/smtpversand.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

// Line breaks in a field would start new header lines or commands of
// their own.
QString eineZeile(const QString& text) {
    QString t = text;
    // Each sign is replaced by itself, so a CR LF inside the text leaves two blanks; at the ends
    // trimmed() removes them.
    t.replace(u'\r', u' ').replace(u'\n', u' ');
    return t.trimmed();
}

// RFC 2047, for names and subjects beyond ASCII.
QByteArray kodiertesWort(const QString& text) {
    const QString t = eineZeile(text);
    bool ascii = true;
    for (const QChar c : t) ascii = ascii && c.unicode() < 128;
    if (ascii) return t.toLatin1();
    return "=?UTF-8?B?" + t.toUtf8().toBase64() + "?=";
}

QByteArray adresskopf(const QString& name, const QString& adresse) {
    const QByteArray a = eineZeile(adresse).toUtf8();
    // Without a name the address stands alone, with no angle brackets.
    if (eineZeile(name).isEmpty()) return a;
    QString n = eineZeile(name);
    // A double quote inside the name would end the quoted form added below too early.
    n.replace(u'"', u'\'');
    // Words and blanks stand as they are; other signs need quotes.
    static const QRegularExpression atome(QStringLiteral("^[A-Za-z0-9 !#$%&'*+/=?^_`{|}~-]+$"));
    QByteArray wort = kodiertesWort(n);
    // An encoded word loses its meaning inside quotes, so only plain names get them: "Meier, Jan"
    // has a comma, fails the pattern and is quoted, while "Jan Meier" stays bare.
    if (!wort.startsWith("=?") && !atome.match(n).hasMatch()) wort = '"' + wort + '"';
    return wort + " <" + a + '>';
}

struct Eintrag {
    QString name;
    QString adresse;
};

// Splits at "," and ";" and drops parts that hold only blanks, so a trailing separator adds no
// entry. A part ending in "<...>" gives name and address, and anything else is taken whole as an
// address.
QList<Eintrag> eintraege(const QString& liste) {
    QList<Eintrag> ergebnis;
    static const QRegularExpression trenner(QStringLiteral("[,;]"));
    static const QRegularExpression mitName(QStringLiteral("^(.*)<([^>]*)>$"));
    for (const QString& teil : liste.split(trenner, Qt::SkipEmptyParts)) {
        const QString t = eineZeile(teil);
        if (t.isEmpty()) continue;
        const auto m = mitName.match(t);
        if (m.hasMatch()) {
            QString name = m.captured(1).trimmed();
            // The quotes go because adresskopf() adds its own where needed; the size test keeps a
            // lone quote sign from counting as both the opening and the closing one.
            if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) name = name.mid(1, name.size() - 2);
            ergebnis.append({name, m.captured(2).trimmed()});
        } else {
            ergebnis.append({QString(), t});
        }
    }
    return ergebnis;
}

// The list is rebuilt instead of copied, because the field may use ";" where the header needs ","
// and names may need encoding.
QByteArray listenkopf(const QString& liste) {
    QByteArrayList teile;
    for (const Eintrag& e : eintraege(liste)) teile << adresskopf(e.name, e.adresse);
    return teile.join(", ");
}

struct Ziel {
    QString host;
    int port = TSmtpVersand::StandardPort;
};

// Splits "host:587" into host and port 587. The last colon counts, so "[::1]:587" splits after the
// bracket, and "[::1]" alone keeps its colons. When the tail is not a number from 1 to 65535, the
// whole field stays the host and the port stays at the default.
Ziel zielAus(const QString& feld) {
    Ziel z;
    z.host = eineZeile(feld);
    const qsizetype doppelpunkt = z.host.lastIndexOf(u':');
    if (doppelpunkt > 0 && !z.host.endsWith(u']')) {
        bool ok = false;
        const int port = z.host.mid(doppelpunkt + 1).toInt(&ok);
        if (ok && port > 0 && port < 65536) {
            z.port = port;
            z.host.truncate(doppelpunkt);
        }
    }
    return z;
}

// Owns a curl list and frees it at the end of the scope. Appending copies the line, so temporaries
// may be passed, but a handle given the list keeps only the pointer, and the list has to outlive
// the transfer.
struct SListe {
    curl_slist* liste = nullptr;
    ~SListe() { curl_slist_free_all(liste); }
    void add(const QByteArray& zeile) { liste = curl_slist_append(liste, zeile.constData()); }
};

// What the client hears from the server while it talks to it.
struct Mitschrift {
    TSmtpVersand* versand = nullptr;
    bool verbunden = false;
    // True while the last command sent was a RCPT TO, so the replies coming in belong to a
    // recipient.
    bool beiEmpfaenger = false;
    QString abgelehnt;
};

// libcurl calls this during the transfer, in the thread that runs senden(). Commands sent arrive
// as HEADER_OUT and replies as HEADER_IN; the data has no closing null, hence the explicit size.
// The return value has to be 0.
int mitschreiben(CURL*, curl_infotype typ, char* daten, size_t groesse, void* zeiger) {
    auto* m = static_cast<Mitschrift*>(zeiger);
    if (typ == CURLINFO_HEADER_OUT) {
        m->beiEmpfaenger = QByteArray(daten, static_cast<qsizetype>(groesse)).startsWith("RCPT TO:");
    } else if (typ == CURLINFO_HEADER_IN) {
        // Set by the first reply, not by the attempt to connect, so an unreachable host never
        // counts as reached.
        m->verbunden = true;
        for (const QByteArray& roh : QByteArray(daten, static_cast<qsizetype>(groesse)).split('\n')) {
            const QString zeile = QString::fromUtf8(roh).trimmed();
            if (zeile.isEmpty()) continue;
            emit m->versand->status(zeile);
            // SMTP replies starting with 4 or 5 are refusals. The first one is kept, as it names
            // the cause.
            if (m->beiEmpfaenger && (zeile.startsWith(u'4') || zeile.startsWith(u'5')) && m->abgelehnt.isEmpty())
                m->abgelehnt = zeile;
        }
    }
    return 0;
}

}  // namespace

TSmtpVersand::TSmtpVersand(QObject* parent) : QObject(parent) {
    // Not thread-safe in every libcurl; the window makes its sender on the
    // user-interface thread before any transfer starts.
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Lets a queued signal or call carry the mail to the sender's thread.
    qRegisterMetaType<TMailNachricht>("TMailNachricht");
}

QStringList TSmtpVersand::adressen(const QString& liste) {
    QStringList a;
    for (const Eintrag& e : eintraege(liste)) a << e.adresse;
    return a;
}

void TSmtpVersand::senden(const TMailNachricht& n) {
    const Ziel ziel = zielAus(n.host);
    // Decides two things below: whether credentials are set and whether TLS is compulsory.
    const bool anmelden = !n.benutzer.isEmpty();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        emit fehler(QStringLiteral("libcurl lässt sich nicht starten"));
        // The early exit reports its end as well, so a listener waiting for fertig() is not left
        // hanging.
        emit fertig(false);
        return;
    }
    CURL* c = curl.get();
    emit status(QStringLiteral("Connecting to %1:%2.").arg(ziel.host).arg(ziel.port));

    // Port 465 speaks TLS from the first byte; every other port starts in
    // the clear and may be lifted to TLS by STARTTLS.
    const QByteArray url = (ziel.port == 465 ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://")) +
                           QUrl::toAce(ziel.host) + ':' + QByteArray::number(ziel.port);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for its timeouts, which does not go together with transfers
    // in a thread of their own.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    // Less than one byte a second for 60 seconds ends the transfer. There is no limit on the total
    // time, so a large attachment may take as long as it needs while data flows.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    // ALL makes the transfer fail with CURLE_USE_SSL_FAILED before the login when the server
    // offers no TLS; TRY goes on in the clear, with no password to lose.
    curl_easy_setopt(c, CURLOPT_USE_SSL, anmelden ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_TRY));
    // The first option checks the certificate's chain, the second that it was issued for this
    // host; one without the other would accept a stranger's certificate.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray zertifikate = m_zertifikate.toLocal8Bit();
    if (!zertifikate.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, zertifikate.constData());
    const QByteArray benutzer = n.benutzer.toUtf8();
    const QByteArray passwort = n.passwort.toUtf8();
    if (anmelden) {
        curl_easy_setopt(c, CURLOPT_USERNAME, benutzer.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, passwort.constData());
    }

    const QByteArray von = '<' + eineZeile(n.absender).toUtf8() + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, von.constData());
    // The envelope decides who gets the mail. Blind copies appear here only and in no header
    // below, so the other recipients do not learn of them.
    SListe empfaenger;
    for (const QString& a : adressen(n.empfaenger) + adressen(n.kopie) + adressen(n.blindkopie))
        empfaenger.add('<' + a.toUtf8() + '>');
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, empfaenger.liste);

    SListe kopf;
    kopf.add("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    kopf.add("From: " + adresskopf(n.absenderName, n.absender));
    kopf.add("To: " + adresskopf(n.empfaengerName, n.empfaenger));
    if (!eintraege(n.kopie).isEmpty()) kopf.add("Cc: " + listenkopf(n.kopie));
    kopf.add("Subject: " + kodiertesWort(n.betreff));
    // The sender's domain helps to make the Message-ID unique. Without one, a name under the
    // reserved top-level domain "invalid" stands in, which can belong to nobody.
    const QString domain = eineZeile(n.absender).section(u'@', 1).trimmed();
    kopf.add("Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' +
             (domain.isEmpty() ? QByteArrayLiteral("valdrup.invalid") : domain.toUtf8()) + '>');
    kopf.add(QByteArrayLiteral("X-Mailer: ") + Mailagent);
    if (n.empfangsbestaetigung)
        kopf.add("Disposition-Notification-To: " + adresskopf(n.absenderName, n.absender));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf.liste);

    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(c), &curl_mime_free);
    curl_mimepart* text = curl_mime_addpart(mime.get());
    QString rumpf = n.text;
    // The order matters: pairs shrink to LF first, then lone CRs become LF, and only then does
    // each LF grow to CR LF. Otherwise "a\r\nb" would end up with two breaks.
    rumpf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').replace(u'\n', QStringLiteral("\r\n"));
    const QByteArray rumpfBytes = rumpf.toUtf8();
    curl_mime_data(text, rumpfBytes.constData(), static_cast<size_t>(rumpfBytes.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    // Keeps the body in short ASCII lines whatever the text holds.
    curl_mime_encoder(text, "quoted-printable");
    const QFileInfo anhang(n.anhang);
    if (!n.anhang.isEmpty() && anhang.isFile()) {
        curl_mimepart* teil = curl_mime_addpart(mime.get());
        curl_mime_filedata(teil, QFile::encodeName(anhang.absoluteFilePath()).constData());
        // Set explicitly in UTF-8, since the path above is encoded for the local file system.
        curl_mime_filename(teil, anhang.fileName().toUtf8().constData());
        curl_mime_type(teil, "application/octet-stream");
        curl_mime_encoder(teil, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    Mitschrift mitschrift;
    mitschrift.versand = this;
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &mitschreiben);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &mitschrift);
    // libcurl calls the debug function only in verbose mode, so without this line there would be
    // no status lines and no refused recipient.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    char meldung[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, meldung);

    const CURLcode ergebnis = curl_easy_perform(c);
    if (ergebnis != CURLE_OK) {
        // The server's own words about a recipient come first, because libcurl's result code would
        // give only a general failure.
        if (!mitschrift.abgelehnt.isEmpty()) {
            emit empfaengerAbgelehnt(mitschrift.abgelehnt);
        } else if (ergebnis == CURLE_USE_SSL_FAILED) {
            emit fehler(QStringLiteral("Der Server %1 bietet keine verschlüsselte Verbindung an. Benutzername und "
                                       "Passwort werden nur verschlüsselt gesendet.").arg(ziel.host));
        } else {
            QString text = QString::fromUtf8(curl_easy_strerror(ergebnis));
            const QString genauer = QString::fromUtf8(meldung).trimmed();
            // The buffer stays empty when libcurl has no details, and the general text is not
            // repeated when both are the same.
            if (!genauer.isEmpty() && genauer != text) text += QStringLiteral(": ") + genauer;
            emit fehler(text);
        }
    }
    if (mitschrift.verbunden) {
        emit status(QStringLiteral("Disconnected."));
        emit getrennt();
    }
    emit fertig(ergebnis == CURLE_OK);
}
