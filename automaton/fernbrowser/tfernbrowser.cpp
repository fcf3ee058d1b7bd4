/*
 * Drives one page of a Chromium over the DevTools protocol and turns the browser's messages into
 * the host's callbacks. verbinden starts a browser or checks the port of a running one, then
 * seiteUebernehmen attaches to a page and switches on its events. ereignis sorts what arrives by
 * session id: empty for the browser itself, m_sitzung for the page, a key of m_umleitungen for a
 * popup being redirected. Commands whose answer is needed at once go through call, which waits;
 * the event handlers themselves use send. A non-empty m_sitzung marks the page as taken over, and
 * trennen resets this state before each new connection.
 */
#include "automaton/fernbrowser/tfernbrowser.h"

#include "automaton/fernbrowser/chromiumprocess.h"
#include "automaton/fernbrowser/devtoolsconnection.h"
#include "automaton/fernbrowser/devtoolsdiscovery.h"
#include "automaton/fernbrowser/loopbackportowner.h"
#include "automaton/host/tskriptdokument.h"
#include "common/clipboard.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QPointer>
#include <QTimer>

namespace {

using J = QJsonObject;

// Waits in a local loop (user input held back) until the condition holds
// or the time is up.
bool warteBis(const std::function<bool()>& bedingung, int wartezeitMs) {
    // A condition that already holds needs no loop; otherwise it is tested again every 50 ms.
    if (bedingung()) return true;
    QEventLoop schleife;
    QTimer nachsehen;
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&nachsehen, &QTimer::timeout, &schleife, [&] {
        if (bedingung()) schleife.quit();
    });
    QObject::connect(&uhr, &QTimer::timeout, &schleife, &QEventLoop::quit);
    nachsehen.start(50);
    uhr.start(wartezeitMs);
    // Timers and network events still run in this loop, so other slots of the program can be
    // entered while the caller waits.
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    // Tested once more, so a condition that came true just as the time ran out still counts.
    return bedingung();
}

// Resolves once the page has drawn the next frame but one, by when it has
// handled what came before; a page that draws nothing resolves anyway.
const char* const kZweiBilder =
    "new Promise(fertig => { let n = 0;"
    " const bild = () => (++n >= 2 ? fertig(true) : requestAnimationFrame(bild));"
    " requestAnimationFrame(bild); setTimeout(() => fertig(true), 500); })";

// The page code of the documents, run over the protocol.
class FernSkript : public SeitenSkript {
public:
    explicit FernSkript(TFernbrowser* browser) : m_browser(browser) {}
    std::optional<QVariant> ausfuehren(const QString& code) override {
        // A document may be kept longer than the browser object. The QPointer is null by then, and
        // the code counts as not run.
        if (!m_browser) return std::nullopt;
        return m_browser->auswerten(code);
    }

private:
    QPointer<TFernbrowser> m_browser;
};

// Requests for documents (pages and frames), before they are sent.
QJsonArray dokumentMuster() {
    // The type limits the pause to documents, so images, styles and scripts load without waiting
    // for an answer from us.
    return {J{{QStringLiteral("urlPattern"), QStringLiteral("*")},
              {QStringLiteral("resourceType"), QStringLiteral("Document")},
              {QStringLiteral("requestStage"), QStringLiteral("Request")}}};
}

}  // namespace

TFernbrowser::TFernbrowser(QObject* parent) : QObject(parent), m_verbindung(nullptr) {}

TFernbrowser::~TFernbrowser() { trennen(); }

// An open connection is not enough: the session id is there only after attaching, and weg clears
// it when the page goes while the browser may still be running.
bool TFernbrowser::verbunden() const { return m_verbindung && m_verbindung->isOpen() && !m_sitzung.isEmpty(); }

