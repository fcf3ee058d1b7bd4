// "Tipp &abgeben" on the real main window with its script chooser; Pagorex
// itself is not started here (the X11 test does that).
#include "analyser/app/verdrahtung.h"
#include "analyser/output/ui/tippabgabe.h"
#include "analyser/output/ui/tvksform.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/texte/meldung.h"
#include "common/registrykey.h"
#include "common/secretstore.h"
#include "common/textfile.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// In [Zp_r], p is the number's place and r its row. The case that fills rows 1 and 3 gets
// "3-49--1": first and last number of row 1, nothing for the empty row 2, then the first of row 3.
const QString kVorlage = QStringLiteral("// Tippdatei [TIPPDATEI]\r\nFORM:0,a,[Z1_1]-[Z7_1]-[Z1_2]-[Z1_3]\r\n[SA][SUPER6]\r\n");

// Runs the wired main window with three hooks of TippAbgabe replaced: starting a program and
// opening an address are merely recorded, and the chooser is answered by antworten. A case calls
// starten() first, sets antworten if the chooser will appear, and then calls abgeben().
class TippAbgabeFenster : public ::testing::Test {
protected:
    TippAbgabeFenster() : m_alterPfad(qgetenv("PATH")) {
        // Pagorex is found only where a case puts it.
        qputenv("PATH", "");
    }
    // Runs after a failed assertion as well, so the following tests get their PATH back.
    ~TippAbgabeFenster() override { qputenv("PATH", m_alterPfad); }

    // Files and settings are laid out before the window is built. Until this has run, form and
    // abgabe are null and the helpers that use them must not be called. With false, neither the
    // program file nor the Path setting is created.
    void starten(bool mitPagorex = true) {
        Fixtures::writeHistory(env.path(QStringLiteral("ZahlenTir7.dat")),
                               {{QDate(2026, 12, 12), {1, 2, 3, 4, 5, 6, 7, 4}}});
        QDir(env.programDir()).mkpath(QStringLiteral("Script"));
        QDir(env.programDir()).mkpath(QStringLiteral("Pagorex"));
        if (mitPagorex) {
            const QString programm = env.path(QStringLiteral("Pagorex/Pagorex"));
            // The file has to be there and be executable, but its content is not run, since the
            // starten hook is replaced below.
            Fixtures::writeBytes(programm, "#!/bin/false\n");
            QFile(programm).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            wevrin(QStringLiteral("Path"), env.path(QStringLiteral("Pagorex")));
        }
        form = std::make_unique<TForm1>();
        verdrahten(*form);
        // Looked up after verdrahten, so the hooks set below replace whatever the wiring put
        // there.
        abgabe = form->findChild<TippAbgabe*>();
        ASSERT_NE(abgabe, nullptr);
        form->sitzung().setUhr(uhr);
        abgabe->starten = [this](const PagorexStart::TAufruf& a) {
            aufrufe.push_back(a);
            // Any process id will do: the call has to look successful, and nothing is done with
            // the number here.
            return IoValue<qint64>::success(4711);
        };
        abgabe->oeffnen = [this](const QUrl& adresse) { geoeffnet << adresse.toString(); };
        abgabe->zeigen = [this](TVKSForm& dialog) {
            ++gezeigt;
            // Queued before exec() and delivered once the dialog's own event loop runs, so
            // antworten meets an open dialog. It has to close the dialog, or exec() does not
            // return. Having the dialog as context drops the call if the dialog is gone first.
            QTimer::singleShot(0, &dialog, [this, &dialog] { antworten(dialog); });
            return dialog.exec();
        };
        form->show();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Needs no window, so a case can use it before or after starten().
    static void wevrin(const QString& name, const QString& wert) {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"), QStringLiteral("Settings"));
        key.writeString(name, wert);
    }
    void reihe(int r, const QStringList& zahlen) {
        TTippTexte t;
        // value() gives an empty string past the end of the list, so a short list leaves the
        // remaining numbers of the row blank.
        for (int p = 0; p < 7; ++p) t[p] = zahlen.value(p);
        form->sitzung().setTippFelder(r, t);
    }
    // The chooser runs inside this click, so files, settings and recorded calls can be checked as
    // soon as it returns.
    void abgeben() { form->lottotippSeite()->knoepfe().abgeben->click(); }
    QStringList tippOrdner() const {
        return QDir(env.path(QStringLiteral("Tipps"))).entryList(QDir::Files, QDir::Name);
    }

    // What the player does in the chooser.
    std::function<void(TVKSForm&)> antworten;

    TempEnvironment env;
    ScriptedDialogs dialoge;
    // This date names the filled script, 20261218.vks; the tip file takes its date from the draw
    // instead.
    FakeClock uhr{QDate(2026, 12, 18)};
    // Declared after env, dialoge and uhr, so the window is destroyed before the things it works
    // with.
    std::unique_ptr<TForm1> form;
    // Belongs to form and is gone with it; each starten() looks it up anew.
    TippAbgabe* abgabe = nullptr;
    std::vector<PagorexStart::TAufruf> aufrufe;
    QStringList geoeffnet;
    int gezeigt = 0;

private:
    QByteArray m_alterPfad;
};

}  // namespace

