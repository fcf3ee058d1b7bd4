/*
 * Fetches a template over HTTPS and overwrites the local copy when the server's is newer. pruefen
 * builds the address and sends the request; the reply's finished signal then passes the reply and
 * the captured path to beantwortet, which decides and emits fertig. Both outcomes are reported
 * from the event loop, after pruefen has returned, so the object has to live until then for fertig
 * to arrive.
 */
#include "analyser/output/vorlagenaktualisierung.h"

#include "common/atomicfile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

TVorlagenAktualisierung::TVorlagenAktualisierung(QObject* parent) : QObject(parent) {}

QUrl TVorlagenAktualisierung::Adresse(const QString& server, const QString& vorlage) {
    const QString basis = server.trimmed();
    if (basis.isEmpty() || vorlage.isEmpty()) return {};
    // Without a scheme QUrl would take a bare host name for a path and leave host() empty.
    QUrl url(basis.contains(QLatin1String("://")) ? basis : QStringLiteral("https://") + basis);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return {};
    url.setPath(QStringLiteral("/scripts/") + QFileInfo(vorlage).fileName() + QStringLiteral(".txt"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

void TVorlagenAktualisierung::pruefen(const QString& vorlage, const QString& server) {
    const QUrl url = Adresse(server, vorlage);
    if (!url.isValid() || !QFileInfo(vorlage).isFile()) {
        QTimer::singleShot(0, this, [this] { emit fertig(false); });
        return;
    }
    QNetworkRequest anfrage(url);
    // A redirect may not lead away from https, where the certificate vouches for the server.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A timeout aborts the request, which still ends in finished, so fertig(false) follows.
    anfrage.setTransferTimeout(Zeitlimit);
    if (!m_zertifikate.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates(m_zertifikate);
        anfrage.setSslConfiguration(ssl);
    }
    QNetworkReply* antwort = m_netz.get(anfrage);
    m_antwort = antwort;
    connect(antwort, &QNetworkReply::finished, this, [this, antwort, vorlage] { beantwortet(antwort, vorlage); });
}

void TVorlagenAktualisierung::beantwortet(QNetworkReply* antwort, const QString& vorlage) {
    // m_antwort clears itself only when the reply is really deleted, so laeuft() is still true
    // inside a slot that fertig calls directly.
    antwort->deleteLater();
    bool ersetzt = false;
    const QDateTime geaendert = antwort->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (antwort->error() == QNetworkReply::NoError && status == 200 && geaendert.isValid()) {
        const QFileInfo lokal(vorlage);
        // Equal times leave the file alone. The file is looked up again because it may have gone
        // while the request ran.
        if (lokal.isFile() && lokal.lastModified().toUTC() < geaendert.toUTC()) {
            ersetzt = static_cast<bool>(AtomicFile::write(vorlage, antwort->readAll()));
        }
    }
    emit fertig(ersetzt);
}
