#include "automaton/host/ui/tbrowserseite.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// Stands in for a new window just long enough to learn its address; the
// address then goes to the main page and this page goes away. One window,
// as the program has always had.
class PopupFaenger : public QWebEnginePage {
public:
    PopupFaenger(QWebEngineProfile* profile, TBrowserSeite* haupt)
        : QWebEnginePage(profile, haupt), m_haupt(haupt) {
        // A window opened without an address never navigates.
        QTimer::singleShot(30000, this, &QObject::deleteLater);
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (isMainFrame && !m_erledigt) {
            m_erledigt = true;
            emit m_haupt->popupAdresse(url);
            deleteLater();
        }
        return false;
    }

private:
    TBrowserSeite* m_haupt;
    bool m_erledigt = false;
};

// What our scripts in the page write to the console; never shown.
const QString kBildMarke = QStringLiteral("pagorex-erstes-bild:");
const QString kGehtMarke = QStringLiteral("pagorex-seite-geht");
const QString kEingabeMarke = QStringLiteral("pagorex-eingabe:");

// Writes the marker to the console once the page has drawn the next frame but one.
QString nachZweiBildern(const QString& marke, int nummer) {
    return QStringLiteral("requestAnimationFrame(() => requestAnimationFrame(() => console.info('%1%2')));")
        .arg(marke)
        .arg(nummer);
}

}  // namespace

TBrowserSeite::TBrowserSeite(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
    // Every top document says when it is about to go. In the scripts' own
    // world, so the page neither sees nor silences it.
    QWebEngineScript geht;
    geht.setName(QStringLiteral("pagorex-seite-geht"));
    geht.setWorldId(QWebEngineScript::ApplicationWorld);
    geht.setInjectionPoint(QWebEngineScript::DocumentCreation);
    geht.setRunsOnSubFrames(false);
    geht.setSourceCode(QStringLiteral("addEventListener('beforeunload', () => console.info('%1'));").arg(kGehtMarke));
    scripts().insert(geht);

    m_angekuendigt.setSingleShot(true);
    m_angekuendigt.setInterval(kLaengstesWartenMs);
    connect(&m_angekuendigt, &QTimer::timeout, this, &TBrowserSeite::erstesBildGezeigt);
    connect(this, &QWebEnginePage::loadStarted, &m_angekuendigt, &QTimer::stop);
}

bool TBrowserSeite::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    return !vorNavigation || vorNavigation(url);
}

QWebEnginePage* TBrowserSeite::createWindow(WebWindowType) {
    if (!m_popupUhr.isValid()) m_popupUhr.start();
    const qint64 jetzt = m_popupUhr.elapsed();
    while (!m_popupZeiten.empty() && jetzt - m_popupZeiten.front() >= 1000) m_popupZeiten.pop_front();
    if (m_popupZeiten.size() >= static_cast<std::size_t>(kPopupsJeSekunde)) {
        emit popupUeberGrenze();
        return nullptr;
    }
    if (neuesFensterErlaubt && !neuesFensterErlaubt()) return nullptr;
    m_popupZeiten.push_back(jetzt);
    return new PopupFaenger(profile(), this);
}

void TBrowserSeite::aufErstesBildWarten() {
    const int nummer = ++m_bildNummer;
    m_bildOffen = true;
    if (!isVisible()) {
        // A hidden page draws no frames.
        QTimer::singleShot(0, this, [this, nummer] { bildGezeigt(nummer); });
        return;
    }
    // The second frame callback runs once the first frame of the page has
    // been drawn. The script's own world: the page cannot hide the console
    // from it.
    runJavaScript(nachZweiBildern(kBildMarke, nummer), QWebEngineScript::ApplicationWorld);
    QTimer::singleShot(kLaengstesWartenMs, this, [this, nummer] { bildGezeigt(nummer); });
}

void TBrowserSeite::eingabeAbwarten() {
    if (!isVisible()) return;
    const int nummer = ++m_eingabeNummer;
    QEventLoop schleife;
    const auto fertig = connect(this, &TBrowserSeite::eingabeVerarbeitet, &schleife, [&, nummer] {
        if (m_eingabeNummer == nummer) schleife.quit();
    });
    connect(this, &TBrowserSeite::seiteGehtGleich, &schleife, &QEventLoop::quit);
    connect(this, &QWebEnginePage::loadStarted, &schleife, &QEventLoop::quit);
    QTimer::singleShot(kEingabeWartenMs, &schleife, &QEventLoop::quit);
    runJavaScript(nachZweiBildern(kEingabeMarke, nummer), QWebEngineScript::ApplicationWorld);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(fertig);
}

void TBrowserSeite::bildWartenAbbrechen() {
    ++m_bildNummer;
    m_bildOffen = false;
}

void TBrowserSeite::bildGezeigt(int nummer) {
    if (!m_bildOffen || nummer != m_bildNummer) return;
    m_bildOffen = false;
    emit erstesBildGezeigt();
}

void TBrowserSeite::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                             int lineNumber, const QString& sourceID) {
    if (level == InfoMessageLevel && message.startsWith(kBildMarke)) {
        bildGezeigt(message.mid(kBildMarke.size()).toInt());
        return;
    }
    if (level == InfoMessageLevel && message.startsWith(kEingabeMarke)) {
        emit eingabeVerarbeitet();
        return;
    }
    if (level == InfoMessageLevel && message == kGehtMarke) {
        bildWartenAbbrechen();
        m_angekuendigt.start();
        emit seiteGehtGleich();
        return;
    }
    if (level == ErrorMessageLevel) emit skriptFehler(message, lineNumber, sourceID);
}