// Follows one hand-off from the chooser through tip file, script, program call and settings to the
// page shown, then makes a second one to see the stored values come back.
TEST_F(TippAbgabeFenster, OkFillsTheTemplateAndStartsPagorex) {
    starten();
    const QString vorlage = env.path(QStringLiteral("Script/Shop.vks"));
    ASSERT_TRUE(TextFile::writeText(vorlage, kVorlage).ok);
    Fixtures::writeBytes(env.path(QStringLiteral("Script/Andere.vks")), "// leer\r\n");
    // A folder whose name fits the pattern must not turn up in the list.
    QDir(env.programDir()).mkpath(QStringLiteral("Script/Ordner.vks"));
    // Row 2 stays empty between two filled rows: the tip file skips it, while its placeholder in
    // the template becomes empty text.
    reihe(1, {"3", "17", "22", "31", "40", "45", "49"});
    reihe(3, {"1", "2", "3", "4", "5", "6", "7"});
    // Starts on another page, so the check of the current page further down proves that the
    // hand-off switches to the tip page.
    form->seiten()->setCurrentWidget(form->diagrammSeite());
    QStringList gelistet;
    QString vorgeschlagen;
    antworten = [&](TVKSForm& d) {
        for (int i = 0; i < d.skriptAuswahl()->count(); ++i) gelistet << d.skriptAuswahl()->itemText(i);
        vorgeschlagen = d.skriptAuswahl()->currentText();
        d.feld(QStringLiteral("TEXT1"))->setText(QStringLiteral("spieler"));
        // The blank shows that the password passes through environment and settings in one piece.
        d.feld(QStringLiteral("TEXT2"))->setText(QStringLiteral("ge heim"));
        d.okKnopf()->click();
    };
    abgeben();

    EXPECT_EQ(gezeigt, 1);
    // Files only, by full path; with nothing stored the last one is proposed.
    EXPECT_EQ(gelistet, (QStringList{env.path(QStringLiteral("Script/Andere.vks")), vorlage}));
    EXPECT_EQ(vorgeschlagen, vorlage);
    EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();

    // The current draw is a Saturday: the tips are for the Wednesday after.
    const QString tippdatei = env.path(QStringLiteral("Tipps/20261216.vlt"));
    // Two filled rows give two lines, with no blank line for row 2 and with CRLF after the last
    // one too.
    EXPECT_EQ(Fixtures::fileBytes(tippdatei), QByteArray("3,17,22,31,40,45,49\r\n1,2,3,4,5,6,7\r\n"));
    const QString skript = env.path(QStringLiteral("Tipps/20261218.vks"));
    // [TIPPDATEI] becomes the full path of the tip file, and the two options that are off become
    // NEIN each, written without a gap.
    EXPECT_EQ(TextFile::readText(skript).value,
              QStringLiteral("// Tippdatei ") + tippdatei + QStringLiteral("\r\nFORM:0,a,3-49--1\r\nNEINNEIN\r\n"));

    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].programm, env.path(QStringLiteral("Pagorex/Pagorex")));
    // Empty numbers became 0; the password only in the environment.
    EXPECT_EQ(aufrufe[0].argumente, (QStringList{"START", skript, "0", "spieler", "0", ""}));
    EXPECT_EQ(aufrufe[0].umgebung.value(QStringLiteral("PAGOREX_TEXT2")), QStringLiteral("ge heim"));

    const RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"), QStringLiteral("Settings"));
    EXPECT_EQ(key.readString(QStringLiteral("Tirelo7Script")).value, vorlage);
    EXPECT_EQ(key.readString(QStringLiteral("Tirelo7Zahl1")).value, QStringLiteral("0"));
    EXPECT_EQ(key.readString(QStringLiteral("Tirelo7Text1")).value, QStringLiteral("spieler"));
    // The stored text is not compared with the password itself, merely recognised as protected;
    // the second hand-off below shows that it can be opened again.
    EXPECT_TRUE(SecretStore::isProtected(key.readString(QStringLiteral("Tirelo7Text2")).value));

    const QString losnummer = form->sitzung().losnummer();
    ASSERT_EQ(losnummer.size(), 7);
    // Six leading zeros are required; the seventh character is left open, and the label has to
    // show the same number.
    EXPECT_TRUE(losnummer.startsWith(QStringLiteral("000000"))) << losnummer.toStdString();
    EXPECT_EQ(form->lottotippSeite()->losnummerLabel()->text(), Meldung(12) + QStringLiteral(": ") + losnummer);
    EXPECT_EQ(form->seiten()->currentWidget(), form->lottotippSeite());
    const RegistryKey tirelo(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7"));
    for (const char* name : {"Spiel77Ja", "Super6Ja", "GlueckJa"}) {
        EXPECT_EQ(tirelo.readInteger(QString::fromLatin1(name)).value, 0) << name;
        // Tells a stored 0 from a value that was never written.
        EXPECT_TRUE(tirelo.contains(QString::fromLatin1(name))) << name;
    }

    // The next hand-off shows what was stored.
    TUebergabeWerte gezeigteWerte;
    // Reads the dialog before touching it, so the values are those loaded from the settings. The
    // password must be back in clear text.
    antworten = [&](TVKSForm& d) {
        gezeigteWerte = d.werte();
        d.okKnopf()->click();
    };
    abgeben();
    EXPECT_EQ(gezeigteWerte.skriptvorlage, vorlage);
    EXPECT_EQ(gezeigteWerte.text2, QStringLiteral("ge heim"));
    EXPECT_EQ(aufrufe.size(), 2u);
}

