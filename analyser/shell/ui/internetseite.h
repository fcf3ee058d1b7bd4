#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// The "Internet-Optionen" page: the proxy fields, the update server and the
// link labels.
class InternetSeite : public QWidget {
    Q_OBJECT
public:
    explicit InternetSeite(QWidget* parent = nullptr);
    QLineEdit* proxyHost() const { return m_host; }
    QLineEdit* proxyPort() const { return m_port; }
    QLineEdit* aktualisierungsServer() const { return m_server; }
    // The three link labels, which open the address they show.
    const QList<QLabel*>& links() const { return m_links; }

private:
    QLineEdit* m_host;
    QLineEdit* m_port;
    QLineEdit* m_server;
    QList<QLabel*> m_links;
};
