#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TScriptInterpreter;
class TSeitenAnsicht;
class TStatusAnsicht;
struct TScriptZustand;

// What the window does on each event of its browser: block addresses and
// popups, and pause or resume the click-script run. Plain code, so the rules
// can be tried without a browser; the window only forwards the events.
class TBrowserEreignisse {
public:
    // The fragments of the block list that are always there; a ninth one is
    // a setting (sperrEintrag).
    static QStringList festeSperrliste();

    TBrowserEreignisse(TScriptZustand& zustand, TScriptInterpreter& interpreter, TStatusAnsicht& status,
                       TSeitenAnsicht& seite);

    // The ninth fragment of the block list (a part of an advertising server's host name).
    void setSperrEintrag(const QString& fragment) { m_sperrEintrag = fragment; }
    // With Popupsperre on: does the address hit the block list?
    bool gesperrt(const QString& adresse) const;

    // Shows the load progress (maximum, and the position or -1 to leave it).
    std::function<void(int maximum, int position)> fortschrittAnzeigen;
    // Rebuilds the element lists of the inspector (ENTWURF mode).
    std::function<void()> elementlistenNeu;

    // Before a navigation; false cancels it.
    bool vorNavigation(const QString& adresse);
    // A page wants a new window; false blocks it.
    bool neuesFenster();
    // The main frame starts loading a page, whoever started the load (a
    // navigation line, a click, a submit, the page's own script). With
    // Bereit on the run waits from here until seiteBereit() or
    // navigationsFehler(); the events in between do not resume it.
    void ladenBegonnen();
    // The loaded page has shown its first frame and takes input.
    void seiteBereit();
    // A page load is under way or its page cannot take input yet.
    bool seiteLaedt() const { return m_seiteLaedt; }
    void navigationFertig();
    // `quelle` is the browser whose document completed; nullptr: the embedded one.
    void dokumentFertig(TSeitenAnsicht* quelle = nullptr);
    // The page has stopped loading everything (ready state "complete").
    void downloadFertig(bool bereitZustandFertig);
    void navigationsFehler();
    void fortschritt(int position, int maximum);
    void skriptFehler();

private:
    TScriptZustand& m_zustand;
    TScriptInterpreter& m_interpreter;
    TStatusAnsicht& m_status;
    TSeitenAnsicht& m_seite;
    QString m_sperrEintrag;
    bool m_seiteLaedt = false;
};
