/*
 * Drives the mail window and the tip page's text and mail buttons through their real widgets, with
 * message boxes and file choosers answered by scripted dialogs. The mail window reads its settings
 * file when made and writes it when closed, so the tests prepare the file first and look at it
 * after the close. Sending runs on after the click and ends with the signal versandBeendet, which
 * the tests wait for before they compare status lines, messages and what the loopback server took.
 * That server is shared by the tests, so they count its messages from the number seen just before
 * sending.
 */
#include "analyser/app/verdrahtung.h"
#include "analyser/output/maileinstellungsdatei.h"
#include "analyser/output/ui/tippausgabe.h"
#include "analyser/output/ui/tmailerform.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "common/secretstore.h"
#include "common/textfile.h"
#include "tests/analyser/output/smtpsink.h"
#include "tests/support/fakeclock.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The name must be the object name of a line edit in the window. A wrong name is recorded as a
// failure and null is returned, while the callers use the result at once.
QLineEdit* feld(const TMailerForm& f, const char* name) {
    auto* e = f.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
}

// Gives the text after "key=" from the first line that starts so, in whatever section it stands.
// With "Host=mail.example" the key Host gives "mail.example", and "Host=" gives an empty string.
// The "=" in the comparison keeps To from matching a longer key that begins with To. "(absent)"
// tells a missing key from one stored empty.
QString schluesselwert(const QString& pfad, const QString& schluessel) {
    for (const QString& z : TextFile::readLines(pfad).value) {
        if (z.startsWith(schluessel + u'=')) return z.mid(schluessel.size() + 1);
    }
    return QStringLiteral("(absent)");
}

// A mail window filled as a player would, sending to the loopback server.
void ausfuellen(TMailerForm& f, const QString& host, bool anmelden, const QString& kopie = {}) {
    // The host field carries the port as well, as in "localhost:2525".
    feld(f, "HostEdit")->setText(host);
    // An empty user name stands for sending without a login, so name and password are filled or
    // emptied together.
    feld(f, "UserEdit")->setText(anmelden ? QLatin1String(SmtpSink::Benutzer) : QString());
    feld(f, "PassEdit")->setText(anmelden ? QLatin1String(SmtpSink::Passwort) : QString());
    feld(f, "FromEdit")->setText(QStringLiteral("ich@example.org"));
    feld(f, "ToEdit")->setText(QStringLiteral("du@example.org"));
    feld(f, "CCEdit")->setText(kopie);
    feld(f, "BetreffEdit")->setText(QStringLiteral("Tipps"));
    f.findChild<QPlainTextEdit*>(QStringLiteral("TextMemo"))->setPlainText(QStringLiteral("1,2,3,4,5,6,7"));
    // The server's certificate is made for the run, so no system store knows it. Without this line
    // the encrypted connection would be refused.
    f.setZertifikate(SmtpSink::shared().zertifikat());
}

}  // namespace

// Goes through two lives of the settings file: first missing and created by a close with nothing
// typed, then written by hand with a plain password and rewritten by the next close.
TEST(MailFenster, ReadsItsFileWhenMadeAndWritesItAtEveryClose) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    const QString pfad = env.path(QStringLiteral("Tirelo7.ini"));
    {
        // No file: empty stored fields, the two names with their design texts.
        TMailerForm f(pfad);
        for (const char* name : {"HostEdit", "UserEdit", "PassEdit", "FromEdit", "ToEdit", "CCEdit"})
            EXPECT_EQ(feld(f, name)->text(), QString()) << name;
        EXPECT_EQ(feld(f, "FromNameEdit")->text(), QStringLiteral("Valdrup Software"));
        EXPECT_FALSE(feld(f, "ToNameEdit")->text().isEmpty());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Valdrups Zahlorak Email-Client"));
        f.show();
        EXPECT_TRUE(f.close());
        ASSERT_TRUE(QFile::exists(pfad));
        // The keys have to be there with nothing after the "=". A key left out would give
        // "(absent)" and fail the comparison.
        for (const char* key : {"Host", "User", "Pass", "From", "To", "CC"})
            EXPECT_EQ(schluesselwert(pfad, QLatin1String(key)), QString()) << key;
    }
    // A plain password written earlier fills the field and is stored
    // protected at the next close.
    ASSERT_TRUE(TextFile::writeLines(pfad, {"[SMTP]", "Host=mail.example", "User=spieler", "Pass=klartext",
                                            "[MAIL]", "From=ich@example.org", "To=du@example.org", "CC=c@example.org"}).ok);
    // Made only after the file is written, because the fields are filled in the constructor.
    TMailerForm f(pfad);
    EXPECT_EQ(feld(f, "PassEdit")->text(), QStringLiteral("klartext"));
    EXPECT_EQ(feld(f, "HostEdit")->text(), QStringLiteral("mail.example"));
    EXPECT_EQ(feld(f, "CCEdit")->text(), QStringLiteral("c@example.org"));
    f.show();
    feld(f, "ToEdit")->setText(QStringLiteral("neu@example.org"));
    EXPECT_TRUE(f.close());
    // Three checks belong together: the stored value has the protected form, the plain word
    // appears nowhere in the file, and reading through the settings class still gives it back. A
    // value merely scrambled or lost would pass one of them but not all.
    const QString pass = schluesselwert(pfad, QStringLiteral("Pass"));
    EXPECT_TRUE(SecretStore::isProtected(pass));
    EXPECT_FALSE(TextFile::readText(pfad).value.contains(QStringLiteral("klartext")));
    EXPECT_EQ(schluesselwert(pfad, QStringLiteral("To")), QStringLiteral("neu@example.org"));
    EXPECT_EQ(MailEinstellungsdatei::lesen(pfad).passwort, QStringLiteral("klartext"));
    EXPECT_TRUE(dialoge.messages.isEmpty());
}

