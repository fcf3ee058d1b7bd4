#pragma once

#include "analyser/output/tmailnachricht.h"

#include <QObject>
#include <QStringList>

// Sends one mail through libcurl's SMTP client. It touches no widget and
// blocks only the thread it lives on, so the mail window moves it to a
// thread of its own and hears from it through queued signals.
//
// A password leaves the machine only over TLS with the server's certificate
// verified: with a user name TLS is required (STARTTLS on a plain port),
// and a server that does not offer it is refused before any login. Without
// a user name TLS is used when the server offers it.
class TSmtpVersand : public QObject {
    Q_OBJECT
public:
    static constexpr int StandardPort = 25;
    static constexpr const char* Mailagent = "Valdrup Software";

    explicit TSmtpVersand(QObject* parent = nullptr);

    // The certificates that vouch for servers; the system's when empty.
    void setZertifikate(const QString& pfad) { m_zertifikate = pfad; }

    // The addresses of an address list field, without names.
    static QStringList adressen(const QString& liste);

public slots:
    // Connects, sends the mail and disconnects; emits status() along the
    // way, fehler() or empfaengerAbgelehnt() when it fails, getrennt() when
    // it had reached the server, and always fertig() at the end.
    void senden(const TMailNachricht& nachricht);

signals:
    void status(const QString& text);
    void fehler(const QString& text);
    // The server's reply to a recipient it refused.
    void empfaengerAbgelehnt(const QString& servertext);
    void getrennt();
    void fertig(bool gesendet);

private:
    QString m_zertifikate;
};
