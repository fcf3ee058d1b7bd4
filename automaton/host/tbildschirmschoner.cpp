/*
 * Turns changes of the window's active state into D-Bus calls: Inhibit when it becomes active,
 * UnInhibit when it stops being so. The answer to Inhibit carries a cookie, which is kept in
 * m_cookie and handed back to end the inhibition. That answer comes later, so m_anfrageLaeuft
 * marks the gap and the reply handler looks at m_aktiv again.
 */
#include "automaton/host/tbildschirmschoner.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
QDBusMessage aufruf(const char* methode) {
    return QDBusMessage::createMethodCall(QString::fromLatin1(TBildschirmschoner::kDienst),
                                          QString::fromLatin1(TBildschirmschoner::kPfad),
                                          QString::fromLatin1(TBildschirmschoner::kDienst),
                                          QString::fromLatin1(methode));
}

bool dienstDa() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus connection there is no interface object to ask, so this test must come first.
    if (!bus.isConnected() || !bus.interface()) return false;
    return bus.interface()->isServiceRegistered(QString::fromLatin1(TBildschirmschoner::kDienst)).value();
}
}  // namespace

TBildschirmschoner::TBildschirmschoner(QObject* parent) : QObject(parent) {}

TBildschirmschoner::~TBildschirmschoner() { freigeben(); }

void TBildschirmschoner::setFensterAktiv(bool aktiv) {
    if (aktiv == m_aktiv) return;
    m_aktiv = aktiv;
    if (aktiv) sperren();
    else freigeben();
}

void TBildschirmschoner::sperren() {
    // If the window goes off and on again while an answer is pending, no second Inhibit is sent;
    // the pending cookie then serves.
    if (m_cookie || m_anfrageLaeuft || !dienstDa()) return;
    QDBusMessage nachricht = aufruf("Inhibit");
    nachricht << QStringLiteral("Pagorex") << QStringLiteral("Pagorex ist im Vordergrund");
    // Asynchronous: the window must not wait for the service.
    m_anfrageLaeuft = true;
    auto* beobachter = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(nachricht), this);
    connect(beobachter, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_anfrageLaeuft = false;
        const QDBusPendingReply<uint> antwort = *w;
        // m_cookie stays empty after an error, so the next activation asks again.
        if (antwort.isError()) return;
        m_cookie = antwort.value();
        // The window went to the background while we waited.
        if (!m_aktiv) freigeben();
    });
}

void TBildschirmschoner::freigeben() {
    if (!m_cookie) return;
    QDBusMessage nachricht = aufruf("UnInhibit");
    nachricht << *m_cookie;
    // Reset here so that a cookie is given back once; a later call, such as the destructor's,
    // returns at the top.
    m_cookie.reset();
    QDBusConnection::sessionBus().send(nachricht);
}