// Follows one send from the click to the window closing itself, then compares the mail the server
// kept with the fields of the window.
TEST(MailFenster, SendsWhileStayingResponsiveThenClosesAtTheDisconnect) {
    SmtpSink& sink = SmtpSink::shared();
    ASSERT_TRUE(sink.running());
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TMailerForm f(env.path(QStringLiteral("Tirelo7.ini")));
    ausfuellen(f, QStringLiteral("localhost:%1").arg(sink.tlsPort()), true, QStringLiteral("kopie@example.org"));
    feld(f, "BCCEdit")->setText(QStringLiteral("blind@example.org"));
    f.findChild<QCheckBox*>(QStringLiteral("EmpfangsbestaetigungCheckBox"))->setChecked(true);
    f.show();
    // Taken before the send, so that this mail is number vorher + 1 whatever earlier tests have
    // sent.
    const int vorher = sink.anzahl();
    // The spy has to exist before the click, or an early signal would be missed and the wait below
    // would run into its time-out.
    QSignalSpy beendet(&f, &TMailerForm::versandBeendet);

    // The click only starts the send and returns. The checks up to the wait rely on no events
    // being processed in between, so the window is still busy.
    f.findChild<QPushButton*>(QStringLiteral("SendenButton"))->click();
    // Busy until the server has answered: no second send, no close.
    EXPECT_TRUE(f.sendetGerade());
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("SendenButton"))->isEnabled());
    // A refused close returns false and leaves the window visible. Otherwise the window would be
    // gone while its send was still running.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());

    // The wait runs the event loop, which lets the send go on. It returns as soon as the signal
    // comes and gives up after 20 seconds.
    ASSERT_TRUE(beendet.wait(20000));
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.sendetGerade());
    const QStringList status = f.statuszeilen();
    // Stops the test here if the list is too short, since first() and last() must not be called on
    // an empty list.
    ASSERT_GE(status.size(), 3);
    // Newest on top.
    EXPECT_EQ(status.first(), QStringLiteral("Status: Disconnected."));
    EXPECT_EQ(status.last(), QStringLiteral("Status: Connecting to localhost:%1.").arg(sink.tlsPort()));
    EXPECT_TRUE(status.contains(QStringLiteral("Status: 250 Message accepted")));
    EXPECT_EQ(dialoge.messages, QStringList{QStringLiteral("Die Mail wurde gesendet.")});
    // Closing at the disconnect wrote the settings.
    EXPECT_EQ(schluesselwert(env.path(QStringLiteral("Tirelo7.ini")), QStringLiteral("Host")),
              QStringLiteral("localhost:%1").arg(sink.tlsPort()));

    const QJsonObject m = sink.nachricht(vorher + 1);
    ASSERT_FALSE(m.isEmpty());
    QStringList empfaenger;
    for (const QJsonValue& v : m[QStringLiteral("rcpt_tos")].toArray()) empfaenger << v.toString();
    // The envelope lists the recipients in the order To, CC, BCC.
    EXPECT_EQ(empfaenger, (QStringList{"du@example.org", "kopie@example.org", "blind@example.org"}));
    EXPECT_EQ(m[QStringLiteral("texts")].toArray().at(0).toString(), QStringLiteral("1,2,3,4,5,6,7"));
    // The ticked receipt box shows up in the mail as this header.
    EXPECT_FALSE(m[QStringLiteral("headers")].toObject()[QStringLiteral("disposition-notification-to")].toArray().isEmpty());
}

