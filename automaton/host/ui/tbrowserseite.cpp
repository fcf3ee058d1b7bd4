#include "automaton/host/ui/tbrowserseite.h"

#include <QTimer>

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

}  // namespace

TBrowserSeite::TBrowserSeite(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {}

bool TBrowserSeite::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    return !vorNavigation || vorNavigation(url);
}

QWebEnginePage* TBrowserSeite::createWindow(WebWindowType) {
    if (neuesFensterErlaubt && !neuesFensterErlaubt()) return nullptr;
    return new PopupFaenger(profile(), this);
}

void TBrowserSeite::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                             int lineNumber, const QString& sourceID) {
    if (level == ErrorMessageLevel) emit skriptFehler(message, lineNumber, sourceID);
}
