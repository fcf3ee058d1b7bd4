/*
 * Answers dialog calls without showing anything: each call logs what it was asked and takes the
 * next prepared answer from a queue. Open and save choosers share one queue, and stop requests
 * have their own, which is looked at before an input answer is used.
 */
#include "tests/support/scripteddialogs.h"

ScriptedDialogs::ScriptedDialogs() { DialogService::install(this); }

ScriptedDialogs::~ScriptedDialogs() { DialogService::install(nullptr); }

void ScriptedDialogs::showMessage(const QString& text) {
    messages << text;
    log << QStringLiteral("message: ") + text;
}

bool ScriptedDialogs::showRunMessage(const QString& text) {
    showMessage(text);
    // A queued entry alone means stop; its value is not read.
    if (m_stops.empty()) return false;
    m_stops.pop_front();
    return true;
}

std::optional<QString> ScriptedDialogs::runInputBox(const QString& caption, const QString& prompt,
                                                    const QString& defaultValue, bool& stop) {
    stop = !m_stops.empty();
    // inputBox logs the box itself on this path, so it appears once either way. When the script is
    // stopped instead, the queued input answers stay for later boxes.
    if (!stop) return inputBox(caption, prompt, defaultValue);
    m_stops.pop_front();
    log << QStringLiteral("input: %1 | %2 | %3").arg(caption, prompt, defaultValue);
    return std::nullopt;
}

bool ScriptedDialogs::askYesNo(const QString& text, const QString& caption) {
    log << QStringLiteral("yesno: %1 | %2").arg(caption, text);
    // Runs before the queue is looked at, so the callback can still add the answer with
    // answerYesNo.
    if (beforeYesNo) beforeYesNo();
    if (m_yesNo.empty()) return false;
    const bool yes = m_yesNo.front();
    m_yesNo.pop_front();
    return yes;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& caption, const QString& prompt,
                                                 const QString& defaultValue) {
    log << QStringLiteral("input: %1 | %2 | %3").arg(caption, prompt, defaultValue);
    if (m_inputs.empty()) return std::nullopt;
    // Read before pop_front destroys the entry. A queued nullopt is a scripted cancel, while an
    // empty string counts as a real answer.
    const bool cancelled = !m_inputs.front().has_value();
    const QString answer = m_inputs.front().value_or(QString());
    m_inputs.pop_front();
    if (cancelled) return std::nullopt;
    return answer;
}

QString ScriptedDialogs::openFileName(const QString& filter, const QString& directory) {
    lastFilter = filter;
    log << QStringLiteral("open: %1 | %2").arg(filter, directory);
    if (m_files.empty()) return {};
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}

QString ScriptedDialogs::saveFileName(const QString& filter, const QString& defaultSuffix,
                                      const QString& proposedPath) {
    lastFilter = filter;
    lastProposedPath = proposedPath;
    log << QStringLiteral("save: %1 | %2 | %3").arg(filter, defaultSuffix, proposedPath);
    // Taken from the same queue as in openFileName, so answerFile calls must follow the order in
    // which the choosers open.
    if (m_files.empty()) return {};
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}
