/*
 * Lays out three group boxes, for the proxy, the update server and the links, and fills them with
 * controls from Formbau. It only creates the fields and gives them starting values; loading,
 * storing and opening links is up to the code that uses the getters.
 */
#include "analyser/shell/ui/internetseite.h"

#include "analyser/shell/ui/formbau.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Formbau;

InternetSeite::InternetSeite(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);

    auto* proxy = new QGroupBox(QStringLiteral("Proxy"), this);
    benennen(proxy, QStringLiteral("ProxyGroupBox"), QStringLiteral("Proxy"), QString());
    auto* form = new QFormLayout(proxy);
    m_host = edit(proxy, QStringLiteral("ProxyHostEdit"));
    // edit() without a hint uses the object name as accessible name; the visible wording replaces
    // it here and for the two fields below.
    m_host->setAccessibleName(QStringLiteral("Proxy-Server"));
    m_port = edit(proxy, QStringLiteral("ProxyPortEdit"));
    m_port->setAccessibleName(QStringLiteral("Proxy-Port"));
    m_port->setText(QStringLiteral("80"));
    m_port->setMaximumWidth(80);
    QWidget::setTabOrder(m_host, m_port);
    form->addRow(label(proxy, QStringLiteral("ProxyHostLabel"), QStringLiteral("Proxy-Server")), m_host);
    form->addRow(label(proxy, QStringLiteral("ProxyPortLabel"), QStringLiteral("Proxy-Port")), m_port);
    v->addWidget(proxy);

    auto* server = new QGroupBox(QStringLiteral("Aktualisierung"), this);
    benennen(server, QStringLiteral("AktualisierungGroupBox"), QStringLiteral("Aktualisierung"), QString());
    auto* sf = new QFormLayout(server);
    m_server = edit(server, QStringLiteral("AktualisierungsServerEdit"));
    m_server->setAccessibleName(QStringLiteral("Aktualisierungsserver"));
    // A placeholder is only displayed while the field is empty; text() still returns an empty
    // string.
    m_server->setPlaceholderText(QStringLiteral("http://127.0.0.1:8080"));
    sf->addRow(label(server, QStringLiteral("AktualisierungsServerLabel"), QStringLiteral("Aktualisierungsserver")),
               m_server);
    v->addWidget(server);

    auto* links = new QGroupBox(QStringLiteral("Links"), this);
    benennen(links, QStringLiteral("LinksGroupBox"), QStringLiteral("Links"), QString());
    auto* lv = new QVBoxLayout(links);
    // The captions are replaced by the addresses from the settings when the
    // window starts; these are the design texts.
    for (int i = 1; i <= 3; ++i) {
        // Names count from 1 but the list from 0, so LinkLabel1 is links().at(0).
        auto* l = label(links, QStringLiteral("LinkLabel%1").arg(i), QString());
        l->setCursor(Qt::PointingHandCursor);
        // Makes the label reachable by keyboard; opening the address is not connected here.
        tastbar(l);
        m_links << l;
        // Palette and font are changed on copies and set back, so the label keeps its other
        // colours and font attributes.
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 160));
        l->setPalette(p);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        lv->addWidget(l);
    }
    v->addWidget(links);

    auto* box32 = checkBox(this, 32, QStringLiteral("CheckBox32"));
    // The box belongs to the page but to no layout. Without hiding it, it would appear in the
    // page's top left corner; hidden, it can still be found by name and holds its state.
    box32->hide();
    v->addStretch(1);
}
