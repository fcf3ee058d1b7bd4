#pragma once

#include <QString>

#include <optional>

// The few modal questions a command may ask. Windows call them through this
// seam so that tests answer from a script instead of blocking.
class DialogService {
public:
    virtual ~DialogService() = default;

    virtual void showMessage(const QString& text) = 0;
    // A failure (a file that could not be read or written, a refused
    // connection): told apart from a notice by its icon and title. A service
    // that does not tell them apart shows it as a message.
    virtual void showError(const QString& text) { showMessage(text); }
    // A box that a running script opens: besides OK it offers to stop the
    // script (a button, Escape and F4). True when the user chose to stop.
    virtual bool showRunMessage(const QString& text) {
        showMessage(text);
        return false;
    }
    // An input box of a running script with the same choice; `stop` tells
    // whether the user chose to stop (the answer is then empty).
    virtual std::optional<QString> runInputBox(const QString& caption, const QString& prompt,
                                               const QString& defaultValue, bool& stop) {
        stop = false;
        return inputBox(caption, prompt, defaultValue);
    }
    // Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& text, const QString& caption) = 0;
    // A question whose Yes loses data (tips, a draw): No is the default
    // button, so that an Enter too many keeps everything.
    virtual bool askBeforeLosing(const QString& text, const QString& caption) { return askYesNo(text, caption); }
    // Input box; no value when the user cancels.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& defaultValue) = 0;
    // File choosers; an empty path when the user cancels. A filter is given
    // in the "Description|*.ext" form.
    virtual QString openFileName(const QString& filter, const QString& directory) = 0;
    virtual QString saveFileName(const QString& filter, const QString& defaultSuffix,
                                 const QString& proposedPath) = 0;

    // The service commands use: what the program (its Qt dialogs) or a test
    // installed. This library has no widgets, so each program's main()
    // installs the Qt dialogs.
    static DialogService& current();
    // Installs a service (not owned); nullptr removes it again.
    static void install(DialogService* service);
};
