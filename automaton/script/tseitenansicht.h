#pragma once

#include "automaton/script/tdokument.h"

#include <QSize>
#include <QString>

#include <memory>

// A browser page the interpreter reads and drives: the embedded browser of
// the window, and in remote mode the external browser laid over it.
//
// All calls happen on the user-interface thread, inside a tick. Calls that
// wait for the page (document access through a script bridge) may process
// events meanwhile but must not run a tick themselves.
class TSeitenAnsicht {
public:
    virtual ~TSeitenAnsicht() = default;

    // The host's "Go": put the address into the address field and navigate.
    // Returns at once; the host later reports the load to
    // TScriptInterpreter::fortsetzen().
    virtual void navigate(const QString& address) = 0;
    // A document is loaded, or HTML text waits to be loaded.
    virtual bool hasDocument() = 0;
    // The top document; nullptr when none.
    virtual std::unique_ptr<TDokument> document() = 0;
    // Pastes the clipboard into the focused element of the page.
    virtual void pasteClipboard() = 0;
    // The browser's cut command on the focused element.
    virtual void cutSelection() = 0;
    // Width and height of the browser view in pixels.
    virtual QSize viewSize() = 0;
    // Gives the keyboard focus to the page view, as a user's click into it
    // would, so that keys sent next reach the page's focused element.
    virtual void focusView() {}
    // Forgets the cookies and the current page's storage, so the
    // next page meets a new visitor.
    virtual void clearSession() {}
    // After synthetic input: returns once the page has handled it, so that a
    // load it starts (a link, a submit) is under way when the next line runs.
    virtual void settleInput() {}
};

// No page at all: what remote mode offers while no external browser is there.
class TKeineSeite : public TSeitenAnsicht {
public:
    void navigate(const QString&) override {}
    bool hasDocument() override { return false; }
    std::unique_ptr<TDokument> document() override { return nullptr; }
    void pasteClipboard() override {}
    void cutSelection() override {}
    QSize viewSize() override { return {}; }
};