// Each case fails at a different stage: at a recipient, at the login, or before there is a
// connection. Where a connection existed, the disconnect line comes after the error and ends on
// top, and the window closes. With no server the error line stays on top and the window stays open
// for another try.
TEST(MailFenster, ErrorsGoToTheTopOfTheStatusListAndToAMessage) {
    SmtpSink& sink = SmtpSink::shared();
    ASSERT_TRUE(sink.running());
    const struct {
        const char* fall;
        QString host;
        bool anmelden;
        QString kopie;
        QString erste;      // the top status line starts with it
        QString meldung;    // the message starts with it
        bool schliesst;     // a connection was made, so the disconnect closes the window
    } cases[] = {
        {"refused recipient", QStringLiteral("localhost:%1").arg(sink.tlsPort()), false,
         QStringLiteral("unbekannt@example.org"), QStringLiteral("Status: Disconnected."),
         QStringLiteral("ERROR:550 5.1.1 Recipient address rejected"), true},
        {"login refused without TLS", QStringLiteral("localhost:%1").arg(sink.plainPort()), true, QString(),
         QStringLiteral("Status: Disconnected."), QStringLiteral("Der Server localhost bietet keine"), true},
        {"no server listening", QStringLiteral("127.0.0.1:1"), false, QString(), QStringLiteral("ERROR: "),
         QStringLiteral("Couldn't connect"), false},
    };
    for (const auto& c : cases) {
        TempEnvironment env;
        // New dialogs for each case, so the single message counted below belongs to this case.
        ScriptedDialogs dialoge;
        TMailerForm f(env.path(QStringLiteral("Tirelo7.ini")));
        ausfuellen(f, c.host, c.anmelden, c.kopie);
        f.show();
        const int vorher = sink.anzahl();
        QSignalSpy beendet(&f, &TMailerForm::versandBeendet);
        f.senden();
        ASSERT_TRUE(beendet.wait(40000)) << c.fall;
        ASSERT_EQ(dialoge.messages.size(), 1) << c.fall;
        EXPECT_TRUE(dialoge.messages.first().startsWith(c.meldung)) << c.fall << ": " << dialoge.messages.first().toStdString();
        const QStringList status = f.statuszeilen();
        ASSERT_FALSE(status.isEmpty()) << c.fall;
        EXPECT_TRUE(status.first().startsWith(c.erste)) << c.fall << ": " << status.first().toStdString();
        // The status list puts "ERROR: " before a message unless the message already begins with
        // "ERROR:". So "Couldn't connect" is looked for as "ERROR: Couldn't connect", while
        // "ERROR:550 5.1.1 ..." is looked for as it stands. filter() matches parts of lines, so
        // the beginning is enough, and the size of 1 shows that the error is listed once.
        const QString fehlerzeile = c.meldung.startsWith(QStringLiteral("ERROR:")) ? c.meldung : QStringLiteral("ERROR: ") + c.meldung;
        EXPECT_EQ(status.filter(fehlerzeile).size(), 1) << c.fall;
        EXPECT_EQ(f.isVisible(), !c.schliesst) << c.fall;
        // Nothing may be delivered. In the first case the To address is a good one, so a single
        // refused recipient holds back the whole mail.
        EXPECT_EQ(sink.anzahl(), vorher) << c.fall;
    }
}

// Builds the whole main window on a temporary folder with one stored draw and a fixed date, so the
// buttons are tested with the wiring the program uses. A test calls starten() first and then fills
// rows with reihe().
class TippAusgabeFenster : public ::testing::Test {
protected:
    void starten() {
        // The single draw is that of Saturday 12.12.2026, from which the text file's date is
        // worked out. It is written before the form is made.
        Fixtures::writeHistory(env.path(QStringLiteral("ZahlenTir7.dat")),
                               {{QDate(2026, 12, 12), {1, 2, 3, 4, 5, 6, 7, 0}}});
        form = std::make_unique<TForm1>();
        verdrahten(*form);
        ausgabe = form->findChild<TippAusgabe*>();
        ASSERT_NE(ausgabe, nullptr);
        // Replaces the opening of the finished file by a note of its path, so no outside program
        // starts during the test.
        ausgabe->oeffnen = [this](const QString& pfad) { geoeffnet << pfad; };
        form->sitzung().setUhr(uhr);
        form->show();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Sets row r, counted from 1, to seven fields. value(p) gives an empty text past the end of
    // the list, so a shorter list leaves the remaining fields blank.
    void reihe(int r, const QStringList& zahlen) {
        TTippTexte t;
        for (int p = 0; p < 7; ++p) t[p] = zahlen.value(p);
        form->sitzung().setTippFelder(r, t);
    }

    // Members are destroyed in reverse order, so the form goes before the clock, the dialogs and
    // the folder it works with. Keep form declared after them.
    TempEnvironment env;
    ScriptedDialogs dialoge;
    FakeClock uhr{QDate(2026, 12, 18)};
    std::unique_ptr<TForm1> form;
    // Belongs to the form's object tree and is null until starten() has found it.
    TippAusgabe* ausgabe = nullptr;
    QStringList geoeffnet;
};

// One complete row gives a four-line file whose path is handed on for opening. An incomplete
// second row then stops the command before the file is touched.
TEST_F(TippAusgabeFenster, TippWritesTheTextFileAndOpensIt) {
    starten();
    reihe(1, {"5", "7", "12", "23", "34", "45", "49"});
    form->lottotippSeite()->knoepfe().tippText->click();
    const QString pfad = env.path(QStringLiteral("Tipp.txt"));
    EXPECT_EQ(geoeffnet, QStringList{pfad});
    const QStringList zeilen = TextFile::readLines(pfad).value;
    ASSERT_EQ(zeilen.size(), 4);
    // The date is the stored draw plus a week: 12.12.2026 gives 19.12.26. The clock's 18.12. does
    // not appear here.
    EXPECT_TRUE(zeilen[0].endsWith(QStringLiteral(" 19.12.26"))) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[0].contains(QStringLiteral(" Tipp für "))) << zeilen[0].toStdString();
    // Numbers take two places with three blanks between them, so 5 and 7 are four blanks apart but
    // 12 and 23 only three.
    EXPECT_EQ(zeilen[3], QStringLiteral(" 1. Tipp:  5    7   12   23   34   45   49"));

