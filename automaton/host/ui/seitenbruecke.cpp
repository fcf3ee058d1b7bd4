#include "automaton/host/ui/seitenbruecke.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <memory>

namespace SeitenBruecke {

std::optional<QVariant> ausfuehren(QWebEnginePage* page, const QString& code, int wartezeitMs) {
    if (!page) return std::nullopt;

    // The answer may arrive after we gave up waiting; it then lands in this
    // shared record and nowhere else.
    struct Antwort {
        bool da = false;
        QVariant wert;
        QEventLoop* schleife = nullptr;
    };
    auto antwort = std::make_shared<Antwort>();
    QEventLoop schleife;
    antwort->schleife = &schleife;

    // The main world, so that page functions are reachable (EXECFUNC calls them).
    page->runJavaScript(code, QWebEngineScript::MainWorld, [antwort](const QVariant& wert) {
        antwort->da = true;
        antwort->wert = wert;
        if (antwort->schleife) antwort->schleife->quit();
    });
    if (!antwort->da) {
        QTimer uhr;
        uhr.setSingleShot(true);
        QObject::connect(&uhr, &QTimer::timeout, &schleife, &QEventLoop::quit);
        QObject::connect(page, &QObject::destroyed, &schleife, &QEventLoop::quit);
        uhr.start(wartezeitMs);
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    }
    antwort->schleife = nullptr;
    if (!antwort->da) return std::nullopt;
    return antwort->wert;
}

}  // namespace SeitenBruecke