IoResult TFernbrowser::verbinden(const Optionen& optionen) {
    trennen();
    // trennen has just set this to true. Left that way, weg would not report a page that goes away
    // later.
    m_trennt = false;
    if (optionen.port == 0) {
        auto prozess = std::make_unique<ChromiumProcess>();
        const IoResult gestartet = prozess->start(optionen.programm, optionen.seite, optionen.fenster);
        if (!gestartet) return gestartet;
        m_port = prozess->port();
        // Stored only after a successful start. From here on eigenerBrowser() is true, and trennen
        // closes the browser instead of detaching from it.
        m_prozess = std::move(prozess);
    } else {
        // The user's own browser only: another user may listen there first.
        if (const IoResult eigener = LoopbackPortOwner::checkOwn(optionen.port); !eigener) return eigener;
        m_port = optionen.port;
    }
    const IoValue<QUrl> socket = DevToolsDiscovery::browserSocket(m_port);
    const IoResult uebernommen = socket ? seiteUebernehmen(socket.value) : IoResult::failure(socket.error);
    if (!uebernommen) {
        // The message is already held in uebernommen, since trennen gives up the connection it may
        // have come from. A browser started above is ended here too.
        trennen();
        return uebernommen;
    }
    // Needs the target and session set by seiteUebernehmen. A window that cannot be placed does
    // not make the connection fail.
    fensterSetzen(optionen.fenster);
    return uebernommen;
}

IoResult TFernbrowser::seiteUebernehmen(const QUrl& socket) {
    m_verbindung = new DevToolsConnection(this);
    // Connected before open, so that no early message or close is missed.
    connect(m_verbindung, &DevToolsConnection::event, this, &TFernbrowser::ereignis);
    connect(m_verbindung, &DevToolsConnection::closed, this, &TFernbrowser::weg);
    // This and the later failures return with the connection still in place; verbinden cleans up
    // through trennen.
    if (!m_verbindung->open(socket)) return IoResult::failure(m_verbindung->errorText());

    // Our own browser opens its app window a moment after it listens. In
    // the user's browser we open a window of our own: the user's tabs and
    // windows stay as they are.
    QString ziel;
    // Finds the first ordinary page, passing over DevTools windows, and leaves its id in ziel for
    // the code below.
    const auto ersteSeite = [&] {
        const auto seiten = DevToolsDiscovery::seiten(m_port);
        for (const DevToolsDiscovery::Seite& seite : seiten.value) {
            if (seite.type == QLatin1String("page") && !seite.url.startsWith(QLatin1String("devtools:"))) {
                ziel = seite.id;
                return true;
            }
        }
        return false;
    };
    // The order of the two tests spares an attached browser the wait. A browser of our own that
    // shows no page within 5000 ms gets a new window as well.
    if (!eigenerBrowser() || !warteBis(ersteSeite, 5000)) {
        const auto neu = m_verbindung->call(
            QStringLiteral("Target.createTarget"),
            J{{QStringLiteral("url"), QStringLiteral("about:blank")}, {QStringLiteral("newWindow"), true}});
        if (!neu) return IoResult::failure(m_verbindung->errorText());
        ziel = neu->value(QStringLiteral("targetId")).toString();
    }
    // With flatten, the page's messages come over this same socket and carry the session id by
    // which ereignis sorts them.
    const auto sitzung = m_verbindung->call(QStringLiteral("Target.attachToTarget"),
                                            J{{QStringLiteral("targetId"), ziel}, {QStringLiteral("flatten"), true}});
    if (!sitzung) return IoResult::failure(m_verbindung->errorText());
    // Stored before the commands below, because seitenBefehl sends nothing while m_sitzung is
    // empty.
    m_ziel = ziel;
    m_sitzung = sitzung->value(QStringLiteral("sessionId")).toString();

    // Every document request of the page stops at the block list first.
    const QJsonArray muster = dokumentMuster();
    // Page brings the loading events and Runtime the script errors. Once Fetch is on, a document
    // request stays paused until ereignis answers it.
    for (const auto& [methode, params] :
         {std::pair{QStringLiteral("Page.enable"), J{}}, std::pair{QStringLiteral("Runtime.enable"), J{}},
          std::pair{QStringLiteral("Fetch.enable"), J{{QStringLiteral("patterns"), muster}}}}) {
        if (!seitenBefehl(methode, params)) return IoResult::failure(m_verbindung->errorText());
    }
    // Loading events name their frame. Without the main frame's id, those of embedded frames could
    // not be told from the page's own.
    const auto baum = seitenBefehl(QStringLiteral("Page.getFrameTree"));
    if (!baum) return IoResult::failure(m_verbindung->errorText());
    m_rahmen = baum->value(QStringLiteral("frameTree")).toObject().value(QStringLiteral("frame")).toObject()
                   .value(QStringLiteral("id")).toString();
    // New windows wait for us before they load, so a blocked popup never
    // reaches its server; we also hear when our page closes.
    m_neueFensterPruefen = true;
    // Discovery reports the end of m_ziel, and auto-attach brings new targets to angehaengt. The
    // flag above is set first because such messages can arrive while these calls still wait.
    if (!m_verbindung->call(QStringLiteral("Target.setDiscoverTargets"), J{{QStringLiteral("discover"), true}}) ||
        !m_verbindung->call(QStringLiteral("Target.setAutoAttach"),
                            J{{QStringLiteral("autoAttach"), true},
                              {QStringLiteral("waitForDebuggerOnStart"), true},
                              {QStringLiteral("flatten"), true}})) {
        return IoResult::failure(m_verbindung->errorText());
    }
    return IoResult::success();
}

