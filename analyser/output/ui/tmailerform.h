#pragma once

#include "analyser/output/tmailnachricht.h"
#include "analyser/shell/optionen.h"

#include <QDialog>
#include <QThread>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TSmtpVersand;

// "Valdrups Zahlorak Email-Client": a small mail client in which the player
// completes the tip mail and sends it. It reads its settings file when it is
// made and writes it at every close. The mail goes out on a thread of its
// own, so the window keeps drawing while the server talks; until the server
// has answered, the window is busy and cannot be closed. When the client
// disconnects from the server, the window closes.
class TMailerForm : public QDialog {
    Q_OBJECT
public:
    // `einstellungsdatei`: the settings file beside the program.
    explicit TMailerForm(const QString& einstellungsdatei, QWidget* parent = nullptr);
    ~TMailerForm() override;

    const QString& einstellungsdatei() const { return m_einstellungsdatei; }
    TMailEinstellungen einstellungen() const;
    void setEinstellungen(const TMailEinstellungen& werte);
    TMailNachricht nachricht() const;

    // What TippMail fills in.
    void setBetreff(const QString& betreff);
    void setText(const QString& text);

    // The certificates that vouch for servers; the system's when empty.
    void setZertifikate(const QString& pfad);

    bool sendetGerade() const { return m_sendet; }
    QStringList statuszeilen() const;

    // "Send Mail".
    void senden();
    // "...": an existing file chosen in the open dialog.
    void anhangWaehlen();

signals:
    void versenden(const TMailNachricht& nachricht);
    // The transfer has ended and the window is usable again.
    void versandBeendet();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int ergebnis) override;

private:
    void statusZeile(const QString& text);
    void fehlerZeigen(const QString& text);
    void setBeschaeftigt(bool beschaeftigt);
    void einstellungenSchreiben();

    QString m_einstellungsdatei;
    QLineEdit* m_host = nullptr;
    QLineEdit* m_benutzer = nullptr;
    QLineEdit* m_passwort = nullptr;
    QLineEdit* m_absender = nullptr;
    QLineEdit* m_absenderName = nullptr;
    QLineEdit* m_empfaenger = nullptr;
    QLineEdit* m_empfaengerName = nullptr;
    QLineEdit* m_kopie = nullptr;
    QLineEdit* m_blindkopie = nullptr;
    QLineEdit* m_betreff = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QCheckBox* m_bestaetigung = nullptr;
    QLineEdit* m_anhang = nullptr;
    QPushButton* m_anhangKnopf = nullptr;
    QPushButton* m_senden = nullptr;
    QListWidget* m_status = nullptr;

    QThread m_thread;
    TSmtpVersand* m_versand = nullptr;
    bool m_sendet = false;
    bool m_verbunden = false;
    bool m_fehlgeschlagen = false;  // the running send reported an error
};
