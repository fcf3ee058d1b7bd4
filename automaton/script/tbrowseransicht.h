#pragma once

#include "automaton/script/tdokument.h"

#include <QSize>
#include <QString>

#include <memory>

class Skriptschlange;

// Everything the click-script interpreter needs from the window it runs in:
// the embedded browser and its page, the external browser of remote mode,
// the script editor, the data view, the side panels and the window itself.
// The main window implements it; tests implement it on an in-memory page.
//
// All calls happen on the user-interface thread, inside a tick. Calls that
// wait for the page (document access through a script bridge) may process
// events meanwhile but must not run a tick themselves.
class TBrowserAnsicht {
public:
    virtual ~TBrowserAnsicht() = default;

    // --- embedded browser
    // The host's "Go": put the address into the address field and navigate
    // (in remote mode the external browser navigates). Returns at once; the
    // host later reports the load to TScriptInterpreter::fortsetzen().
    virtual void navigate(const QString& address) = 0;
    // A document is loaded, or HTML text waits to be loaded.
    virtual bool hasDocument() = 0;
    // The top document of the embedded browser; nullptr when none.
    virtual std::unique_ptr<TDokument> document() = 0;
    // Pastes the clipboard into the focused element of the page.
    virtual void pasteClipboard() = 0;
    // The browser's cut command on the focused element.
    virtual void cutSelection() = 0;
    // Width and height of the browser view in pixels.
    virtual QSize viewSize() = 0;

    // --- remote mode (the external browser window laid over the view)
    // Connects to or starts the external browser and lays it over the view;
    // false when that failed (the program then stays in normal mode).
    virtual bool startRemoteMode() = 0;
    // Switches the external window's bars on again and tells it to quit.
    virtual void endRemoteMode() = 0;
    // The external browser's document; nullptr when none or not in remote mode.
    virtual std::unique_ptr<TDokument> remoteDocument() = 0;
    virtual void minimizeRemoteWindow() = 0;
    // Lays the external window over the browser area again.
    virtual void placeRemoteWindow() = 0;
    // Sends a paste message to the external window.
    virtual void pasteIntoRemoteWindow() = 0;

    // --- script editor and data view
    virtual Skriptschlange& skriptschlange() = 0;
    virtual void setScriptEditorVisible(bool visible) = 0;
    virtual QString dataViewText() = 0;
    virtual void setDataViewText(const QString& text) = 0;
    virtual bool isDataViewVisible() = 0;
    virtual void setDataViewVisible(bool visible) = 0;

    // --- panels and bottom bar
    virtual int scriptPanelWidth() = 0;
    virtual void setScriptPanelWidth(int pixels) = 0;
    virtual int elementPanelWidth() = 0;
    virtual void setElementPanelWidth(int pixels) = 0;
    virtual bool isBottomBarCollapsed() = 0;
    // Collapsed means 5 pixels high; expanded is the bar's normal height.
    virtual void setBottomBarCollapsed(bool collapsed) = 0;

    // --- switches of the main window that scripts also set; the window
    //     shows them on its toggle buttons
    virtual bool mausabbruch() = 0;
    virtual void setMausabbruch(bool on) = 0;
    virtual bool popupsperre() = 0;
    virtual void setPopupsperre(bool on) = 0;
    virtual bool rechteTaste() = 0;
    virtual void setRechteTaste(bool on) = 0;

    // --- status texts
    virtual void setStatusPanel(const QString& text) = 0;     // the status panel of the bottom bar
    virtual void setStatusLabel(const QString& text) = 0;     // the status label of the bottom bar
    virtual void setStatusBarError(const QString& text) = 0;  // the status bar's second panel
    virtual QString statusPanel() = 0;

    // --- run controls
    virtual void setTestButtonCaption(const QString& caption) = 0;  // "TEST" / "STOPP"
    virtual void setExecuteEnabled(bool enabled) = 0;

    // --- window
    virtual void setWindowCaption(const QString& caption) = 0;
    virtual void setApplicationTitle(const QString& title) = 0;
    virtual void minimizeApplication() = 0;
    virtual void restoreAndRaiseApplication() = 0;
    // Closes the program; the window's close handling runs. The window must
    // not be destroyed inside this call (the interpreter is still in its
    // tick), so implementations close through the event loop.
    virtual void closeProgram() = 0;
    // The message window of "MELDUNG:" (no caption, large centred text,
    // one OK button); modal.
    virtual void showMessageWindow(const QString& text) = 0;

    // --- element inspector
    // Serves a pending "element at the mouse position" request (the
    // interpreter calls it at the tick after TScriptInterpreter::
    // elementAnMausAnfordern()).
    virtual void showElementAtMouse() = 0;
};
