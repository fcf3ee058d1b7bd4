#pragma once

#include "common/ioresult.h"

#include <QList>
#include <QString>
#include <QUrl>

// Finds the DevTools endpoints of a browser that listens on a loopback
// port: its HTTP listing (/json/version, /json/list) names the WebSocket of
// the browser and its pages.
namespace DevToolsDiscovery {

constexpr int kWartezeitMs = 5000;

struct Seite {
    QString id;
    QString type;  // "page", "iframe", "service_worker", ...
    QString url;
};

// The WebSocket address of the browser itself. Only an address on the same
// loopback host and port is accepted: the listing comes from whatever
// answers on that port, and must not send us elsewhere.
IoValue<QUrl> browserSocket(quint16 port, int wartezeitMs = kWartezeitMs);
// The browser's targets in its own order (pages first as a rule).
IoValue<QList<Seite>> seiten(quint16 port, int wartezeitMs = kWartezeitMs);

}  // namespace DevToolsDiscovery
