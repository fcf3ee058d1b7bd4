/*
 * Builds the mail window and exchanges signals with a TSmtpVersand that lives in a second thread.
 * senden() marks the window busy and emits a snapshot of the fields; status lines and errors come
 * back as queued signals, and `fertig` ends the busy state. If `getrennt` came before it, the
 * window then closes, and closing passes through done(), which writes the settings. The three
 * flags are read and changed only in the window's thread, so they need no lock.
 */
#include "analyser/output/ui/tmailerform.h"

#include "analyser/output/maileinstellungsdatei.h"
#include "analyser/output/smtpversand.h"
#include "analyser/shell/ui/fensterliste.h"
#include "analyser/shell/ui/formbau.h"
#include "common/dialogservice.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The text is only a starting value; setEinstellungen later overwrites the fields that are kept in
// the settings file.
QLineEdit* feld(QWidget* parent, const char* name, const QString& zugang, const QString& text = {}) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(zugang);
    return e;
}

}  // namespace

TMailerForm::TMailerForm(const QString& einstellungsdatei, QWidget* parent)
    : QDialog(parent), m_einstellungsdatei(einstellungsdatei) {
    setObjectName(QStringLiteral("MailerForm"));
    Fensterliste::anwendung().aufnehmen(this);
    setWindowTitle(QStringLiteral("Valdrups Zahlorak Email-Client"));
    // The window is opened with show(), which does not block, so the modality is what keeps the
    // other windows out of reach.
    setWindowModality(Qt::ApplicationModal);

    auto* raster = new QGridLayout;
    int zeile = 0;
    // Adds one grid row and moves `zeile` on: label in column 0, field in 1, and optionally a
    // second label in 2 with its field in 3. The user name and the password share a row in this
    // way.
    const auto reihe = [&](const char* labelName, const QString& caption, QWidget* links, QWidget* rechts = nullptr,
                           const char* labelName2 = nullptr, const QString& caption2 = {}) {
        raster->addWidget(Formbau::label(this, QString::fromLatin1(labelName), caption), zeile, 0);
        // A field without a neighbour spans the whole width.
        raster->addWidget(links, zeile, 1, 1, rechts ? 1 : 3);
        if (rechts) {
            raster->addWidget(Formbau::label(this, QString::fromLatin1(labelName2), caption2), zeile, 2);
            raster->addWidget(rechts, zeile, 3);
        }
        ++zeile;
    };
    m_host = feld(this, "HostEdit", QStringLiteral("Host (SMTP server)"));
    m_host->setPlaceholderText(QStringLiteral("smtp.example.org:587"));
    m_benutzer = feld(this, "UserEdit", QStringLiteral("Username"));
    m_passwort = feld(this, "PassEdit", QStringLiteral("Password"));
    m_passwort->setEchoMode(QLineEdit::Password);
    m_absender = feld(this, "FromEdit", QStringLiteral("From-Email"));
    m_absenderName = feld(this, "FromNameEdit", QStringLiteral("From-Name"), QStringLiteral("Valdrup Software"));
    m_empfaenger = feld(this, "ToEdit", QStringLiteral("To-Email"));
    m_empfaengerName = feld(this, "ToNameEdit", QStringLiteral("To-Name"), QStringLiteral("Lottofreund"));
    m_kopie = feld(this, "CCEdit", QStringLiteral("CC  ...  Kopie Empfänger"));
    m_blindkopie = feld(this, "BCCEdit", QStringLiteral("BCC  ...  Blind Kopie"));
    m_betreff = feld(this, "BetreffEdit", QStringLiteral("Betreff"));
    reihe("HostLabel", QStringLiteral("Host (SMTP server)"), m_host);
    reihe("UserLabel", QStringLiteral("Username"), m_benutzer, m_passwort, "PassLabel", QStringLiteral("Password"));
    reihe("FromLabel", QStringLiteral("From-Email"), m_absender, m_absenderName, "FromNameLabel",
          QStringLiteral("From-Name"));
    reihe("ToLabel", QStringLiteral("To-Email"), m_empfaenger, m_empfaengerName, "ToNameLabel",
          QStringLiteral("To-Name"));
    reihe("CCLabel", QStringLiteral("CC  ...  Kopie Empfänger"), m_kopie);
    reihe("BCCLabel", QStringLiteral("BCC  ...  Blind Kopie"), m_blindkopie);
    reihe("BetreffLabel", QStringLiteral("Betreff"), m_betreff);
    // Both field columns share the spare width equally; the label columns stay as narrow as their
    // texts.
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("TextMemo"));
    m_text->setAccessibleName(QStringLiteral("Text"));

    m_bestaetigung = new QCheckBox(QStringLiteral("Empfangsbestätigung"), this);
    Formbau::benennen(m_bestaetigung, QStringLiteral("EmpfangsbestaetigungCheckBox"),
                      QStringLiteral("Empfangsbestätigung"), {});

    auto* anhangZeile = new QHBoxLayout;
    m_anhang = feld(this, "AnhangEdit", QStringLiteral("Datei welche als Anhang gesendet wird ..."));
    m_anhangKnopf = Formbau::button(this, QStringLiteral("AnhangButton"), QStringLiteral("..."));
    m_anhangKnopf->setAccessibleName(QStringLiteral("Datei welche als Anhang gesendet wird ..."));
    m_anhangKnopf->setMaximumWidth(32);
    anhangZeile->addWidget(m_anhang, 1);
    anhangZeile->addWidget(m_anhangKnopf);

    m_senden = Formbau::button(this, QStringLiteral("SendenButton"), QStringLiteral("Send Mail"));
    m_status = new QListWidget(this);
    m_status->setObjectName(QStringLiteral("StatusListBox"));
    m_status->setAccessibleName(QStringLiteral("Status"));
    m_status->setMaximumHeight(110);

    auto* v = new QVBoxLayout(this);
    v->addLayout(raster);
    v->addWidget(m_text, 1);
    v->addWidget(m_bestaetigung);
    v->addWidget(Formbau::label(this, QStringLiteral("AnhangLabel"),
                                QStringLiteral("Datei welche als Anhang gesendet wird ...")));
    v->addLayout(anhangZeile);
    v->addWidget(m_senden);
    v->addWidget(m_status);
    resize(520, 560);

    connect(m_senden, &QPushButton::clicked, this, &TMailerForm::senden);
    connect(m_anhangKnopf, &QPushButton::clicked, this, &TMailerForm::anhangWaehlen);

    // Made without a parent, because Qt does not move an object that has one to another thread.
    m_versand = new TSmtpVersand;
    m_versand->moveToThread(&m_thread);
    // Deletes the sender in its own thread as that thread ends; no other code here deletes it.
    connect(&m_thread, &QThread::finished, m_versand, &QObject::deleteLater);
    // The sender is reached by signal, since a direct call would run the transfer in the window's
    // thread and freeze it.
    connect(this, &TMailerForm::versenden, m_versand, &TSmtpVersand::senden);
    // With `this` as context, these handlers run in the window's thread, where widgets may be
    // touched.
    connect(m_versand, &TSmtpVersand::status, this,
            [this](const QString& t) { statusZeile(QStringLiteral("Status: ") + t); });
    connect(m_versand, &TSmtpVersand::fehler, this, [this](const QString& t) {
        statusZeile(QStringLiteral("ERROR: ") + t);
        // Set before the message is shown, so the failure is already noted if `fertig` is handled
        // while the message is open.
        m_fehlgeschlagen = true;
        fehlerZeigen(t);
    });
    connect(m_versand, &TSmtpVersand::empfaengerAbgelehnt, this, [this](const QString& t) {
        statusZeile(QStringLiteral("ERROR:") + t);
        // A refused recipient counts as a failure of the whole send, so no success message
        // follows.
        m_fehlgeschlagen = true;
        fehlerZeigen(QStringLiteral("ERROR:") + t);
    });
    // Only notes the disconnection, despite the flag's name. The window is still busy at this
    // point and would refuse to close, so closing waits for `fertig`.
    connect(m_versand, &TSmtpVersand::getrennt, this, [this] { m_verbunden = true; });
    connect(m_versand, &TSmtpVersand::fertig, this, [this] {
        // Has to come first: while `m_sendet` is set, close() is refused.
        setBeschaeftigt(false);
        // Both flags are copied and reset before the signal goes out, so a send started from there
        // begins with clean ones. Example: a refused recipient followed by a disconnect gives
        // `schliessen` true and `gesendet` false, and the window closes without the success
        // message.
        const bool schliessen = m_verbunden;
        m_verbunden = false;
        const bool gesendet = !std::exchange(m_fehlgeschlagen, false);
        emit versandBeendet();
        // Without a disconnect the window stays open with its fields, ready for a correction and
        // another try.
        if (!schliessen) return;
        close();
        // The window goes away on its own; the player still learns that the mail left.
        if (gesendet) DialogService::current().showMessage(QStringLiteral("Die Mail wurde gesendet."));
    });
    m_thread.start();

    QString fehler;
    setEinstellungen(MailEinstellungsdatei::lesen(m_einstellungsdatei, &fehler));
}