void TFernbrowser::trennen() {
    const bool warVerbunden = verbunden();
    // Set before the browser is told to close: the page's end can reach weg while that call waits,
    // and must not be reported as getrennt.
    m_trennt = true;
    if (m_verbindung) {
        if (warVerbunden) {
            if (m_prozess) {
                m_verbindung->call(QStringLiteral("Browser.close"), {}, {}, 2000);
            } else {
                m_verbindung->call(QStringLiteral("Target.detachFromTarget"),
                                   J{{QStringLiteral("sessionId"), m_sitzung}}, {}, 2000);
            }
        }
        // Cut off before close, so that closing the socket does not lead into weg.
        m_verbindung->disconnect(this);
        m_verbindung->close();
        // Deleted later, from the event loop, so the connection still exists if one of its own
        // signals led here.
        m_verbindung->deleteLater();
        m_verbindung = nullptr;
    }
    if (m_prozess) {
        // Comes after Browser.close, so a browser that obeyed has had the chance to exit by
        // itself.
        m_prozess->beenden(5000);
        m_prozess.reset();
    }
    // m_rahmen and m_ladeNummer keep their values: the first is read anew on the next connection,
    // the second only has to differ from load to load.
    m_port = 0;
    m_sitzung.clear();
    m_ziel.clear();
    m_laedt = false;
    m_neueFensterPruefen = false;
    m_umleitungen.clear();
}

void TFernbrowser::weg() {
    // One end can be reported several times, as a destroyed target, a detached session and a
    // closed socket. The first report clears m_sitzung and the others stop here, so getrennt is
    // called once.
    if (m_sitzung.isEmpty()) return;
    m_sitzung.clear();
    m_laedt = false;
    // Called last, so that the callback already finds verbunden() false.
    if (!m_trennt && getrennt) getrennt();
}

std::optional<QJsonObject> TFernbrowser::seitenBefehl(const QString& methode, const QJsonObject& params) {
    // The same nullopt stands for a missing connection and for a command that failed, so callers
    // need one check.
    if (!verbunden()) return std::nullopt;
    return m_verbindung->call(methode, params, m_sitzung);
}

