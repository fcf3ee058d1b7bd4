#pragma once

#include "common/dialogservice.h"

#include <QStringList>

#include <deque>
#include <functional>

// Answers every question from a script set in advance and records what was
// asked, so window tests never block. Installs itself while it lives.
class ScriptedDialogs : public DialogService {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers are taken in order; when none is left, Yes/No answers No,
    // input boxes and file choosers cancel.
    void answerYesNo(bool yes) { m_yesNo.push_back(yes); }
    void answerInput(std::optional<QString> text) { m_inputs.push_back(std::move(text)); }
    void answerFile(const QString& path) { m_files.push_back(path); }
    // The next box of a running script is answered with "Script beenden".
    void answerStopScript() { m_stops.push_back(true); }

    void showMessage(const QString& text) override;
    // Logged as the message it shows ("message: text").
    bool showRunMessage(const QString& text) override;
    // Logged as the input box it shows.
    std::optional<QString> runInputBox(const QString& caption, const QString& prompt, const QString& defaultValue,
                                       bool& stop) override;
    bool askYesNo(const QString& text, const QString& caption) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultValue) override;
    QString openFileName(const QString& filter, const QString& directory) override;
    QString saveFileName(const QString& filter, const QString& defaultSuffix,
                         const QString& proposedPath) override;

    // Runs before each Yes/No answer: what a window shows while it asks.
    std::function<void()> beforeYesNo;

    // What was shown or asked, one entry per call, e.g. "message: text".
    QStringList log;
    QStringList messages;
    QString lastProposedPath;
    QString lastFilter;

private:
    std::deque<bool> m_yesNo;
    std::deque<bool> m_stops;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<QString> m_files;
};
