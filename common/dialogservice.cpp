#include "common/dialogservice.h"

#include <QDebug>

namespace {

// Used until a program installs its dialogs: a command that asks something
// before then is a programming error, so it warns and gets the cautious
// answer (No, cancel) instead of a dialog nobody can see.
class UnansweredDialogs : public DialogService {
public:
    void showMessage(const QString& text) override { qWarning("Message without dialogs: %s", qPrintable(text)); }
    bool askYesNo(const QString& text, const QString&) override {
        qWarning("Question without dialogs: %s", qPrintable(text));
        return false;
    }
    std::optional<QString> inputBox(const QString&, const QString& prompt, const QString&) override {
        qWarning("Input box without dialogs: %s", qPrintable(prompt));
        return std::nullopt;
    }
    QString openFileName(const QString& filter, const QString&) override {
        qWarning("File chooser without dialogs: %s", qPrintable(filter));
        return {};
    }
    QString saveFileName(const QString& filter, const QString&, const QString&) override {
        qWarning("File chooser without dialogs: %s", qPrintable(filter));
        return {};
    }
};

DialogService* g_installed = nullptr;

}  // namespace

DialogService& DialogService::current() {
    static UnansweredDialogs unanswered;
    return g_installed ? *g_installed : unanswered;
}

void DialogService::install(DialogService* service) { g_installed = service; }
