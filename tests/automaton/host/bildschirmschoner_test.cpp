// The screen-saver refusal against a screen-saver service on the session bus.
#include "automaton/host/tbildschirmschoner.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's screen-saver service and records the calls
// of this process (other tests on the same bus may call it too).
class ScreenSaverDienst : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList aufrufe;

public slots:
    uint Inhibit(const QString& anwendung, const QString& grund) {
        if (vonUns()) aufrufe << QStringLiteral("Inhibit %1: %2").arg(anwendung, grund);
        return 42;
    }
    void UnInhibit(uint cookie) {
        if (vonUns()) aufrufe << QStringLiteral("UnInhibit %1").arg(cookie);
    }

private:
    bool vonUns() const {
        return !calledFromDBus() || message().service() == QDBusConnection::sessionBus().baseService();
    }
};

// The stand-in service on the bus while it lives, whatever the test asserts.
class Angemeldet {
public:
    Angemeldet(QDBusConnection bus, QObject* dienst) : m_bus(bus) {
        m_objekt = m_bus.registerObject(QString::fromLatin1(TBildschirmschoner::kPfad), dienst,
                                        QDBusConnection::ExportAllSlots);
        m_name = m_objekt && m_bus.registerService(QString::fromLatin1(TBildschirmschoner::kDienst));
    }
    ~Angemeldet() {
        if (m_name) m_bus.unregisterService(QString::fromLatin1(TBildschirmschoner::kDienst));
        if (m_objekt) m_bus.unregisterObject(QString::fromLatin1(TBildschirmschoner::kPfad));
    }
    Angemeldet(const Angemeldet&) = delete;
    Angemeldet& operator=(const Angemeldet&) = delete;
    bool ok() const { return m_objekt && m_name; }

private:
    QDBusConnection m_bus;
    bool m_objekt = false;
    bool m_name = false;
};

// One case for both halves: the service's name is the same for every
// process on the bus, so its absence holds only until this case registers it.
TEST(Bildschirmschoner, InhibitsWhileTheWindowIsActiveAndWithoutTheServiceNothingHappens) {
    {
        TBildschirmschoner schoner;
        schoner.setFensterAktiv(true);
        // No request goes out, so no answer can come later.
        EXPECT_FALSE(schoner.anfrageLaeuft());
        EXPECT_FALSE(schoner.sperrt());
        schoner.setFensterAktiv(false);
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) GTEST_SKIP() << "needs a session bus (the suite runs under dbus-run-session)";
    ScreenSaverDienst dienst;
    const Angemeldet angemeldet(bus, &dienst);
    ASSERT_TRUE(angemeldet.ok());

    {
        TBildschirmschoner schoner;
        schoner.setFensterAktiv(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return schoner.sperrt(); }, 10000));
        EXPECT_EQ(dienst.aufrufe, QStringList({"Inhibit Pagorex: Pagorex ist im Vordergrund"}));
        schoner.setFensterAktiv(false);
        EXPECT_FALSE(schoner.sperrt());
        ASSERT_TRUE(QTest::qWaitFor([&] { return dienst.aufrufe.size() == 2; }, 10000));
        EXPECT_EQ(dienst.aufrufe.last(), QStringLiteral("UnInhibit 42"));

        // Going away while active withdraws the request too.
        schoner.setFensterAktiv(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return schoner.sperrt(); }, 10000));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return dienst.aufrufe.size() == 4; }, 10000));
    EXPECT_EQ(dienst.aufrufe.last(), QStringLiteral("UnInhibit 42"));
}

}  // namespace

#include "bildschirmschoner_test.moc"
