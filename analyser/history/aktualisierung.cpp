/*
 * Fetches missing draws from a server, one request per day, and appends them to the archive.
 * `starten` picks the day after the last stored draw; from there `naechsteAnfrage` and `antwortDa`
 * alternate through the network signals, moving m_tag on by a day, until it passes `heute`, an
 * error occurs or `stoppen` is called. m_laeuft marks a run in progress and is checked again after
 * signals, since a receiver may stop the run from within one. A run ends through `beenden`, which
 * reports the outcome once.
 */
#include "analyser/history/aktualisierung.h"

#include "analyser/history/antwortzeile.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

TAktualisierung::TAktualisierung(TZiehungsArchiv archiv, QObject* parent)
    : QObject(parent), m_archiv(std::move(archiv)), m_netz(new QNetworkAccessManager(this)), m_uhr(new QTimer(this)) {
    // No proxy but the one the player entered, whatever the environment says.
    m_netz->setProxy(QNetworkProxy::NoProxy);
    // A server that sends a byte now and then never trips the transfer
    // time-out; this bounds the request as a whole.
    m_uhr->setSingleShot(true);
    connect(m_uhr, &QTimer::timeout, this, [this] {
        if (!m_antwort) return;
        // Set before the abort, because aborting emits `finished` and `antwortDa` reads the flag
        // to treat the reply as one without a status.
        m_zeitUm = true;
        m_antwort->abort();
    });
}

TAktualisierung::~TAktualisierung() {
    if (m_antwort) {
        // Disconnected first, since `abort` emits `finished` and would otherwise call `antwortDa`
        // on an object being destroyed.
        m_antwort->disconnect(this);
        m_antwort->abort();
    }
}

QUrl TAktualisierung::Anfrageadresse(const QString& basisAdresse, const QDate& tag) {
    // Blanks and trailing slashes go, so that the path appended below follows exactly one slash
    // however the base was typed.
    QString basis = basisAdresse.trimmed();
    while (basis.endsWith(QLatin1Char('/'))) basis.chop(1);
    return QUrl(basis + QStringLiteral("/zahlen/lotto_neu.asp?Programm=Tirelo7&Datum=") +
                tag.toString(QStringLiteral("yyyyMMdd")));
}

void TAktualisierung::starten(const TAktualisierungsAuftrag& auftrag) {
    // A second start during a run is ignored and leaves the running order and day untouched.
    if (m_laeuft) return;
    m_auftrag = auftrag;
    m_laeuft = true;
    if (!m_archiv.Vorhanden()) {
        // A missing archive is created first, so that reading the last draw and appending later
        // have a file to work on.
        if (const IoResult angelegt = m_archiv.Anlegen(); !angelegt) {
            beenden({TAktualisierungsEnde::Dateifehler, angelegt.error});
            return;
        }
    }
    const auto letzte = m_archiv.LetzteZiehung();
    if (!letzte) {
        beenden({TAktualisierungsEnde::Dateifehler, letzte.error});
        return;
    }
    // Asking resumes on the day after the newest stored draw, so that draw is not fetched again.
    // An archive without draws begins at ErsterTagLeer.
    m_tag = letzte.value.gefunden ? letzte.value.ziehung.tag().addDays(1) : ErsterTagLeer();
    naechsteAnfrage();
}

void TAktualisierung::stoppen() {
    if (!m_laeuft) return;
    if (m_antwort) {
        // Keeps the `finished` signal of the abort from reaching `antwortDa`, which would process
        // the reply and move on to the next day.
        m_antwort->disconnect(this);
        m_antwort->abort();
        m_antwort->deleteLater();
    }
    m_uhr->stop();
    // Ends with the same default result as a run that has asked for every day.
    beenden({});
}