TMailerForm::~TMailerForm() {
    // A transfer still running ends before its thread goes.
    m_thread.quit();
    // quit() takes effect only when the thread's event loop has control again, so a running slot
    // completes first. The wait blocks the caller until then and is needed because a QThread must
    // not be destroyed while it runs.
    m_thread.wait();
}

// Filled by position, so the order must match the members of TMailEinstellungen. The two display
// names, the blind copy and the attachment are not among the kept values.
TMailEinstellungen TMailerForm::einstellungen() const {
    return {m_host->text(), m_benutzer->text(), m_passwort->text(), m_absender->text(), m_empfaenger->text(),
            m_kopie->text()};
}

void TMailerForm::setEinstellungen(const TMailEinstellungen& w) {
    m_host->setText(w.host);
    m_benutzer->setText(w.benutzer);
    m_passwort->setText(w.passwort);
    m_absender->setText(w.absender);
    m_empfaenger->setText(w.empfaenger);
    m_kopie->setText(w.kopie);
}

// Collects all fields in the window's thread, because widgets must not be read from the sender's
// thread.
TMailNachricht TMailerForm::nachricht() const {
    TMailNachricht n;
    n.host = m_host->text();
    n.benutzer = m_benutzer->text();
    n.passwort = m_passwort->text();
    n.absenderName = m_absenderName->text();
    n.absender = m_absender->text();
    n.empfaengerName = m_empfaengerName->text();
    n.empfaenger = m_empfaenger->text();
    n.kopie = m_kopie->text();
    n.blindkopie = m_blindkopie->text();
    n.empfangsbestaetigung = m_bestaetigung->isChecked();
    n.betreff = m_betreff->text();
    n.text = m_text->toPlainText();
    n.anhang = m_anhang->text();
    return n;
}

