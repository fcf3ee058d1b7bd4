#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The loopback SMTP server of tools/smtp_sink.py: one port with STARTTLS
// and AUTH on a certificate made for the run, one without either. Every
// message it takes is kept with what the server saw of it. One per test
// program (shared()).
class SmtpSink {
public:
    static constexpr const char* Benutzer = "spieler";
    static constexpr const char* Passwort = "geheim";

    static SmtpSink& shared();

    SmtpSink();
    ~SmtpSink();
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    bool running() const { return m_tlsPort > 0 && m_plainPort > 0; }
    int tlsPort() const { return m_tlsPort; }
    int plainPort() const { return m_plainPort; }
    // The server's certificate, to trust in the client.
    QString zertifikat() const { return m_zertifikat; }

    // How many messages arrived so far.
    int anzahl();
    // Waits until message k (from 1) has arrived; empty on time-out.
    QJsonObject nachricht(int k);

private:
    void lesen();

    QTemporaryDir m_ordner;
    QProcess m_prozess;
    int m_tlsPort = 0;
    int m_plainPort = 0;
    QString m_zertifikat;
    int m_anzahl = 0;
};
