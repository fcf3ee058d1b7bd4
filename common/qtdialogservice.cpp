/*
 * Shows modal boxes and file dialogs over the active window and turns the user's answer into plain
 * return values. Boxes of a running script carry an extra button that ends the script; Escape and
 * F4 lead to that same button, so there is one path for stopping. The other boxes only inform, ask
 * or fetch a text. Each call blocks until its box is closed, and nothing is kept between calls.
 */
#include "common/qtdialogservice.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Null when no window of the application is active; the box then opens without a parent.
QWidget* parentWindow() { return QApplication::activeWindow(); }

// Only marks the text for the translation tools; translate() looks it up at each use, when the
// translator is in place.
const char* const kScriptBeenden = QT_TRANSLATE_NOOP("QtDialogService", "Script beenden");

// The button that stops the script, also reached by Escape and F4.
QPushButton* stoppKnopf(QDialog& box, QPushButton* knopf) {
    knopf->setObjectName(QStringLiteral("ScriptBeenden"));
    knopf->setToolTip(QCoreApplication::translate("QtDialogService", "Das laufende Script beenden (Esc, F4)"));
    // The box owns the shortcut, so it goes away with the box. It clicks the button instead of
    // closing the box, so F4 has the same effect as the mouse.
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), &box);
    QObject::connect(f4, &QShortcut::activated, knopf, &QPushButton::click);
    return knopf;
}

// Texts come from files, servers and pages: a box shows them as they are,
// so markup in them cannot draw links, images or a dialog of its own.
QMessageBox::StandardButton zeigeBox(QMessageBox::Icon symbol, const QString& titel, const QString& text,
                                     QMessageBox::StandardButtons knoepfe) {
    QMessageBox box(symbol, titel, text, knoepfe, parentWindow());
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

bool QtDialogService::showRunMessage(const QString& text) {
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parentWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* stopp = stoppKnopf(box, box.addButton(QCoreApplication::translate("QtDialogService", kScriptBeenden), QMessageBox::RejectRole));
    // Closing the box by its window frame counts as the escape button too, so that also ends the
    // script. Without this line Qt would pick the escape button itself.
    box.setEscapeButton(stopp);
    // Enter therefore carries on with the script.
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == stopp;
}

std::optional<QString> QtDialogService::runInputBox(const QString& caption, const QString& prompt,
                                                    const QString& defaultValue, bool& stop) {
    QDialog box(parentWindow());
    // A box of a run: closed with the others when the run is stopped from outside.
    box.setProperty("laufBox", true);
    box.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&box);
    auto* frage = new QLabel(prompt, &box);
    auto* feld = new QLineEdit(defaultValue, &box);
    frage->setBuddy(feld);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    // A button with ActionRole triggers neither accepted nor rejected of the button box, so its
    // click is connected separately below.
    QPushButton* stopp = stoppKnopf(box, knoepfe->addButton(QCoreApplication::translate("QtDialogService", kScriptBeenden), QDialogButtonBox::ActionRole));
    layout->addWidget(frage);
    layout->addWidget(feld);
    layout->addWidget(knoepfe);
    // Set before the box runs, so that Cancel returns no text with stop false, while the stop
    // button returns no text with stop true.
    stop = false;
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    // Escape stops the run here too: a box of a run is never just closed.
    QObject::connect(stopp, &QPushButton::clicked, &box, [&] {
        stop = true;
        box.reject();
    });
    // The shortcut takes the key before QDialog's own Escape handling, which would reject the box
    // with stop still false.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &box);
    QObject::connect(esc, &QShortcut::activated, stopp, &QPushButton::click);
    // OK with an empty field still returns a text, the empty one; only a rejected box returns
    // nullopt.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return feld->text();
}

void QtDialogService::showMessage(const QString& text) {
    zeigeBox(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

void QtDialogService::showError(const QString& text) {
    zeigeBox(QMessageBox::Critical, QApplication::applicationDisplayName() + QStringLiteral(" – Fehler"), text,
             QMessageBox::Ok);
}

bool QtDialogService::askYesNo(const QString& text, const QString& caption) {
    // Escape or closing the box counts as No, since that is the only button with a declining role.
    return zeigeBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// No is the default button, so a hasty Enter does not confirm the loss.
bool QtDialogService::askBeforeLosing(const QString& text, const QString& caption) {
    return QMessageBox::question(parentWindow(), caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtDialogService::inputBox(const QString& caption, const QString& prompt,
                                                 const QString& defaultValue) {
    // Tells Cancel apart from an empty text that was confirmed, as getText() returns an empty
    // string for both.
    bool ok = false;
    const QString text =
        QInputDialog::getText(parentWindow(), caption, prompt, QLineEdit::Normal, defaultValue, &ok);
    if (!ok) return std::nullopt;
    return text;
}

QString QtDialogService::qtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // Takes label and pattern in pairs: "Bild|*.png;*.jpg" becomes "Bild (*.png *.jpg)". A last
    // label without a pattern is dropped, as with three parts i = 2 fails 3 < 3.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ');
        // Both values go in with one arg() call, so a "%2" inside a label is not replaced in turn.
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
    // Qt appends this suffix when the name typed has none.
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(proposedPath);
    // Cancelling gives an empty string, which callers must check before they use the path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}
