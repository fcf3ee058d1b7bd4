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

TEST(Bildschirmschoner, InhibitsWhileTheWindowIsActive) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) GTEST_SKIP() << "needs a session bus (the suite runs under dbus-run-session)";
    ScreenSaverDienst dienst;
    ASSERT_TRUE(bus.registerObject(QString::fromLatin1(TBildschirmschoner::kPfad), &dienst,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(QString::fromLatin1(TBildschirmschoner::kDienst)));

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

    bus.unregisterService(QString::fromLatin1(TBildschirmschoner::kDienst));
    bus.unregisterObject(QString::fromLatin1(TBildschirmschoner::kPfad));
}

TEST(Bildschirmschoner, WithoutTheServiceNothingHappens) {
    TBildschirmschoner schoner;
    schoner.setFensterAktiv(true);
    QTest::qWait(100);
    EXPECT_FALSE(schoner.sperrt());
    schoner.setFensterAktiv(false);
}

}  // namespace

#include "bildschirmschoner_test.moc"