    // A row that is not complete stops the command with the conversion error.
    geoeffnet.clear();
    dialoge.messages.clear();
    // The first two fields are filled, so the row counts as begun, and the blank third field is
    // the one the message quotes as ''.
    reihe(2, {"8", "9", "", "", "", "", ""});
    form->lottotippSeite()->knoepfe().tippText->click();
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_EQ(dialoge.messages, QStringList{QStringLiteral("'' ist kein gültiger Integerwert")});
    // Row 1 is still valid, yet the file keeps its earlier lines: one bad row stops the whole
    // output.
    EXPECT_EQ(TextFile::readLines(pfad).value, zeilen);
}

TEST_F(TippAusgabeFenster, TheMailButtonFillsAndShowsTheMailWindow) {
    starten();
    reihe(1, {"3", "7", "12", "23", "34", "45", "49"});
    form->lottotippSeite()->knoepfe().mail->click();
    TMailerForm* mailer = ausgabe->mailer();
    EXPECT_TRUE(mailer->isVisible());
    EXPECT_TRUE(mailer->isModal());
    // The subject carries the clock's date, unlike the text file, which names the day of the draw.
    EXPECT_EQ(mailer->nachricht().betreff, QStringLiteral("Valdrup Zahlorak Tipp vom 18.12.2026"));
    const QStringList text = mailer->nachricht().text.split(u'\n');
    // One line for the tip, two spacer lines, the caption and the link.
    ASSERT_EQ(text.size(), 5);
    EXPECT_EQ(text[0], QStringLiteral("3,7,12,23,34,45,49"));
    EXPECT_EQ(text[3], QStringLiteral("Web-Link für Online Auswertung:"));
    // In Z1_3=12 the 1 is the row and the 3 the field, both counted from 1. Only the end is
    // compared, which leaves the server part of the address open.
    EXPECT_TRUE(text[4].endsWith(QStringLiteral("/auswerten.asp?Programm=Tirelo7&Z1_1=3&Z1_2=7&Z1_3=12&Z1_4=23&Z1_5=34&Z1_6=45&Z1_7=49")));
    EXPECT_EQ(mailer->einstellungsdatei(), TippAusgabe::einstellungsdatei(env.programDir()));
    mailer->close();
    EXPECT_TRUE(QFile::exists(mailer->einstellungsdatei()));
}
// A path is taken over only if the file exists; a missing file or a cancelled chooser leaves the
// field alone.
TEST(MailFenster, TheAttachmentChooserTakesAnExistingFileOnly) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    const QString datei = env.path(QStringLiteral("Tipp.txt"));
    ASSERT_TRUE(TextFile::writeLines(datei, {"Tipp"}).ok);
    TMailerForm f(env.path(QStringLiteral("Tirelo7.ini")));
    auto* knopf = f.findChild<QPushButton*>(QStringLiteral("AnhangButton"));
    ASSERT_NE(knopf, nullptr);
    const struct {
        QString antwort;
        QString danach;
    } cases[] = {
        {datei, datei},
        {env.path(QStringLiteral("weg.txt")), datei},  // no such file: the field keeps its path
        {QString(), datei},                             // cancelled
    };
    // The order of the cases matters, because they share one window: the first sets the path that
    // the other two must leave in place.
    for (const auto& c : cases) {
        dialoge.answerFile(c.antwort);
        knopf->click();
        EXPECT_EQ(feld(f, "AnhangEdit")->text(), c.danach) << c.antwort.toStdString();
    }
    EXPECT_EQ(f.nachricht().anhang, datei);
}
