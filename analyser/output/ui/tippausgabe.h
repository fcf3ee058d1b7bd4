#pragma once

#include <QDate>
#include <QObject>

#include <functional>

class TForm1;
class TMailerForm;

// The commands "Tipp" and the mail button of the "Lottotipp" page. The
// mail window is made with them, at program start, and lives as long as
// the main window.
class TippAusgabe : public QObject {
    Q_OBJECT
public:
    explicit TippAusgabe(TForm1& form);

    // Writes "Tipp.txt" beside the program and opens it.
    void TippText();
    // Fills the mail window with the tips and shows it.
    void TippMail();

    TMailerForm* mailer() const { return m_mailer; }
    // The settings file of the mail window: the program's name with ".ini"
    // in the program directory.
    static QString einstellungsdatei(const QString& programmverzeichnis);

    // What opens the text file; tests replace it.
    std::function<void(const QString&)> oeffnen;

private:
    TForm1& m_form;
    TMailerForm* m_mailer = nullptr;
};
