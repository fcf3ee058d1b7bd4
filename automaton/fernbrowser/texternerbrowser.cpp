/*
 * Runs scripts in a separate browser window instead of the embedded one. startRemoteMode wires a
 * new TFernbrowser, connects it and stores it in m_browser once that has succeeded; remoteBrowser
 * then hands it out, or the placeholder m_keine while there is no live connection. Events from the
 * external browser go to the shared handler m_ereignisse, so scripts react to them as in normal
 * mode.
 */
#include "automaton/fernbrowser/texternerbrowser.h"

#include "automaton/host/tbrowserereignisse.h"
#include "automaton/host/twevrineinstellungen.h"
#include "automaton/script/tscriptzustand.h"
#include "automaton/script/tstatusansicht.h"

TExternerBrowser::TExternerBrowser(TScriptZustand& zustand, TBrowserEreignisse& ereignisse, TStatusAnsicht& status,
                                   const TWevrinEinstellungen& einstellungen)
    : m_zustand(zustand), m_ereignisse(ereignisse), m_status(status), m_einstellungen(einstellungen) {}

TExternerBrowser::~TExternerBrowser() = default;

// An area at (100, 50) of 800 x 600 gives a window at (98, 48) of 804 x 630, which reaches 28
// pixels below the area.
QRect TExternerBrowser::fensterFuer(const QRect& flaeche) {
    return {flaeche.left() - 2, flaeche.top() - 2, flaeche.width() + 4, flaeche.height() + 30};
}

bool TExternerBrowser::startRemoteMode() {
    TFernbrowser::Optionen optionen;
    optionen.programm = m_einstellungen.fernbrowser;
    optionen.port = m_einstellungen.fernbrowserPort;
    optionen.fenster = fensterFuer(browserFlaeche ? browserFlaeche() : QRect());
    // A live connection is kept and its window moved. A browser that is held but no longer
    // connected is replaced further down.
    if (m_browser && m_browser->verbunden()) {
        placeRemoteWindow();
        return true;
    }
    auto browser = std::make_unique<TFernbrowser>();
    // Events can arrive while verbinden still waits for answers, so the handlers are set first.
    verdrahten(*browser);
    const IoResult verbunden = browser->verbinden(optionen);
    if (!verbunden) {
        // The program stays in normal mode; the reason is worth a line.
        m_status.setStatusBarError(verbunden.error);
        return false;
    }
    m_browser = std::move(browser);
    return true;
}

void TExternerBrowser::endRemoteMode() {
    if (!m_browser) return;
    // Its own events must not reach us while it goes.
    std::unique_ptr<TFernbrowser> browser = std::move(m_browser);
    // m_browser is already empty here, so remoteBrowser answers with the placeholder while this
    // call waits.
    browser->trennen();
}

void TExternerBrowser::minimizeRemoteWindow() {
    if (m_browser) m_browser->minimieren();
}

void TExternerBrowser::placeRemoteWindow() {
    if (m_browser && browserFlaeche) m_browser->fensterSetzen(fensterFuer(browserFlaeche()));
}

TSeitenAnsicht& TExternerBrowser::remoteBrowser() {
    // The object outlives its connection when the user closes the window, so having one is not
    // enough.
    if (m_browser && m_browser->verbunden()) return *m_browser;
    return m_keine;
}

void TExternerBrowser::navigieren(const QString& adresse) { remoteBrowser().navigate(adresse); }

void TExternerBrowser::stoppen() {
    if (m_browser) m_browser->stoppen();
}

void TExternerBrowser::verdrahten(TFernbrowser& browser) {
    TBrowserEreignisse& e = m_ereignisse;
    browser.vorNavigation = [&e](const QString& adresse) { return e.vorNavigation(adresse); };
    browser.neuesFenster = [this] {
        if (!m_ereignisse.neuesFenster()) return TFernbrowser::Popup::Blockieren;
        if (adressfeld && adressfeld() == m_einstellungen.fernsteuerungsStartseite) return TFernbrowser::Popup::Umleiten;
        return TFernbrowser::Popup::Erlauben;
    };
    browser.popupUmleiten = [this](const QString& adresse) {
        if (eingebettetLaden) eingebettetLaden(adresse);
    };
    browser.ladenBegonnen = [&e] { e.ladenBegonnen(); };
    browser.fortschritt = [&e](int position, int maximum) { e.fortschritt(position, maximum); };
    browser.navigationFertig = [&e] { e.navigationFertig(); };
    browser.dokumentFertig = [this, &e] { e.dokumentFertig(&remoteBrowser()); };
    browser.seiteBereit = [&e] { e.seiteBereit(); };
    browser.navigationsFehler = [&e] { e.navigationsFehler(); };
    browser.skriptFehler = [this, &e](const QString& text) {
        m_status.setStatusBarError(QStringLiteral("Scriptfehler: ") + text);
        e.skriptFehler();
    };
    // m_browser stays set, because this runs inside one of its own methods and resetting it would
    // delete the caller.
    browser.getrennt = [this, &e] {
        // The user closed the window or the browser ended: normal mode again,
        // and a run that waited for its page goes on.
        m_zustand.Fernsteuerung = false;
        m_status.setStatusBarError(QStringLiteral("Der externe Browser wurde beendet."));
        e.navigationsFehler();
    };
}
