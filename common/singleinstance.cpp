#include "common/singleinstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

SingleInstance::SingleInstance(const QString& folder, const QString& name, QObject* parent) : QObject(parent) {
    QDir().mkpath(folder);
    const QString canonical = QDir(folder).canonicalPath();
    m_lock = std::make_unique<QLockFile>(canonical + QLatin1Char('/') + name + QStringLiteral(".lock"));
    // A lock left by a crashed instance is taken over by its process id.
    m_lock->setStaleLockTime(0);
    // The socket name stays short (the system limits socket paths) and
    // differs per folder.
    m_socket = name + QLatin1Char('-') +
               QString::fromLatin1(
                   QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    m_first = m_lock->tryLock(0);
    if (m_first) listen();
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket of that name is a leftover of a crash.
    QLocalServer::removeServer(m_socket);
    if (!m_server->listen(m_socket)) return;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream in(socket);
            in.startTransaction();
            QStringList arguments;
            in >> arguments;
            if (!in.commitTransaction()) return;
            socket->write("1");
            emit requested(arguments);
        });
    }
}

bool SingleInstance::handOver(const QStringList& arguments, int timeoutMs) const {
    // The first instance may still be starting: it listens only after taking the lock.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_socket);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            QByteArray message;
            QDataStream out(&message, QIODevice::WriteOnly);
            out << arguments;
            socket.write(message);
            return socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())) &&
                   socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        }
        QThread::msleep(50);
    }
    return false;
}