void TFernbrowser::ereignis(const QString& methode, const QJsonObject& params, const QString& sitzung) {
    // Messages of the browser itself. Among closing targets and sessions only our own count; other
    // tabs may come and go.
    if (sitzung.isEmpty()) {
        if (methode == QLatin1String("Target.attachedToTarget")) {
            angehaengt(params);
        } else if ((methode == QLatin1String("Target.targetDestroyed") &&
                    params.value(QStringLiteral("targetId")).toString() == m_ziel) ||
                   (methode == QLatin1String("Target.detachedFromTarget") &&
                    params.value(QStringLiteral("sessionId")).toString() == m_sitzung)) {
            weg();
        }
        return;
    }
    // A popup being redirected is watched for its document request alone; its other messages must
    // not pass for the page's.
    if (m_umleitungen.contains(sitzung)) {
        if (methode == QLatin1String("Fetch.requestPaused")) umgeleitet(sitzung, params);
        return;
    }
    // Drops messages of sessions that are neither the page's nor a redirected popup's, such as a
    // window about to be let go.
    if (sitzung != m_sitzung) return;

    const QString rahmen = params.value(QStringLiteral("frameId")).toString();
    if (methode == QLatin1String("Fetch.requestPaused")) {
        const QString adresse =
            params.value(QStringLiteral("request")).toObject().value(QStringLiteral("url")).toString();
        // Without a callback everything may load. Documents of embedded frames pause here too, so
        // vorNavigation is also asked about their addresses.
        const bool erlaubt = !vorNavigation || vorNavigation(adresse);
        const QString id = params.value(QStringLiteral("requestId")).toString();
        // Aborted, not blocked: the page stays as it was, as when the
        // embedded browser refuses a navigation, instead of an error page.
        if (erlaubt) {
            // Both branches answer the request, since an unanswered one would keep the load
            // hanging.
            m_verbindung->send(QStringLiteral("Fetch.continueRequest"), J{{QStringLiteral("requestId"), id}}, sitzung);
        } else {
            m_verbindung->send(QStringLiteral("Fetch.failRequest"),
                               J{{QStringLiteral("requestId"), id},
                                 {QStringLiteral("errorReason"), QStringLiteral("Aborted")}},
                               sitzung);
        }
    } else if (methode == QLatin1String("Page.frameStartedLoading") && rahmen == m_rahmen) {
        m_laedt = true;
        // Makes a "drawn" answer still due for the previous page out of date.
        ++m_ladeNummer;
        if (ladenBegonnen) ladenBegonnen();
        // Progress moves in three fixed steps: 10 at the start, 50 when the document is parsed,
        // 100 when it has loaded.
        if (fortschritt) fortschritt(10, 100);
    } else if (methode == QLatin1String("Page.domContentEventFired")) {
        if (m_laedt && fortschritt) fortschritt(50, 100);
    } else if (methode == QLatin1String("Page.loadEventFired")) {
        // Cleared first, so that the frameStoppedLoading that follows a finished load is not taken
        // for a failed one.
        m_laedt = false;
        if (fortschritt) fortschritt(100, 100);
        if (navigationFertig) navigationFertig();
        if (dokumentFertig) dokumentFertig();
        // Input sent before the page has drawn would be lost.
        const int nummer = ++m_ladeNummer;
        // awaitPromise holds the answer back until two frames are drawn or 500 ms have passed.
        m_verbindung->send(QStringLiteral("Runtime.evaluate"),
                           J{{QStringLiteral("expression"), QString::fromLatin1(kZweiBilder)},
                             {QStringLiteral("awaitPromise"), true}},
                           sitzung, [this, nummer](const std::optional<QJsonObject>&, const QString&) {
                               // If this load has number 5 and a new navigation raises the counter
                               // to 6 before the answer comes, the answer is ignored. Its content
                               // is not looked at, so an error also ends the wait.
                               if (nummer == m_ladeNummer && !m_laedt && seiteBereit) seiteBereit();
                           });
    } else if (methode == QLatin1String("Page.frameStoppedLoading") && rahmen == m_rahmen && m_laedt) {
        // Stopped without a loaded page: cancelled, blocked or failed.
        m_laedt = false;
        if (navigationsFehler) navigationsFehler();
    } else if (methode == QLatin1String("Page.frameNavigated")) {
        const QJsonObject frame = params.value(QStringLiteral("frame")).toObject();
        // A frame without parentId is the main frame. Its id is taken over at each such
        // navigation, so the comparisons above use the current one.
        if (!frame.contains(QStringLiteral("parentId"))) m_rahmen = frame.value(QStringLiteral("id")).toString();
    } else if (methode == QLatin1String("Runtime.exceptionThrown")) {
        const QJsonObject details = params.value(QStringLiteral("exceptionDetails")).toObject();
        // An Error object has a description with its message and stack. A thrown string has none,
        // and the general text is reported instead.
        const QString beschreibung =
            details.value(QStringLiteral("exception")).toObject().value(QStringLiteral("description")).toString();
        if (skriptFehler) skriptFehler(beschreibung.isEmpty() ? details.value(QStringLiteral("text")).toString()
                                                              : beschreibung);
    } else if (methode == QLatin1String("Inspector.detached")) {
        weg();
    }
}

