/*
 * Matches commands and replies on one WebSocket by number: each command takes the next id, its
 * handler waits in m_offen under that id, and the message carrying the id removes the handler and
 * runs it. Messages without an id but with a method name go out as events. The blocking open() and
 * call() sit on top of this and run a nested event loop until their answer or the timeout comes.
 * When the socket disconnects, the handlers still waiting are answered with an error, which also
 * releases a blocked call().
 */
#include "automaton/fernbrowser/devtoolsconnection.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>

#include <memory>

namespace {

// Waits in a local loop until `fertig` or the time runs out.
void warten(QObject* quelle, const std::function<bool()>& fertig, int wartezeitMs, QEventLoop& schleife) {
    // quit() has no effect on a loop that is not running yet, so an answer that came before exec()
    // must be noticed here; otherwise the wait would last until the timer fires.
    if (fertig()) return;
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, &schleife, &QEventLoop::quit);
    QObject::connect(quelle, &QObject::destroyed, &schleife, &QEventLoop::quit);
    uhr.start(wartezeitMs);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

DevToolsConnection::DevToolsConnection(QObject* parent) : QObject(parent), m_socket(new QWebSocket) {
    // As a child, the socket is deleted by the QObject base destructor, after the members of this
    // class are gone.
    m_socket->setParent(this);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &DevToolsConnection::empfangen);
    connect(m_socket, &QWebSocket::disconnected, this, [this] {
        // Whoever still waits for a reply gets none.
        auto offen = std::move(m_offen);
        // A moved-from map is valid but not certain to be empty. The handlers run from the local
        // map, so one that changes m_offen cannot disturb the loop.
        m_offen.clear();
        for (auto& [id, antwort] : offen) {
            if (antwort) antwort(std::nullopt, QStringLiteral("Verbindung zum Browser getrennt"));
        }
        emit closed();
    });
}

DevToolsConnection::~DevToolsConnection() {
    // No reply handler may run while this object is half gone.
    m_offen.clear();
    // The socket outlives m_offen, and a signal it emits while being deleted must not reach the
    // handlers connected in the constructor.
    m_socket->disconnect(this);
}

bool DevToolsConnection::open(const QUrl& url, int wartezeitMs) {
    QEventLoop schleife;
    auto fertig = std::make_shared<bool>(false);
    // The flag records an end that comes before the loop runs. It is set for a disconnect too, so
    // a failed attempt need not use up the whole waiting time.
    const auto ende = [&schleife, fertig] {
        *fertig = true;
        schleife.quit();
    };
    const QMetaObject::Connection verbunden = connect(m_socket, &QWebSocket::connected, &schleife, ende);
    const QMetaObject::Connection getrennt = connect(m_socket, &QWebSocket::disconnected, &schleife, ende);
    m_socket->open(url);
    warten(this, [fertig] { return *fertig; }, wartezeitMs, schleife);
    disconnect(verbunden);
    disconnect(getrennt);
    // Connection, disconnect and timeout all end the wait alike, so the socket's state decides.
    if (isOpen()) return true;
    m_fehler = m_socket->errorString().isEmpty() ? QStringLiteral("keine Antwort von ") + url.toString()
                                                 : m_socket->errorString();
    // Drops an attempt still under way, so that it cannot succeed after failure was reported.
    m_socket->abort();
    return false;
}

void DevToolsConnection::close() {
    if (m_socket->state() != QAbstractSocket::UnconnectedState) m_socket->close();
}

bool DevToolsConnection::isOpen() const { return m_socket->state() == QAbstractSocket::ConnectedState; }

int DevToolsConnection::senden(const QString& method, const QJsonObject& params, const QString& session) {
    const int id = m_naechsteId++;
    QJsonObject nachricht{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}};
    // Empty parameters and an empty session are left out of the message; without a session id the
    // command goes to the browser itself.
    if (!params.isEmpty()) nachricht.insert(QStringLiteral("params"), params);
    if (!session.isEmpty()) nachricht.insert(QStringLiteral("sessionId"), session);
    m_socket->sendTextMessage(QString::fromUtf8(QJsonDocument(nachricht).toJson(QJsonDocument::Compact)));
    return id;
}

void DevToolsConnection::send(const QString& method, const QJsonObject& params, const QString& session,
                              Antwort antwort) {
    if (!isOpen()) {
        // Here the handler runs before send() returns, so a caller must be ready for its answer at
        // once.
        if (antwort) antwort(std::nullopt, QStringLiteral("keine Verbindung zum Browser"));
        return;
    }
    const int id = senden(method, params, session);
    // Replies are read from the event loop, so storing the handler after sending is early enough.
    // A command without a handler leaves no entry, and its reply is dropped in empfangen().
    if (antwort) m_offen.emplace(id, std::move(antwort));
}

std::optional<QJsonObject> DevToolsConnection::call(const QString& method, const QJsonObject& params,
                                                    const QString& session, int wartezeitMs) {
    if (!isOpen()) {
        m_fehler = QStringLiteral("keine Verbindung zum Browser");
        return std::nullopt;
    }
    // The reply may come after we gave up; it then lands here and nowhere else.
    struct Ergebnis {
        // Separate from the value because an error reply is an answer too: da is then true while
        // wert stays empty.
        bool da = false;
        std::optional<QJsonObject> wert;
        QString fehler;
        QEventLoop* schleife = nullptr;
    };
    auto ergebnis = std::make_shared<Ergebnis>();
    QEventLoop schleife;
    ergebnis->schleife = &schleife;
    send(method, params, session, [ergebnis](const std::optional<QJsonObject>& wert, const QString& fehler) {
        ergebnis->da = true;
        ergebnis->wert = wert;
        ergebnis->fehler = fehler;
        if (ergebnis->schleife) ergebnis->schleife->quit();
    });
    warten(this, [ergebnis] { return ergebnis->da; }, wartezeitMs, schleife);
    // The loop dies with this call, but the handler in m_offen may still hold the shared result.
    // Without the reset a late reply would call quit() on a destroyed loop.
    ergebnis->schleife = nullptr;
    if (!ergebnis->da) {
        m_fehler = method + QStringLiteral(": keine Antwort vom Browser");
        return std::nullopt;
    }
    if (!ergebnis->wert) m_fehler = method + QStringLiteral(": ") + ergebnis->fehler;
    return ergebnis->wert;
}

void DevToolsConnection::empfangen(const QString& nachricht) {
    // Text that is no JSON object becomes an empty object, which has neither id nor method and is
    // ignored.
    const QJsonObject objekt = QJsonDocument::fromJson(nachricht.toUtf8()).object();
    if (objekt.contains(QStringLiteral("id"))) {
        const auto offen = m_offen.find(objekt.value(QStringLiteral("id")).toInt());
        if (offen == m_offen.end()) return;
        // The entry leaves the map before its handler runs, so a disconnect during the handler
        // cannot answer the same command a second time.
        Antwort antwort = std::move(offen->second);
        m_offen.erase(offen);
        if (objekt.contains(QStringLiteral("error"))) {
            antwort(std::nullopt, objekt.value(QStringLiteral("error")).toObject().value(QStringLiteral("message"))
                                      .toString());
        } else {
            antwort(objekt.value(QStringLiteral("result")).toObject(), QString());
        }
        return;
    }
    const QString methode = objekt.value(QStringLiteral("method")).toString();
    if (!methode.isEmpty()) {
        emit event(methode, objekt.value(QStringLiteral("params")).toObject(),
                   objekt.value(QStringLiteral("sessionId")).toString());
    }
}
