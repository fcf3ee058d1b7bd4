/*
 * Connects two buttons of the tips page to their output: one writes the tips to a text file and
 * opens it, the other puts them into the mail window. Both take the tip set from the session at
 * the moment of the click. The mail window is made once and used again, so the fields that
 * TippMail does not set keep what the player entered.
 */
#include "analyser/output/ui/tippausgabe.h"

#include "analyser/output/tippmail.h"
#include "analyser/output/tipptext.h"
#include "analyser/output/ui/tmailerform.h"
#include "analyser/shell/teinstellungen.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/texte/meldung.h"
#include "common/dialogservice.h"
#include "common/programdirectory.h"
#include "common/registrykey.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

TippAusgabe::TippAusgabe(TForm1& form) : QObject(&form), m_form(form) {
    setObjectName(QStringLiteral("TippAusgabe"));
    oeffnen = [](const QString& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); };
    m_mailer = new TMailerForm(einstellungsdatei(programDirectory("TIRELO7_HOME")), &form);

    const LottotippSeite::Knoepfe& k = form.lottotippSeite()->knoepfe();
    k.tippText->setEnabled(true);
    k.mail->setEnabled(true);
    connect(k.tippText, &QAbstractButton::clicked, this, &TippAusgabe::TippText);
    connect(k.mail, &QAbstractButton::clicked, this, &TippAusgabe::TippMail);
}

// Only the last extension is cut off: a program "a.b.exe" gives "a.b.ini". The directory must end
// with a separator.
QString TippAusgabe::einstellungsdatei(const QString& programmverzeichnis) {
    return programmverzeichnis + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
           QStringLiteral(".ini");
}

void TippAusgabe::TippText() {
    const TSitzung& s = m_form.sitzung();
    const QString pfad = s.programmverzeichnis + QStringLiteral("Tipp.txt");
    const TTippTextQuelle quelle{TEinstellungen::lesen(Schluessel::Banner),
                                 Meldung(24), s.aktuelleZiehung().ziehung.tag(), QLocale::system()};
    // The leading "::" selects the free function; without it the name would mean this method.
    const IoResult ergebnis = ::TippText(pfad, s.tippSatz(), quelle);
    if (!ergebnis) {
        DialogService::current().showError(ergebnis.error);
        return;
    }
    // Reached only after a successful write, so an old file is not opened in place of the new
    // tips.
    oeffnen(pfad);
}

void TippAusgabe::TippMail() {
    const TTippMail mail = ::TippMail(m_form.sitzung().tippSatz(), m_form.sitzung().heute(),
                                      TEinstellungen::lesen(Schluessel::Auswertungsserver));
    m_mailer->setBetreff(mail.betreff);
    m_mailer->setText(mail.textzeilen.join(u'\n'));
    // show() alone would not bring a window to the front that is already open, hence the two calls
    // after it.
    m_mailer->show();
    m_mailer->raise();
    m_mailer->activateWindow();
}
