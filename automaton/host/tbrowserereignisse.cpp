#include "automaton/host/tbrowserereignisse.h"

#include "automaton/script/tseitenansicht.h"
#include "automaton/script/tscriptinterpreter.h"
#include "automaton/script/tscriptzustand.h"
#include "automaton/script/tstatusansicht.h"

#include <QCoreApplication>

QStringList TBrowserEreignisse::festeSperrliste() {
    return {QStringLiteral("twitter"), QStringLiteral("facebook"), QStringLiteral("google"),
            QStringLiteral("ads."),    QStringLiteral("euros4click"), QStringLiteral("banner"),
            QStringLiteral("heias_image"), QStringLiteral("heias")};
}

TBrowserEreignisse::TBrowserEreignisse(TScriptZustand& zustand, TScriptInterpreter& interpreter,
                                       TStatusAnsicht& status, TSeitenAnsicht& seite)
    : m_zustand(zustand), m_interpreter(interpreter), m_status(status), m_seite(seite) {}

bool TBrowserEreignisse::gesperrt(const QString& adresse) const {
    const QString klein = adresse.toLower();
    QStringList liste = festeSperrliste();
    if (!m_sperrEintrag.isEmpty()) liste << m_sperrEintrag.toLower();
    for (const QString& fragment : liste) {
        if (klein.contains(fragment)) return true;
    }
    return false;
}

bool TBrowserEreignisse::vorNavigation(const QString& adresse) {
    if (m_zustand.Popupsperre && gesperrt(adresse)) {
        m_status.setStatusPanel(QStringLiteral("URL geblockt"));
        return false;
    }
    if (!m_zustand.Bereit) m_interpreter.fortsetzen();
    return true;
}

bool TBrowserEreignisse::neuesFenster() {
    if (m_zustand.Popupsperre) {
        m_status.setStatusPanel(QStringLiteral("Popup wurde geblockt"));
        return false;
    }
    return true;
}

void TBrowserEreignisse::ladenBegonnen() {
    m_seiteLaedt = true;
    if (m_zustand.Bereit) m_interpreter.anhalten();
}

void TBrowserEreignisse::seiteBereit() {
    m_seiteLaedt = false;
    // The moment a waiting run goes on. Outside a run there is nothing to
    // resume, and a pending "element at the mouse" request keeps its tick.
    if (m_interpreter.laeuft()) m_interpreter.fortsetzen();
}

void TBrowserEreignisse::navigationFertig() {
    // A click sent before the new page shows would be lost.
    if (!m_seiteLaedt) m_interpreter.fortsetzen();
}

void TBrowserEreignisse::dokumentFertig(TSeitenAnsicht* quelle) {
    if (m_zustand.Entwurf) {
        m_zustand.Rahmen.clear();
        if (elementlistenNeu) elementlistenNeu();
        if (auto dokument = (quelle ? *quelle : m_seite).document()) m_zustand.Domain = dokument->domain();
    }
    if (!m_seiteLaedt) m_interpreter.fortsetzen();
    QCoreApplication::processEvents();
}

void TBrowserEreignisse::downloadFertig(bool bereitZustandFertig) {
    if (bereitZustandFertig && !m_seiteLaedt) m_interpreter.fortsetzen();
}

void TBrowserEreignisse::navigationsFehler() {
    m_seiteLaedt = false;
    m_interpreter.fortsetzen();
}

void TBrowserEreignisse::fortschritt(int position, int maximum) {
    if (m_zustand.Bereit) {
        if (fortschrittAnzeigen) fortschrittAnzeigen(maximum, position);
        // Still loading: the run waits until the page is complete.
        if (position != 0 && position != maximum) m_interpreter.anhalten();
    } else {
        if (fortschrittAnzeigen) fortschrittAnzeigen(maximum, -1);
        m_interpreter.fortsetzen();
    }
}

void TBrowserEreignisse::skriptFehler() {
    // An error of the page's scripts while it loads does not cut the wait short.
    if (!m_seiteLaedt) m_interpreter.fortsetzen();
}