TEST_F(TippAbgabeFenster, CancelStartsNothingAndWritesNoScript) {
    starten();
    // An earlier value has to be there: finding "alt" afterwards proves that the typed "neu" was
    // not saved on cancel.
    wevrin(QStringLiteral("Tirelo7Text1"), QStringLiteral("alt"));
    ASSERT_TRUE(TextFile::writeText(env.path(QStringLiteral("Script/Shop.vks")), kVorlage).ok);
    reihe(1, {"3", "17", "22", "31", "40", "45", "49"});
    antworten = [](TVKSForm& d) {
        d.feld(QStringLiteral("TEXT1"))->setText(QStringLiteral("neu"));
        d.abbrechenKnopf()->click();
    };
    abgeben();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(tippOrdner(), QStringList{QStringLiteral("20261216.vlt")});  // the tip file comes first
    const RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"), QStringLiteral("Settings"));
    EXPECT_EQ(key.readString(QStringLiteral("Tirelo7Text1")).value, QStringLiteral("alt"));
    EXPECT_FALSE(key.contains(QStringLiteral("Tirelo7Script")));
    EXPECT_TRUE(dialoge.messages.isEmpty());
}

TEST_F(TippAbgabeFenster, AMissingTemplateNamesTheTipFileAndStartsNothing) {
    starten();
    antworten = [this](TVKSForm& d) {
        // Typed into the edit line, because a file that does not exist cannot be picked from the
        // list.
        d.skriptAuswahl()->setEditText(env.path(QStringLiteral("Script/fehlt.vks")));
        d.okKnopf()->click();
    };
    abgeben();
    EXPECT_TRUE(aufrufe.empty());
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_TRUE(dialoge.messages.first().startsWith(env.path(QStringLiteral("Tipps/20261216.vlt")) + QLatin1Char(' ') +
                                                    Meldung(55)));
    // The file that failed is named as well.
    EXPECT_TRUE(dialoge.messages.first().contains(env.path(QStringLiteral("Script/fehlt.vks"))));
    // The tip file is written even though no row is filled, and the failed template leaves no
    // script behind.
    EXPECT_EQ(tippOrdner(), QStringList{QStringLiteral("20261216.vlt")});
}

