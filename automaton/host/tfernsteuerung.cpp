/*
 * Puts the script variables and a few commands on the D-Bus session bus. Reads arrive as property
 * gets or through Request() and end in wert(), which puts a mask in place of a hidden TEXT2.
 * Commands arrive through Execute(), which queues them for ausfuehren(). In the other direction,
 * the core's variableGeaendert signal becomes a PropertiesChanged message. The constructor settles
 * m_registriert and m_dienst, and the destructor takes back just what those two record.
 */
#include "automaton/host/tfernsteuerung.h"

#include "automaton/host/tpagorexkern.h"
#include "automaton/script/tscriptzustand.h"
#include "automaton/script/tstatusansicht.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QRegularExpression>
#include <QVariantMap>

TFernsteuerung::TFernsteuerung(TPagorexKern& kern, TStatusAnsicht& status, const QDBusConnection& bus,
                               const QString& programmName, QObject* parent)
    : QObject(parent), m_kern(kern), m_bus(bus) {
    if (!m_bus.isConnected()) return;
    // The object is registered before the name, so a client that sees the name appear finds the
    // object already answering.
    m_registriert = m_bus.registerObject(QString::fromLatin1(kPfad), this,
                                         QDBusConnection::ExportScriptableSlots |
                                             QDBusConnection::ExportScriptableProperties);
    if (!m_registriert) return;
    const QString name = dienstName(programmName);
    // If neither name can be had, m_dienst stays empty and meldeAenderung() sends nothing,
    // although the object stays registered.
    if (m_bus.registerService(name)) {
        m_dienst = name;
    } else {
        // Another instance answers under the plain name; this one stays
        // reachable under its process id and says under which.
        const QString eigener = name + QStringLiteral("_") + QString::number(QCoreApplication::applicationPid());
        if (m_bus.registerService(eigener)) {
            m_dienst = eigener;
            status.setStatusBarError(QStringLiteral("Fernsteuerung über ") + eigener);
        }
    }
    connect(&m_kern, &TPagorexKern::variableGeaendert, this, &TFernsteuerung::meldeAenderung);
}

TFernsteuerung::~TFernsteuerung() {
    if (!m_dienst.isEmpty()) m_bus.unregisterService(m_dienst);
    if (m_registriert) m_bus.unregisterObject(QString::fromLatin1(kPfad));
}

QString TFernsteuerung::dienstName(const QString& programmName) {
    // A bus name element holds letters, digits, '_' and '-' and starts with no digit.
    QString element = programmName;
    // "my app.1" becomes "my_app_1", "5klick" becomes "_5klick", and an empty name becomes "_".
    element.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    if (element.isEmpty() || element.at(0).isDigit()) element.prepend(QLatin1Char('_'));
    return QStringLiteral("org.valdrup.") + element;
}

QString TFernsteuerung::text1() const { return wert(QStringLiteral("TEXT1")); }
QString TFernsteuerung::text2() const { return wert(QStringLiteral("TEXT2")); }
QString TFernsteuerung::zahl1() const { return wert(QStringLiteral("ZAHL1")); }
QString TFernsteuerung::zahl2() const { return wert(QStringLiteral("ZAHL2")); }

bool TFernsteuerung::verdeckt(const QString& item) const {
    return item == QLatin1String("TEXT2") && m_kern.zustand().text2Verdeckt();
}

QString TFernsteuerung::wert(const QString& item) const {
    // Every client of the session bus may ask; the password the program was
    // started with is not theirs to read.
    if (verdeckt(item)) return QString::fromLatin1(TScriptZustand::kText2Maske);
    return m_kern.variable(item);
}

void TFernsteuerung::Execute(const QStringList& lines) {
    // The lines are captured by value because the caller's list may be gone when the event loop
    // gets here. With this object as context, a call still queued at its destruction is dropped.
    QMetaObject::invokeMethod(this, [this, lines] { ausfuehren(lines); }, Qt::QueuedConnection);
}

QString TFernsteuerung::Request(const QString& item) const { return wert(item); }

void TFernsteuerung::ausfuehren(const QStringList& zeilen) {
    if (zeilen.isEmpty()) return;
    // Just the command word is upper-cased; the path in the second line is used as sent. An
    // unknown command, or SCRIPT without a second line, does nothing.
    const QString befehl = zeilen.first().toUpper();
    if (befehl == QLatin1String("STOPP")) {
        m_kern.stoppe();
    } else if (befehl == QLatin1String("TEST")) {
        m_kern.starteTest();
    } else if (befehl == QLatin1String("QUIT")) {
        m_kern.beenden();
    } else if (befehl == QLatin1String("SCRIPT") && zeilen.size() > 1) {
        m_kern.skriptFernStarten(zeilen.at(1));
    }
}

void TFernsteuerung::meldeAenderung(const QString& name) {
    if (m_dienst.isEmpty() || verdeckt(name)) return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kPfad),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The message carries the interface, the changed values and a list of invalidated names, which
    // is empty because the new value itself is sent.
    signal << QString::fromLatin1(kSchnittstelle) << QVariantMap{{name, m_kern.variable(name)}} << QStringList();
    m_bus.send(signal);
}
