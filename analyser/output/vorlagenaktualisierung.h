#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QUrl>

class QNetworkReply;

// Looks for a newer version of a click-script template on the scripts
// server: GET <server>/scripts/<file name>.txt over HTTPS, with the server's
// certificate checked. The answer replaces the local file only when that
// file exists and was last changed before the answer's Last-Modified time;
// every failure (no server set, no connection, no such file, no
// Last-Modified) leaves the file as it is and is not reported.
class TVorlagenAktualisierung : public QObject {
    Q_OBJECT
public:
    static constexpr int Zeitlimit = 10000;  // ms

    explicit TVorlagenAktualisierung(QObject* parent = nullptr);

    // The request's address; invalid when `server` is empty or names
    // another scheme than https. A bare host name means https.
    static QUrl Adresse(const QString& server, const QString& vorlage);

    // Starts the check; fertig() follows in every case, at once when there
    // is nothing to ask.
    void pruefen(const QString& vorlage, const QString& server);
    bool laeuft() const { return !m_antwort.isNull(); }

    // The certificates that vouch for servers; the system's when empty.
    void setZertifikate(const QList<QSslCertificate>& zertifikate) { m_zertifikate = zertifikate; }

signals:
    void fertig(bool ersetzt);

private:
    void beantwortet(QNetworkReply* antwort, const QString& vorlage);

    QNetworkAccessManager m_netz;
    QPointer<QNetworkReply> m_antwort;
    QList<QSslCertificate> m_zertifikate;
};
