#pragma once

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

// The page of the embedded browser. It hands the decisions the engine asks
// for (may this navigation go on, what becomes of a new window) and the
// page's script errors to the window.
class TBrowserSeite : public QWebEnginePage {
    Q_OBJECT

public:
    explicit TBrowserSeite(QWebEngineProfile* profile, QObject* parent = nullptr);

    // Before every navigation of the page or one of its frames; false cancels it.
    std::function<bool(const QUrl& url)> vorNavigation;
    // A page asks for a new window; false blocks it. When it is allowed the
    // new window's address arrives through popupAdresse.
    std::function<bool()> neuesFensterErlaubt;

signals:
    // The address a new window wanted to show.
    void popupAdresse(const QUrl& url);
    // A script error of the page.
    void skriptFehler(const QString& text, int zeile, const QString& quelle);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override;
};
