#include "tests/automaton/host/hostfixture.h"

#include "automaton/host/ui/tbrowserseite.h"
#include "automaton/script/tscriptinterpreter.h"

#include <QDir>
#include <QMutex>
#include <QTest>

namespace {

QMutex g_mutex;
QStringList g_warnungen;
QtMessageHandler g_vorher = nullptr;
int g_aktiv = 0;

// Messages the engine prints on its own whatever the test does.
bool istRauschen(const QMessageLogContext& kontext, const QString& text) {
    const QString kategorie = QString::fromLatin1(kontext.category ? kontext.category : "");
    return kategorie.startsWith(QLatin1String("qt.webengine")) || kategorie == QLatin1String("js") ||
           text.contains(QLatin1String("XDG_RUNTIME_DIR")) || text.contains(QLatin1String("QtWebEngine")) ||
           text.contains(QLatin1String("Sandboxing disabled")) ||
           // the offscreen platform has no window system to pass size hints or raising on to
           text.startsWith(QLatin1String("This plugin does not support")) ||
           // the engine without a GPU renders in software
           text.contains(QLatin1String("No suitable graphics backend found"));
}

void sammeln(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if ((typ == QtWarningMsg || typ == QtCriticalMsg) && !istRauschen(kontext, text)) {
        QMutexLocker sperre(&g_mutex);
        g_warnungen << text;
    }
    if (g_vorher) g_vorher(typ, kontext, text);
}

}  // namespace

bool warteBis(const std::function<bool()>& bedingung, int timeoutMs) {
    return QTest::qWaitFor(bedingung, timeoutMs);
}

QtWarnungen::QtWarnungen() {
    QMutexLocker sperre(&g_mutex);
    if (g_aktiv++ == 0) {
        g_warnungen.clear();
        g_vorher = qInstallMessageHandler(sammeln);
    }
}

QtWarnungen::~QtWarnungen() {
    QMutexLocker sperre(&g_mutex);
    if (--g_aktiv == 0) qInstallMessageHandler(g_vorher);
}

QStringList QtWarnungen::gesammelt() const {
    QMutexLocker sperre(&g_mutex);
    return g_warnungen;
}

HostTest::HostTest() : m_alterOrdner(QDir::currentPath()) {
    QDir::setCurrent(env.programDir());
    EXPECT_TRUE(server.running()) << "the fixture web server did not start";
}

HostTest::~HostTest() {
    form.reset();
    QDir::setCurrent(m_alterOrdner);
}

void HostTest::TearDown() {
    beenden();
    EXPECT_EQ(m_warnungen.gesammelt(), QStringList()) << "Qt warned during the test";
}

void HostTest::start(const QStringList& argumente, TEingabe* andereEingabe) {
    form = std::make_unique<TMainForm>(andereEingabe ? *andereEingabe : eingabe, uhr, argumente);
    form->resize(1200, 800);
    form->show();
}

void HostTest::beenden() {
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
                                                 if (form->seite()->url() != ziel) return;
                                                 fertig = true;
                                                 ok = erfolg;
                                             });
    form->navigate(url);
    const bool geladen = warteBis([&] { return fertig; });
    QObject::disconnect(verbindung);
    ASSERT_TRUE(geladen) << url.toStdString();
    ASSERT_TRUE(ok) << url.toStdString();
}

bool HostTest::warteAufLaufende(int timeoutMs) {
    return warteBis([this] { return !form->interpreter().laeuft(); }, timeoutMs);
}

QString HostTest::seitenUrl() { return form->seite()->url().toString(); }
