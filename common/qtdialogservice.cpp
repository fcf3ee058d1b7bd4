#include "common/qtdialogservice.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
QWidget* parentWindow() { return QApplication::activeWindow(); }

// Texts come from files, servers and pages: a box shows them as they are,
// so markup in them cannot draw links, images or a dialog of its own.
QMessageBox::StandardButton zeigeBox(QMessageBox::Icon symbol, const QString& titel, const QString& text,
                                     QMessageBox::StandardButtons knoepfe) {
    QMessageBox box(symbol, titel, text, knoepfe, parentWindow());
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

void QtDialogService::showMessage(const QString& text) {
    zeigeBox(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

void QtDialogService::showError(const QString& text) {
    zeigeBox(QMessageBox::Critical, QApplication::applicationDisplayName() + QStringLiteral(" – Fehler"), text,
             QMessageBox::Ok);
}

bool QtDialogService::askYesNo(const QString& text, const QString& caption) {
    return zeigeBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtDialogService::askBeforeLosing(const QString& text, const QString& caption) {
    return QMessageBox::question(parentWindow(), caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtDialogService::inputBox(const QString& caption, const QString& prompt,
                                                 const QString& defaultValue) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parentWindow(), caption, prompt, QLineEdit::Normal, defaultValue, &ok);
    if (!ok) return std::nullopt;
    return text;
}

QString QtDialogService::qtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ');
        out << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns);
    }
    return out.join(QStringLiteral(";;"));
}

QString QtDialogService::openFileName(const QString& filter, const QString& directory) {
    return QFileDialog::getOpenFileName(parentWindow(), QString(), directory, qtFilter(filter));
}

QString QtDialogService::saveFileName(const QString& filter, const QString& defaultSuffix,
                                      const QString& proposedPath) {
    QFileDialog dialog(parentWindow(), QString(), proposedPath, qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(proposedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}