TEST_F(TippAbgabeFenster, WithoutPagorexTheInstallQuestion) {
    // Per case: the answer to the question, the server in the settings, the addresses expected to
    // be opened, and whether a message must follow.
    const struct {
        const char* fall;
        bool ja;
        const char* server;
        QStringList geoeffnet;
        bool meldung;
    } cases[] = {
        {"No", false, "downloads.example", {}, false},
        {"Yes opens the installer's address", true, "downloads.example", {"https://downloads.example/dateien/pagorexp.exe"}, false},
        {"Yes without a server says where Pagorex was looked for", true, "", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fall);
        // The old window goes before the settings change and a new one is built. Recorded dialogs,
        // addresses and the counter are cleared too, since they would add up over the cases;
        // aufrufe is not, as it must stay empty throughout.
        form.reset();
        dialoge.log.clear();
        dialoge.messages.clear();
        geoeffnet.clear();
        gezeigt = 0;
        {
            RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7"), QStringLiteral("Ausgabe"));
            key.writeString(QStringLiteral("Installationsserver"), QString::fromLatin1(c.server));
        }
        starten(false);
        // Has to be set before the click, because the question is asked during it.
        dialoge.answerYesNo(c.ja);
        abgeben();
        // The search for Pagorex comes before the chooser, so without the program the chooser must
        // not appear, whatever the answer.
        EXPECT_EQ(gezeigt, 0);
        EXPECT_TRUE(aufrufe.empty());
        EXPECT_EQ(dialoge.log.filter(QStringLiteral("Pagorex jetzt installieren?")).size(), 1)
            << dialoge.log.join(u'|').toStdString();
        EXPECT_EQ(geoeffnet, c.geoeffnet);
        ASSERT_EQ(dialoge.messages.size(), c.meldung ? 1 : 0);
        if (c.meldung) {
            // With PATH empty and no Path setting, the application's own folder is the one place
            // the message may list.
            EXPECT_EQ(dialoge.messages[0], QStringLiteral("Pagorex wurde nicht gefunden. Gesucht in: ") +
                                               QDir::cleanPath(QCoreApplication::applicationDirPath()));
        }
        // A folder that does not exist also gives an empty list, so this holds whether or not
        // Tipps was created.
        EXPECT_EQ(QDir(env.path(QStringLiteral("Tipps"))).entryList({QStringLiteral("*.vks")}, QDir::Files),
                  QStringList());
    }
}

TEST(TVKSFormFenster, BrowseFillsTheComboBoxAndEmptyNumbersBecomeZeroOnClosing) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    // Prepared before the click on the browse button, which takes this path as the player's
    // choice.
    dialoge.answerFile(QStringLiteral("/anderswo/Mein Shop.vks"));
    TVKSForm dialog;
    dialog.setScriptOrdner(env.path(QStringLiteral("Script")));
    dialog.findChild<QPushButton*>(QStringLiteral("DurchsuchenButton"))->click();
    EXPECT_EQ(dialog.skriptAuswahl()->currentText(), QStringLiteral("/anderswo/Mein Shop.vks"));
    // The log entry shows both the file filter and that the dialog opens in the folder given to
    // setScriptOrdner.
    EXPECT_EQ(dialoge.log, QStringList{QStringLiteral("open: Valdrups Click Script|*.vks | ") + env.path(QStringLiteral("Script"))});
    dialog.feld(QStringLiteral("ZAHL2"))->setText(QStringLiteral("7"));
    // Closing by cancel already turns the untouched ZAHL1 into "0", while the 7 typed into ZAHL2
    // stays.
    dialog.reject();
    EXPECT_EQ(dialog.werte().zahl1, QStringLiteral("0"));
    EXPECT_EQ(dialog.werte().zahl2, QStringLiteral("7"));
    EXPECT_EQ(dialog.feld(QStringLiteral("TEXT2"))->echoMode(), QLineEdit::Password);
}
