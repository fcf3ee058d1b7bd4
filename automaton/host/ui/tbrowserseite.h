#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <deque>
#include <functional>

// The page of the embedded browser. It hands the decisions the engine asks
// for (may this navigation go on, what becomes of a new window), the page's
// script errors and the moments a run waits for (a page is about to go, a
// loaded page can take input) to the window.
class TBrowserSeite : public QWebEnginePage {
    Q_OBJECT

public:
    explicit TBrowserSeite(QWebEngineProfile* profile, QObject* parent = nullptr);

    // Before every navigation of the page or one of its frames; false cancels it.
    std::function<bool(const QUrl& url)> vorNavigation;
    // A page asks for a new window; false blocks it. When it is allowed the
    // new window's address arrives through popupAdresse.
    std::function<bool()> neuesFensterErlaubt;

    // After a load: erstesBildGezeigt() follows once the page has drawn a
    // frame, from when on it takes input; a page that draws nothing (hidden,
    // minimised) gets it after kLaengstesWartenMs.
    void aufErstesBildWarten();
    // A new load starts: what an earlier wait reports no longer counts.
    void bildWartenAbbrechen();
    static constexpr int kLaengstesWartenMs = 1500;
    // Returns once the page has drawn the next frame but one, by when it has
    // handled the input sent before, or when it announces that it goes; at
    // the latest after kEingabeWartenMs. Events are processed meanwhile,
    // user input held back.
    void eingabeAbwarten();
    static constexpr int kEingabeWartenMs = 500;
    // A page that opens window after window would grow the engine without
    // end; more than this many in one second are refused.
    static constexpr int kPopupsJeSekunde = 5;

signals:
    // The address a new window wanted to show.
    void popupAdresse(const QUrl& url);
    // A script error of the page.
    void skriptFehler(const QString& text, int zeile, const QString& quelle);
    // The loaded page has drawn its first frame (or nothing is left to wait for).
    void erstesBildGezeigt();
    // The page is about to be left for another (a click, a submit, its own
    // script, a navigation): sooner than the engine's loadStarted, which
    // can come only after the run's next line.
    void seiteGehtGleich();
    void eingabeVerarbeitet();
    // A new window was refused because the page opened too many at once.
    void popupUeberGrenze();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override;

private:
    void bildGezeigt(int nummer);

    int m_bildNummer = 0;     // counts the waits, so a late answer ends no later one
    int m_eingabeNummer = 0;
    bool m_bildOffen = false;
    // A page that announced its end but was not left after all (a download,
    // a cancelled navigation) ends the wait when this runs out.
    QTimer m_angekuendigt;
    QElapsedTimer m_popupUhr;
    std::deque<qint64> m_popupZeiten;  // ms on m_popupUhr of the windows of the last second
};
