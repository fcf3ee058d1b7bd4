#pragma once

#include <QString>

class Skriptschlange;

// The script editor, whose lines are the queue of a run, and the data view
// that lies over the browser.
class TEditorAnsicht {
public:
    virtual ~TEditorAnsicht() = default;

    virtual Skriptschlange& skriptschlange() = 0;
    virtual void setScriptEditorVisible(bool visible) = 0;
    virtual QString dataViewText() = 0;
    virtual void setDataViewText(const QString& text) = 0;
    virtual bool isDataViewVisible() = 0;
    virtual void setDataViewVisible(bool visible) = 0;
    // The editor is the queue of the run: a key that a script sends must
    // never land in it. If it has the keyboard focus, the page takes it.
    virtual void keepKeysOffEditor() {}
};
