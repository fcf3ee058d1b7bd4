/*
 * Builds the main window for a test, drives it and takes it down again. The constructor moves into
 * the temporary program folder and clears the server's request log; start() must come before
 * laden(), seitenUrl() and warteAufLaufende(), which use the window. Waiting goes through
 * warteBis, which keeps the event loop running so that page signals arrive meanwhile. TearDown
 * ends the window through beenden(), and the destructor returns to the old folder.
 */
#include "tests/automaton/host/hostfixture.h"

#include "automaton/host/ui/tbrowserseite.h"
#include "automaton/script/tscriptinterpreter.h"

#include <QDir>
#include <QTest>

bool warteBis(const std::function<bool()>& bedingung, int timeoutMs) {
    return QTest::qWaitFor(bedingung, timeoutMs);
}

HostTest::HostTest() : m_alterOrdner(QDir::currentPath()) {
    QDir::setCurrent(env.programDir());
    EXPECT_TRUE(server.running()) << "the fixture web server did not start";
    server.forgetRequests();
}

HostTest::~HostTest() {
    // The window goes first, while the program folder is still the current one. After a normal
    // TearDown it is already gone and this does nothing.
    form.reset();
    QDir::setCurrent(m_alterOrdner);
}

void HostTest::TearDown() { beenden(); }

void HostTest::start(const QStringList& argumente, TEingabe* andereEingabe) {
    form = std::make_unique<TMainForm>(andereEingabe ? *andereEingabe : eingabe, uhr, argumente);
    form->resize(1200, 800);
    form->show();
}

void HostTest::beenden() {
    // A test may end the window itself; the call from TearDown then finds nothing to do.
    if (!form) return;
    form->close();
    form.reset();
    QCoreApplication::processEvents();
}

void HostTest::laden(const QString& url) {
    const QUrl ziel = QUrl::fromUserInput(url);
    bool fertig = false;
    bool ok = false;
    const auto verbindung = QObject::connect(form->seite(), &QWebEnginePage::loadFinished, form.get(),
                                             [&](bool erfolg) {
                                                 // A load that finishes for another address, such as
                                                 // one still under way from before, must not count as
                                                 // this one.
                                                 if (form->seite()->url() != ziel) return;
                                                 fertig = true;
                                                 ok = erfolg;
                                             });
    form->navigate(url);
    const bool geladen = warteBis([&] { return fertig; });
    // The handler writes to local variables by reference, so it is detached before the assertions
    // below, either of which can leave the function.
    QObject::disconnect(verbindung);
    // A failed ASSERT leaves only laden(); the calling test runs on unless it checks for the
    // failure.
    ASSERT_TRUE(geladen) << url.toStdString();
    ASSERT_TRUE(ok) << url.toStdString();
}

bool HostTest::warteAufLaufende(int timeoutMs) {
    return warteBis([this] { return !form->interpreter().laeuft(); }, timeoutMs);
}

QString HostTest::seitenUrl() { return form->seite()->url().toString(); }
