#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLockFile;

// One running instance of a program per settings folder. The first start
// holds a lock file in the folder and listens on a local socket that only
// the same user can reach; a later start finds the lock taken and hands its
// arguments to the first, which then comes to the front.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `folder` is the settings folder (made when missing), `name` the program.
    SingleInstance(const QString& folder, const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when no other instance holds the folder: this one now does.
    bool first() const { return m_first; }
    // For a later start: gives `arguments` to the running instance; false
    // when it could not be reached within `timeoutMs`.
    bool handOver(const QStringList& arguments, int timeoutMs = 10000) const;

signals:
    // In the first instance: a later start asked for the front, with its arguments.
    void requested(const QStringList& arguments);

private:
    void listen();
    void accept();

    std::unique_ptr<QLockFile> m_lock;
    QString m_socket;
    QLocalServer* m_server = nullptr;
    bool m_first = false;
};