void TMailerForm::setBetreff(const QString& betreff) { m_betreff->setText(betreff); }
void TMailerForm::setText(const QString& text) { m_text->setPlainText(text); }

void TMailerForm::setZertifikate(const QString& pfad) {
    // Runs in the sender's thread and returns when the path is set, so a send started afterwards
    // uses it. A transfer in progress delays the return. Calling this from the sender's own thread
    // would deadlock.
    QMetaObject::invokeMethod(m_versand, [versand = m_versand, pfad] { versand->setZertifikate(pfad); },
                              Qt::BlockingQueuedConnection);
}

QStringList TMailerForm::statuszeilen() const {
    QStringList z;
    for (int i = 0; i < m_status->count(); ++i) z << m_status->item(i)->text();
    return z;
}

void TMailerForm::senden() {
    // Allows one transfer at a time, also when the method is called without the button.
    if (m_sendet) return;
    m_status->clear();
    setBeschaeftigt(true);
    m_fehlgeschlagen = false;
    // The queued signal carries a copy, so later changes to the fields do not reach the mail under
    // way.
    emit versenden(nachricht());
}

void TMailerForm::anhangWaehlen() {
    const QString pfad = DialogService::current().openFileName(QStringLiteral("Alle Dateien|*"),
                                                               QFileInfo(m_anhang->text()).absolutePath());
    // A cancelled dialog or a path that is not an existing file leaves the present attachment.
    if (!pfad.isEmpty() && QFileInfo(pfad).isFile()) m_anhang->setText(pfad);
}

// The newest line goes to the top, and statuszeilen() returns the lines in that same order.
void TMailerForm::statusZeile(const QString& text) { m_status->insertItem(0, text); }

void TMailerForm::fehlerZeigen(const QString& text) { DialogService::current().showError(text); }

void TMailerForm::setBeschaeftigt(bool beschaeftigt) {
    m_sendet = beschaeftigt;
    for (QWidget* w : findChildren<QWidget*>()) {
        // findChildren also returns the inner parts of compound widgets; the parent test limits
        // the change to direct children. The status list stays enabled so that it can be read and
        // scrolled during the transfer.
        if (w != m_status && !w->inherits("QLabel") && w->parentWidget() == this) w->setEnabled(!beschaeftigt);
    }
    if (beschaeftigt) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
    }
}

void TMailerForm::einstellungenSchreiben() {
    const IoResult ergebnis = MailEinstellungsdatei::schreiben(m_einstellungsdatei, einstellungen());
    // A failed write is shown but does not keep the window open.
    if (!ergebnis) DialogService::current().showError(ergebnis.error);
}

void TMailerForm::closeEvent(QCloseEvent* event) {
    // Refuses the close box during a transfer; otherwise the base class goes on to done().
    if (m_sendet) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The close box and Escape both end here.
void TMailerForm::done(int ergebnis) {
    // Checked again because Escape gets here without a close event.
    if (m_sendet) return;
    einstellungenSchreiben();
    QDialog::done(ergebnis);
}
