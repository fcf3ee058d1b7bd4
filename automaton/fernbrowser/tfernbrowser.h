#pragma once

#include "automaton/script/tseitenansicht.h"
#include "common/ioresult.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QRect>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class ChromiumProcess;
class DevToolsConnection;

// The external browser of remote mode: a Chromium driven over its DevTools
// protocol, either one started for the purpose (own profile, app window)
// or one the user runs with remote debugging, attached to. It offers the
// page to click scripts as the embedded browser does (navigation, the
// document through the same page code, paste) and reports the same events.
class TFernbrowser : public QObject, public TSeitenAnsicht {
    Q_OBJECT

public:
    struct Optionen {
        QString programm = QStringLiteral("chromium");  // started when `port` is 0
        quint16 port = 0;     // a running Chromium's remote-debugging port on loopback; 0: start our own
        QRect fenster;        // where its window goes, screen pixels
        // What a started browser shows first; an app window needs a page
        // of its own (about:blank gets a browser window with tool bars).
        QUrl seite = QUrl(QStringLiteral("data:text/html,"));
    };
    enum class Popup { Blockieren, Erlauben, Umleiten };

    explicit TFernbrowser(QObject* parent = nullptr);
    ~TFernbrowser() override;

    // Starts or attaches and takes over one page; on failure nothing is left running.
    IoResult verbinden(const Optionen& optionen);
    // A browser we started is told to close (and ended if it does not); an
    // attached one is only let go.
    void trennen();
    bool verbunden() const;
    bool eigenerBrowser() const { return m_prozess != nullptr; }
    quint16 port() const { return m_port; }

    // Window of the page: bounds in screen pixels (restored if minimised),
    // brought to the front.
    void fensterSetzen(const QRect& fenster);
    void minimieren();
    void stoppen();

    // The browser's events, as the embedded browser reports them.
    std::function<bool(const QString& adresse)> vorNavigation;  // false cancels the load
    std::function<Popup()> neuesFenster;
    // The address of a popup the host takes over (Umleiten); the popup
    // itself is closed before it loads.
    std::function<void(const QString& adresse)> popupUmleiten;
    std::function<void()> ladenBegonnen;
    std::function<void(int position, int maximum)> fortschritt;
    std::function<void()> navigationFertig;
    std::function<void()> dokumentFertig;
    std::function<void()> seiteBereit;  // the loaded page has drawn and takes input
    std::function<void()> navigationsFehler;
    std::function<void(const QString& text)> skriptFehler;
    // The page or the browser went away without trennen().
    std::function<void()> getrennt;

    // TSeitenAnsicht
    void navigate(const QString& address) override;
    bool hasDocument() override;
    std::unique_ptr<TDokument> document() override;
    void pasteClipboard() override;
    void cutSelection() override;
    QSize viewSize() override;
    void focusView() override;
    void settleInput() override;
    void clearSession() override;

    // Runs a script expression in the page's main world; its value as plain
    // data, nullopt when it threw or the page did not answer.
    std::optional<QVariant> auswerten(const QString& code, bool aufVersprechenWarten = false,
                                      int wartezeitMs = 5000);

private:
    IoResult seiteUebernehmen(const QUrl& socket);
    void ereignis(const QString& methode, const QJsonObject& params, const QString& sitzung);
    void angehaengt(const QJsonObject& params);
    void umgeleitet(const QString& sitzung, const QJsonObject& params);
    void weg();
    std::optional<QJsonObject> seitenBefehl(const QString& methode, const QJsonObject& params = {});
    std::optional<int> fensterNummer();

    std::unique_ptr<ChromiumProcess> m_prozess;
    DevToolsConnection* m_verbindung;
    quint16 m_port = 0;
    QString m_ziel;     // target id of our page
    QString m_sitzung;  // its session
    QString m_rahmen;   // its main frame
    bool m_laedt = false;
    int m_ladeNummer = 0;  // counts the loads, so a late "drawn" of an earlier one ends no wait
    bool m_trennt = false;
    bool m_neueFensterPruefen = false;
    QHash<QString, QString> m_umleitungen;  // session of a popup taken over -> its target
};