void TAktualisierung::naechsteAnfrage() {
    if (!m_laeuft) return;
    // `heute` itself is still asked for; only a later day ends the run.
    if (m_tag > m_auftrag.heute) {
        beenden({});
        return;
    }
    emit tagAngefragt(m_tag);
    if (m_auftrag.proxyHost.isEmpty()) {
        m_netz->setProxy(QNetworkProxy::NoProxy);
    } else {
        bool ok = false;
        const uint port = m_auftrag.proxyPort.trimmed().toUInt(&ok, 10);
        // The range is checked before the cast to 16 bits, which would turn 65536 into 0 and 65616
        // into 80.
        if (!ok || port > 65535) {
            beenden({TAktualisierungsEnde::Proxyfehler,
                     QStringLiteral("„%1“ ist keine gültige Portnummer.").arg(m_auftrag.proxyPort)});
            return;
        }
        const QNetworkProxy proxy(QNetworkProxy::HttpProxy, m_auftrag.proxyHost, static_cast<quint16>(port));
        if (m_netz->proxy() != proxy) m_netz->setProxy(proxy);
    }

    QNetworkRequest anfrage(Anfrageadresse(m_auftrag.basisAdresse, m_tag));
    anfrage.setRawHeader("Accept", "text/html, */*");
    anfrage.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    anfrage.setTransferTimeout(m_auftrag.zeitlimit);
    emit statusText(0, QStringLiteral("Loading"));
    // Cleared for each request, or one time-out would make every later reply count as empty.
    m_zeitUm = false;
    m_antwort = m_netz->get(anfrage);
    // The reply never holds more than its bound in memory.
    m_antwort->setReadBufferSize(Antwortzeile::MaxBytes + 1);
    // Connected to metaDataChanged as well, so that an announced length over the bound ends the
    // request before the body is loaded.
    connect(m_antwort, &QNetworkReply::metaDataChanged, this, &TAktualisierung::antwortWaechst);
    connect(m_antwort, &QNetworkReply::readyRead, this, &TAktualisierung::antwortWaechst);
    connect(m_antwort, &QNetworkReply::finished, this, &TAktualisierung::antwortDa);
    m_uhr->start(m_auftrag.zeitlimit);
}

void TAktualisierung::antwortWaechst() {
    if (!m_antwort) return;
    // Without a Content-Length header this is 0, and the bytes that actually arrived decide.
    const qint64 angekuendigt = m_antwort->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (angekuendigt > Antwortzeile::MaxBytes || m_antwort->bytesAvailable() > Antwortzeile::MaxBytes) antwortZuGross();
}

void TAktualisierung::antwortZuGross() {
    QNetworkReply* antwort = m_antwort;
    // Cleared and disconnected before the abort, so that neither `antwortDa` nor a further
    // `antwortWaechst` handles this reply a second time.
    m_antwort = nullptr;
    m_uhr->stop();
    antwort->disconnect(this);
    // The beginning is taken before the abort, for the excerpt in the error message.
    const QByteArray anfang = antwort->peek(Antwortzeile::MaxBytes);
    antwort->abort();
    antwort->deleteLater();
    zuGross(anfang);
}

void TAktualisierung::zuGross(const QByteArray& anfang) {
    emit statusText(0, QStringLiteral("Received %1 bytes").arg(anfang.size()));
    antwortFehler(QStringLiteral("Die Antwort ist länger als %1 Bytes.").arg(Antwortzeile::MaxBytes), anfang);
}

void TAktualisierung::antwortDa() {
    QNetworkReply* antwort = m_antwort;
    m_antwort = nullptr;
    // Nothing is left to do when the reply was already taken over by `antwortZuGross`.
    if (!antwort) return;
    // Deferred deletion, because this slot runs inside a signal of the reply itself.
    antwort->deleteLater();
    m_uhr->stop();
    // A request that failed without an HTTP status (no connection, time-out)
    // counts as a reply with no lines; so does one that took too long.
    const int status = m_zeitUm ? 0 : antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString grund = antwort->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // Reads one byte more than allowed, so that a body over the bound is told apart from one that
    // fills it exactly.
    const QByteArray body = status > 0 ? antwort->read(Antwortzeile::MaxBytes + 1) : QByteArray();
    if (body.size() > Antwortzeile::MaxBytes) {
        zuGross(body);
        return;
    }
    // False means the run has ended, by an error or a stop; going on would send another request.
    if (!antwortVerarbeiten(status, grund, body)) return;
    m_tag = m_tag.addDays(1);
    emit statusText(1, m_tag.toString(QStringLiteral("dd.MM.yyyy")));
    naechsteAnfrage();
}

