#pragma once

#include "common/ioresult.h"

#include <QList>
#include <QString>

// Who listens on a loopback port. Any local user may listen on a free port
// before the browser does; what answers there would then read every page
// and password the script handles. The kernel's socket tables name the
// owner of each listening socket.
namespace LoopbackPortOwner {

// The user ids of the sockets that listen on `port` and that a connection
// to 127.0.0.1 can reach (bound to 127.0.0.1 or to every address, IPv4 or
// dual-stack IPv6), read from `procNet` ("/proc/net").
QList<uint> listeners(quint16 port, const QString& procNet = QStringLiteral("/proc/net"));

// Succeeds when something listens on `port` and all of it belongs to the
// user running this program; else a message that names the port and why.
IoResult checkOwn(quint16 port, const QString& procNet = QStringLiteral("/proc/net"));

}  // namespace LoopbackPortOwner
