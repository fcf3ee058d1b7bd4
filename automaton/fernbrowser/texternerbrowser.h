#pragma once

#include "automaton/fernbrowser/tfernbrowser.h"
#include "automaton/script/tfernmodus.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class TBrowserEreignisse;
class TStatusAnsicht;
struct TScriptZustand;
struct TWevrinEinstellungen;

// Remote mode on the external browser: where its window goes, which
// browser it is (our own or the user's), and how its events reach the same
// handlers as the embedded browser's. The window gives the screen area of
// its embedded browser and the text of its address field.
class TExternerBrowser : public TFernmodus {
public:
    TExternerBrowser(TScriptZustand& zustand, TBrowserEreignisse& ereignisse, TStatusAnsicht& status,
                     const TWevrinEinstellungen& einstellungen);
    ~TExternerBrowser() override;

    // The external window for the embedded browser's screen area: two pixels
    // more on each side and room for the window's frame below.
    static QRect fensterFuer(const QRect& browserFlaeche);

    std::function<QRect()> browserFlaeche;
    std::function<QString()> adressfeld;
    // Shows an address in the embedded browser (a popup of the remote-control start page).
    std::function<void(const QString& adresse)> eingebettetLaden;

    // Go and Stop in remote mode.
    void navigieren(const QString& adresse);
    void stoppen();
    TFernbrowser* browser() { return m_browser.get(); }

    // TFernmodus
    bool startRemoteMode() override;
    void endRemoteMode() override;
    void minimizeRemoteWindow() override;
    void placeRemoteWindow() override;
    TSeitenAnsicht& remoteBrowser() override;

private:
    void verdrahten(TFernbrowser& browser);

    TScriptZustand& m_zustand;
    TBrowserEreignisse& m_ereignisse;
    TStatusAnsicht& m_status;
    const TWevrinEinstellungen& m_einstellungen;
    std::unique_ptr<TFernbrowser> m_browser;
    TKeineSeite m_keine;
};
