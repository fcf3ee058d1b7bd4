/*
 * Finds out from the kernel's TCP tables which users listen on a port and whether it belongs to
 * this process's user alone. listeners() collects the user ids from the IPv4 and the IPv6 table,
 * and checkOwn() succeeds only when there is at least one and each equals our own. A table that
 * cannot be opened adds no owners, so with neither readable the check fails.
 */
#include "automaton/fernbrowser/loopbackportowner.h"

#include <QFile>

#include <unistd.h>

namespace LoopbackPortOwner {

namespace {

// The state column is hexadecimal; this value means listening, so connections already established
// on the port are passed over.
constexpr char kListen[] = "0A";

// Local addresses as the tables print them (in the kernel's byte order)
// that take a connection to 127.0.0.1.
bool reachableFromLoopback(QByteArrayView address) {
    // Read from its last byte, 0100007F is 7F 00 00 01, or 127.0.0.1. The zeros are the wildcard
    // addresses, and the last form is the IPv4 address mapped into IPv6.
    return address == "0100007F" || address == "00000000" ||
           address == "00000000000000000000000000000000" || address == "0000000000000000FFFF00000100007F";
}

void readTable(const QString& path, quint16 port, QList<uint>& owners) {
    QFile table(path);
    if (!table.open(QIODevice::ReadOnly)) return;
    table.readLine();  // the header
    while (!table.atEnd()) {
        // The columns are padded with blanks; simplified() reduces them to one each, so the
        // indices below hold.
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        // sl local rem st tx:rx tr:when retrnsmt uid ...
        if (fields.size() < 8 || fields.at(3) != kListen) continue;
        const QList<QByteArray> local = fields.at(1).split(':');
        bool ok = false;
        // The port is printed in hexadecimal: 9222 appears as 2406.
        if (local.size() != 2 || local.at(1).toUInt(&ok, 16) != port || !ok) continue;
        if (!reachableFromLoopback(local.at(0))) continue;
        const uint uid = fields.at(7).toUInt(&ok);
        if (ok) owners << uid;
    }
}

}  // namespace

QList<uint> listeners(quint16 port, const QString& procNet) {
    QList<uint> owners;
    readTable(procNet + QStringLiteral("/tcp"), port, owners);
    readTable(procNet + QStringLiteral("/tcp6"), port, owners);
    return owners;
}

IoResult checkOwn(quint16 port, const QString& procNet) {
    const QList<uint> owners = listeners(port, procNet);
    if (owners.isEmpty()) {
        return IoResult::failure(QStringLiteral("Auf Port %1 wartet kein Browser.").arg(port));
    }
    const uint me = ::getuid();
    for (const uint owner : owners) {
        // One foreign listener is enough to refuse, since several sockets can share a port number
        // and the tables do not tell which would take the connection.
        if (owner != me) {
            return IoResult::failure(
                QStringLiteral("Port %1 gehört einem anderen Benutzer (uid %2); mit ihm verbindet sich Pagorex nicht.")
                    .arg(port)
                    .arg(owner));
        }
    }
    return IoResult::success();
}

}  // namespace LoopbackPortOwner