void TFernbrowser::angehaengt(const QJsonObject& params) {
    const QJsonObject info = params.value(QStringLiteral("targetInfo")).toObject();
    const QString sitzung = params.value(QStringLiteral("sessionId")).toString();
    const bool wartet = params.value(QStringLiteral("waitingForDebugger")).toBool();
    // Our own attachment is announced too.
    if (!m_neueFensterPruefen || sitzung == m_sitzung) return;
    // Only a page that ours opened and that is still held at its start is put to the host. Tabs
    // the user opens have another opener or none and pass by.
    if (wartet && info.value(QStringLiteral("type")).toString() == QLatin1String("page") &&
        info.value(QStringLiteral("openerId")).toString() == m_ziel && neuesFenster) {
        const QString ziel = info.value(QStringLiteral("targetId")).toString();
        switch (neuesFenster()) {
        case Popup::Blockieren:
            m_verbindung->send(QStringLiteral("Target.closeTarget"), J{{QStringLiteral("targetId"), ziel}});
            return;
        case Popup::Umleiten:
            // Its address is known only once it asks for its document; it
            // is stopped there.
            m_umleitungen.insert(sitzung, ziel);
            // The order matters: with the session noted and Fetch on before the popup runs, its
            // first request is paused and reaches umgeleitet. Started earlier, it could load
            // unseen.
            m_verbindung->send(QStringLiteral("Fetch.enable"), J{{QStringLiteral("patterns"), dokumentMuster()}},
                               sitzung);
            m_verbindung->send(QStringLiteral("Runtime.runIfWaitingForDebugger"), {}, sitzung);
            return;
        case Popup::Erlauben:
            // An allowed popup leaves the switch and is released below like any other target.
            break;
        }
    }
    // Everything else goes on as if we were not there.
    if (wartet) m_verbindung->send(QStringLiteral("Runtime.runIfWaitingForDebugger"), {}, sitzung);
    // Sent after the resume, because the session can no longer carry commands once it is detached.
    m_verbindung->send(QStringLiteral("Target.detachFromTarget"), J{{QStringLiteral("sessionId"), sitzung}});
}

void TFernbrowser::umgeleitet(const QString& sitzung, const QJsonObject& params) {
    // take also removes the entry, so a second request of the same popup no longer gets here and
    // the host hears one address.
    const QString ziel = m_umleitungen.take(sitzung);
    m_verbindung->send(QStringLiteral("Fetch.failRequest"),
                       J{{QStringLiteral("requestId"), params.value(QStringLiteral("requestId")).toString()},
                         {QStringLiteral("errorReason"), QStringLiteral("Aborted")}},
                       sitzung);
    m_verbindung->send(QStringLiteral("Target.closeTarget"), J{{QStringLiteral("targetId"), ziel}});
    // The host is told last, when the popup has been dealt with, as it may start a load of its
    // own.
    if (popupUmleiten) {
        popupUmleiten(params.value(QStringLiteral("request")).toObject().value(QStringLiteral("url")).toString());
    }
}

std::optional<int> TFernbrowser::fensterNummer() {
    if (!verbunden()) return std::nullopt;
    // Asked for on each use: a tab can be moved to another window, and a stored number would then
    // name the wrong one.
    const auto fenster =
        m_verbindung->call(QStringLiteral("Browser.getWindowForTarget"), J{{QStringLiteral("targetId"), m_ziel}});
    if (!fenster) return std::nullopt;
    return fenster->value(QStringLiteral("windowId")).toInt();
}

void TFernbrowser::fensterSetzen(const QRect& fenster) {
    const std::optional<int> nummer = fensterNummer();
    if (!nummer) return;
    // A minimised window takes no bounds; it is restored first.
    for (const J& grenzen : {J{{QStringLiteral("windowState"), QStringLiteral("normal")}},
                             J{{QStringLiteral("left"), fenster.x()},
                               {QStringLiteral("top"), fenster.y()},
                               {QStringLiteral("width"), fenster.width()},
                               {QStringLiteral("height"), fenster.height()}}}) {
        // call waits for the answer, so the window is back to normal before its bounds are sent.
        m_verbindung->call(QStringLiteral("Browser.setWindowBounds"),
                           J{{QStringLiteral("windowId"), *nummer}, {QStringLiteral("bounds"), grenzen}});
    }
    seitenBefehl(QStringLiteral("Page.bringToFront"));
}

void TFernbrowser::minimieren() {
    const std::optional<int> nummer = fensterNummer();
    if (!nummer) return;
    m_verbindung->call(QStringLiteral("Browser.setWindowBounds"),
                       J{{QStringLiteral("windowId"), *nummer},
                         {QStringLiteral("bounds"), J{{QStringLiteral("windowState"), QStringLiteral("minimized")}}}});
}

