/*
 * Declares the Qt Widgets implementation of DialogService. Its methods block until the user
 * answers, so they belong on the GUI thread.
 */
#pragma once

#include "common/dialogservice.h"

class QtDialogService : public DialogService {
public:
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    // True when the user chose to end the script.
    bool showRunMessage(const QString& text) override;
    // No value means cancelled or stopped; `stop` tells which.
    std::optional<QString> runInputBox(const QString& caption, const QString& prompt, const QString& defaultValue,
                                       bool& stop) override;
    bool askYesNo(const QString& text, const QString& caption) override;
    bool askBeforeLosing(const QString& text, const QString& caption) override;
    // No value when cancelled; an empty text is a valid answer.
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultValue) override;
    // Empty when the user cancels, as for saveFileName().
    QString openFileName(const QString& filter, const QString& directory) override;
    QString saveFileName(const QString& filter, const QString& defaultSuffix,
                         const QString& proposedPath) override;

    // "Tippdatei|*.vlt|Alle|*.*" becomes "Tippdatei (*.vlt);;Alle (*.*)".
    static QString qtFilter(const QString& filter);
};