bool TAktualisierung::antwortVerarbeiten(int status, const QString& grund, const QByteArray& body) {
    emit statusText(0, QStringLiteral("Received %1 bytes").arg(body.size()));
    emit statusText(1, QStringLiteral("Not guarantee the accuracy of the numbers!"));
    if (status == 500) {
        emit statusText(0, m_tag.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" noch nicht da!"));
    } else if (status > 200) {
        emit statusText(0, QStringLiteral("Failed : %1 %2").arg(status).arg(grund));
    } else if (status == 200) {
        return zeilenSpeichern(body);
    }
    // A status other than 200 stores nothing and does not end the run: the next day is asked for
    // unless a receiver of the signals stopped it.
    return m_laeuft;
}

bool TAktualisierung::zeilenSpeichern(const QByteArray& body) {
    const Antwortzeile::Antwort antwort = Antwortzeile::auswerten(body, m_tag);
    // A reply rejected as a whole ends the run before any of its draws is stored.
    if (!antwort.abgelehnt.isEmpty()) {
        antwortFehler(antwort.abgelehnt, body);
        return false;
    }
    for (const TZiehung& ziehung : antwort.ziehungen) {
        emit ziehungEmpfangen(ziehung);
        // The draw is appended even if a receiver of the signal above stopped the run; the check
        // of m_laeuft below only holds back those after it.
        if (const IoResult angehaengt = m_archiv.Anhaengen(ziehung); !angehaengt) {
            beenden({TAktualisierungsEnde::Dateifehler, angehaengt.error});
            return false;
        }
        // The window may have stopped the run while showing the draw.
        if (!m_laeuft) return false;
    }
    // Checked after the loop, so the draws that could be read from the reply are kept before the
    // run ends with the error.
    if (antwort.unlesbareZeile) {
        beenden({TAktualisierungsEnde::Zeilenfehler, Antwortzeile::auszug(body)});
        return false;
    }
    return m_laeuft;
}

void TAktualisierung::antwortFehler(const QString& grund, const QByteArray& body) {
    // The three texts are passed to a single `arg` call, which fills the places in one pass; a
    // "%1" inside the server's text is therefore left alone.
    beenden({TAktualisierungsEnde::Zeilenfehler,
             QStringLiteral("Die Antwort des Servers für den %1 ist keine Ziehung. %2\n\n%3")
                 .arg(m_tag.toString(QStringLiteral("dd.MM.yyyy")), grund, Antwortzeile::auszug(body))});
}

void TAktualisierung::beenden(TAktualisierungsEnde ende) {
    // Makes a second call harmless: an error found after a receiver has already stopped the run
    // reports nothing more.
    if (!m_laeuft) return;
    // Reset before the signal, so that a receiver of `beendet` can start a new run at once.
    m_laeuft = false;
    m_netz->clearConnectionCache();
    emit beendet(ende);
}

QString TAktualisierung::Zusammenfassung(int anzahl, const QDate& letzte) {
    // With a count of 0 the date is not used, so the caller need not have a valid one.
    if (anzahl == 0) return QStringLiteral("Aktualisierung beendet: der Server hatte keine neue Ziehung.");
    return QStringLiteral("Aktualisierung beendet: %1 neue Ziehung(en), die letzte vom %2.")
        .arg(anzahl)
        .arg(letzte.toString(QStringLiteral("dd.MM.yyyy")));
}