// If a load is under way, the browser answers with frameStoppedLoading, which ereignis reports as
// navigationsFehler.
void TFernbrowser::stoppen() { seitenBefehl(QStringLiteral("Page.stopLoading")); }

std::optional<QVariant> TFernbrowser::auswerten(const QString& code, bool aufVersprechenWarten, int wartezeitMs) {
    if (!verbunden()) return std::nullopt;
    // returnByValue brings the result as JSON data instead of a handle to an object in the page,
    // so expressions should end in plain values.
    const auto antwort = m_verbindung->call(QStringLiteral("Runtime.evaluate"),
                                            J{{QStringLiteral("expression"), code},
                                              {QStringLiteral("returnByValue"), true},
                                              {QStringLiteral("awaitPromise"), aufVersprechenWarten},
                                              // As a user's action, so focus and the editing commands work.
                                              {QStringLiteral("userGesture"), true}},
                                            m_sitzung, wartezeitMs);
    // No answer and a thrown exception look the same to the caller. An expression that yields
    // undefined is no failure: it gives an optional holding an invalid QVariant.
    if (!antwort || antwort->contains(QStringLiteral("exceptionDetails"))) return std::nullopt;
    return antwort->value(QStringLiteral("result")).toObject().value(QStringLiteral("value")).toVariant();
}

// --- TSeitenAnsicht ---------------------------------------------------------------

void TFernbrowser::navigate(const QString& address) {
    if (!verbunden()) return;
    // What the page drew before must not end the wait for the new one.
    ++m_ladeNummer;
    // A typed address may leave out the scheme ("www.example.org").
    const QString url = QUrl::fromUserInput(address.trimmed()).toString(QUrl::FullyEncoded);
    // Does not wait for the page. A started load shows itself later through the events in
    // ereignis.
    m_verbindung->send(QStringLiteral("Page.navigate"), J{{QStringLiteral("url"), url}}, m_sitzung,
                       [this](const std::optional<QJsonObject>& antwort, const QString&) {
                           // An answer without errorText means that the navigation was taken on. A
                           // missing answer or an error text ends the host's wait as a failure.
                           if (antwort && antwort->value(QStringLiteral("errorText")).toString().isEmpty()) return;
                           if (navigationsFehler) navigationsFehler();
                       });
}

// A connected page counts as having a document, even while it is blank or still loading.
bool TFernbrowser::hasDocument() { return verbunden(); }

std::unique_ptr<TDokument> TFernbrowser::document() {
    if (!verbunden()) return nullptr;
    // The script runner is tied to the browser and not to the loaded page, so code run after a
    // navigation reaches the new page.
    return std::make_unique<TSkriptDokument>(std::make_shared<FernSkript>(this));
}

void TFernbrowser::pasteClipboard() {
    // The text is read on our side and inserted at the page's focus as plain text; images and
    // formatting are not carried over.
    seitenBefehl(QStringLiteral("Input.insertText"), J{{QStringLiteral("text"), Clipboard::current().text()}});
}

// Relies on the userGesture flag that auswerten sets. Whether anything was cut is not reported.
void TFernbrowser::cutSelection() { auswerten(QStringLiteral("document.execCommand('cut')")); }

QSize TFernbrowser::viewSize() {
    // A failed evaluation becomes an empty list and so an invalid QSize. The numbers are CSS
    // pixels, which differ from screen pixels when the page is zoomed.
    const QVariantList groesse = auswerten(QStringLiteral("[innerWidth, innerHeight]")).value_or(QVariant()).toList();
    if (groesse.size() != 2) return {};
    return {groesse.at(0).toInt(), groesse.at(1).toInt()};
}

void TFernbrowser::focusView() { seitenBefehl(QStringLiteral("Page.bringToFront")); }

void TFernbrowser::clearSession() {
    // This command covers the cookies of all sites, while the script after it runs in the current
    // page alone. Neither result is checked.
    seitenBefehl(QStringLiteral("Network.clearBrowserCookies"));
    auswerten(QString::fromLatin1(kSpeicherLeeren));
}

// The script resolves after 500 ms at the latest by its own timer, so 1000 ms leaves time for the
// answer to arrive.
void TFernbrowser::settleInput() { auswerten(QString::fromLatin1(kZweiBilder), true, 1000); }
