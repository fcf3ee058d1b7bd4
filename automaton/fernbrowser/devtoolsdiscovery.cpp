/*
 * Asks a browser's HTTP listing on the loopback address for JSON and picks out what is needed to
 * connect. Both queries go through holen(), which blocks in a local event loop until the request
 * has finished and returns a parsed document or an error text that names the URL. The browser's
 * socket address is checked before it is passed on, while the list of targets is returned as
 * received.
 */
#include "automaton/fernbrowser/devtoolsdiscovery.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

namespace {

// A numeric address needs no name lookup that could lead to another host.
QString wirt() { return QStringLiteral("127.0.0.1"); }

IoValue<QJsonDocument> holen(quint16 port, const QString& pfad, int wartezeitMs) {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(wirt());
    url.setPort(port);
    url.setPath(pfad);
    QNetworkAccessManager netz;
    // Loopback only: no proxy of the user's may sit between.
    netz.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest anfrage(url);
    // The loop below has no timer of its own; only this timeout, which aborts the request and so
    // finishes it, ends the wait for a silent server. It counts time without data, so a slow but
    // steady answer may take longer.
    anfrage.setTransferTimeout(wartezeitMs);
    QNetworkReply* antwort = netz.get(anfrage);
    QEventLoop schleife;
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    if (!antwort->isFinished()) schleife.exec(QEventLoop::ExcludeUserInputEvents);
    // Deletion waits until control is back in an event loop, so the reply can still be read below.
    antwort->deleteLater();
    const QString wo = url.toString();
    if (antwort->error() != QNetworkReply::NoError) {
        return IoValue<QJsonDocument>::failure(wo + QStringLiteral(": ") + antwort->errorString());
    }
    QJsonParseError fehler;
    const QJsonDocument json = QJsonDocument::fromJson(antwort->readAll(), &fehler);
    if (fehler.error != QJsonParseError::NoError) {
        return IoValue<QJsonDocument>::failure(wo + QStringLiteral(": keine DevTools-Antwort"));
    }
    return IoValue<QJsonDocument>::success(json);
}

bool istLoopback(const QString& host) {
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") ||
           host == QLatin1String("[::1]") || host == QLatin1String("::1");
}

}  // namespace

namespace DevToolsDiscovery {

IoValue<QUrl> browserSocket(quint16 port, int wartezeitMs) {
    const auto json = holen(port, QStringLiteral("/json/version"), wartezeitMs);
    if (!json) return IoValue<QUrl>::failure(json.error);
    const QUrl socket(json.value.object().value(QStringLiteral("webSocketDebuggerUrl")).toString());
    // A missing field gives an empty URL, which fails on the scheme, and an address without a port
    // reports -1, which matches no port. Asked on port 9222, the browser may not name a socket on
    // 9223.
    if (socket.scheme() != QLatin1String("ws") || !istLoopback(socket.host()) || socket.port() != port) {
        return IoValue<QUrl>::failure(QStringLiteral("Der Browser auf Port %1 nennt keinen lokalen DevTools-Zugang")
                                          .arg(port));
    }
    return IoValue<QUrl>::success(socket);
}

IoValue<QList<Seite>> seiten(quint16 port, int wartezeitMs) {
    const auto json = holen(port, QStringLiteral("/json/list"), wartezeitMs);
    if (!json) return IoValue<QList<Seite>>::failure(json.error);
    QList<Seite> liste;
    // A document that is no array yields an empty list and still counts as success; missing fields
    // become empty strings.
    for (const QJsonValue& wert : json.value.array()) {
        const QJsonObject o = wert.toObject();
        liste.append({o.value(QStringLiteral("id")).toString(), o.value(QStringLiteral("type")).toString(),
                      o.value(QStringLiteral("url")).toString()});
    }
    return IoValue<QList<Seite>>::success(liste);
}

}  // namespace DevToolsDiscovery
