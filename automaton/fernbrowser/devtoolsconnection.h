#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>

class QWebSocket;

// One WebSocket to a browser's DevTools endpoint, speaking its JSON
// messages: commands with an id and their replies, and events. Commands for
// one page carry the session id of that page (flat sessions), so a single
// socket serves the browser and every page it drives.
//
// A click script works one line per tick, so call() waits for the reply in
// a local event loop (user input held back). Events that arrive meanwhile
// are delivered meanwhile; their handlers must not run a tick.
class DevToolsConnection : public QObject {
    Q_OBJECT

public:
    static constexpr int kWartezeitMs = 5000;

    explicit DevToolsConnection(QObject* parent = nullptr);
    ~DevToolsConnection() override;

    // Opens the socket; false (and errorText()) when it did not open in time.
    bool open(const QUrl& url, int wartezeitMs = kWartezeitMs);
    void close();
    bool isOpen() const;

    // Sends a command and waits for its reply: the "result" object, or
    // nullopt when the browser answered with an error, did not answer in
    // time or went away (errorText() says which).
    std::optional<QJsonObject> call(const QString& method, const QJsonObject& params = {},
                                    const QString& session = {}, int wartezeitMs = kWartezeitMs);
    // Sends a command without waiting; `antwort`, when given, receives the
    // result (nullopt on an error) once it comes.
    using Antwort = std::function<void(const std::optional<QJsonObject>& result, const QString& fehler)>;
    void send(const QString& method, const QJsonObject& params = {}, const QString& session = {},
              Antwort antwort = {});

    QString errorText() const { return m_fehler; }

signals:
    void event(const QString& method, const QJsonObject& params, const QString& session);
    // The socket closed, whoever closed it.
    void closed();

private:
    void empfangen(const QString& nachricht);
    int senden(const QString& method, const QJsonObject& params, const QString& session);

    QWebSocket* m_socket;
    int m_naechsteId = 1;
    std::map<int, Antwort> m_offen;
    QString m_fehler;
};
