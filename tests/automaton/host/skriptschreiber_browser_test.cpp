// The main window as a script writer uses it, on the real browser engine: a
// way out of every run (Escape, the boxes), the script
// brought back after a run, the "Entwurf" toggle and the panel grip, and the
// sample page the sample script fills.
#include "automaton/host/tpagorexkern.h"
#include "automaton/host/ui/pagorexsprache.h"
#include "automaton/host/ui/seitenbruecke.h"
#include "automaton/host/ui/tbrowserseite.h"
#include "automaton/host/ui/tmsgbox.h"
#include "automaton/host/ui/tuntereleiste.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/programdirectory.h"
#include "common/textfile.h"
#include "tests/automaton/host/hostfixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>

// Tests how a run is ended, how its script returns to the editor, and how lists, sample files and
// captions behave in the window. Each test calls start() itself, since some must install files or
// load a language before the window is built. langerLauf begins a run that does not end by itself
// in a test's time, and imMeldungsfenster arms a timer that acts on the message window while the
// test waits in the event loop. A stopped run puts its whole script back into the queue, while one
// that reaches its end leaves it empty; several checks rest on that difference.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The second line is never reached; it shows that the lines behind the wait are kept and come back
// too.
const QStringList kLangerLauf{QStringLiteral("WARTEZEIT:100000"), QStringLiteral("// danach")};

class SchreiberTest : public HostTest {
protected:
    void langerLauf() {
        form->skriptschlange().setLines(kLangerLauf);
        ASSERT_TRUE(form->interpreter().starteTest());
        // The wait counts down in the queue's first line. Once that line differs from
        // "WARTEZEIT:100000", a later match with kLangerLauf proves that the script was restored
        // and not merely left untouched.
        ASSERT_TRUE(warteBis([this] { return form->skriptschlange().line(0) != kLangerLauf.first(); }));
    }
    // Runs `wirkung` on the run's message window once it is open.
    void imMeldungsfenster(std::function<void(TMsgBox*)> wirkung) {
        // This returns at once, so it has to be called before the run starts. The window does not
        // exist yet at that point, which is why a timer looks for it every 20 ms.
        auto* takt = new QTimer(form.get());
        QObject::connect(takt, &QTimer::timeout, form.get(), [this, takt, wirkung] {
            auto* box = form->findChild<TMsgBox*>();
            // A box from an earlier run can still be a child of the form, so being found is not
            // enough; it must be visible.
            if (!box || !box->isVisible()) return;
            // Stopped before the call because wirkung may run the event loop itself, as
            // qWaitForWindowActive does, and another timeout would then call it a second time.
            takt->stop();
            wirkung(box);
        });
        takt->start(20);
    }
};

TEST_F(SchreiberTest, EscapeStopsARunAndTheScriptComesBack) {
    start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    langerLauf();
    // With the mouse abort off, a pointer movement cannot be what ended the run; the Escape key
    // has to be.
    form->kern().setMausabbruch(false);
    // QWebEngineView passes its keyboard input to an inner widget, its focus proxy, so the key
    // goes there as it would while the user is in the page. The form takes it when there is no
    // proxy.
    QTest::keyClick(form->browser()->focusProxy() ? form->browser()->focusProxy() : form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->interpreter().laeuft());
    EXPECT_EQ(form->skriptschlange().lines(), kLangerLauf) << "stopped as STOPP stops";
}

TEST_F(SchreiberTest, EveryMessageWindowOfARunStopsIt) {
    start();
    const QList<std::function<void(TMsgBox*)>> wege{
        [](TMsgBox* box) { box->findChild<QPushButton*>(QStringLiteral("ScriptBeenden"))->click(); },
        [](TMsgBox* box) {
            // A key reaches the box's shortcuts once the box has the keyboard.
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box, Qt::Key_Escape);
        },
        [](TMsgBox* box) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box, Qt::Key_F4);
        },
    };
    // The long wait after the message keeps the run from ending by itself, so a run that is over
    // within the waiting time was stopped from the message window.
    const QStringList zeilen{QStringLiteral("MELDUNG:Hallo"), QStringLiteral("WARTEZEIT:100000")};
    for (int i = 0; i < wege.size(); ++i) {
        SCOPED_TRACE(i);
        form->skriptschlange().setLines(zeilen);
        imMeldungsfenster(wege.at(i));
        ASSERT_TRUE(form->interpreter().starteTest());
        EXPECT_TRUE(warteAufLaufende());
        // The MELDUNG line had already run when the box opened, so finding it here shows that the
        // script came back from its beginning.
        EXPECT_EQ(form->skriptschlange().lines(), zeilen);
    }
    // OK goes on with the run.
    form->skriptschlange().setLines({QStringLiteral("MELDUNG:Hallo"), QStringLiteral("// danach")});
    imMeldungsfenster([](TMsgBox* box) { box->findChild<QPushButton*>(QStringLiteral("Button1"))->click(); });
    ASSERT_TRUE(form->interpreter().starteTest());
    EXPECT_TRUE(warteAufLaufende());
    // This script has no long wait, so OK lets it run to its end, and the queue stays empty
    // instead of being refilled.
    EXPECT_TRUE(form->skriptschlange().isEmpty());
}

TEST_F(SchreiberTest, ZurueckholenBringsBackTheFinishedScriptWithItsName) {
    start();
    EXPECT_FALSE(form->kern().skriptZurueckholen()) << "nothing ran yet";
    const QStringList zeilen{QStringLiteral("// eins"), QStringLiteral("// zwei")};
    form->skriptschlange().setLines(zeilen);
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteAufLaufende());
    EXPECT_TRUE(form->skriptschlange().isEmpty());
    form->zurueckKnopf()->click();
    EXPECT_EQ(form->skriptschlange().lines(), zeilen);
    // starteTest runs the editor's lines under the name Test.vks, so that name must return to the
    // title along with the lines.
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Test.vks +++ "))) << form->windowTitle().toStdString();
}

TEST_F(SchreiberTest, EntwurfFillsTheListsAndTheGripWidensThem) {
    server.page(QStringLiteral("liste.html"),
                QStringLiteral("<html><body><form name=\"f\"><input name=\"feld\"></form>"
                               "<a href=\"ziel.html\">weiter</a></body></html>"));
    start();
    laden(server.url(QStringLiteral("liste.html")));
    EXPECT_EQ(form->formularListe()->count(), 0);
    form->entwurfKnopf()->click();
    EXPECT_TRUE(form->zustand().Entwurf);
    // The page was loaded while the toggle was off and the list was still empty, so switching it
    // on has to read the page already shown. One form with one field gives one entry.
    EXPECT_EQ(form->formularListe()->count(), 1);
    EXPECT_EQ(form->formularListe()->item(0)->toolTip(), form->formularListe()->item(0)->text());
    form->skriptschlange().setLines({QStringLiteral("ENTWURFOFF")});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteAufLaufende());
    EXPECT_FALSE(form->entwurfKnopf()->isChecked()) << "the toggle shows what a script switched";

    auto* griff = form->findChild<QWidget*>(QStringLiteral("ElementGriff"));
    ASSERT_TRUE(griff);
    const int vorher = form->elementPanelWidth();
    QTest::mousePress(griff, Qt::LeftButton, {}, QPoint(2, 10));
    // Built by hand so that the left button counts as held during the move. The pointer goes from
    // x = 2 to x = -98, 100 pixels to the left, and the panel must grow by just that much.
    QMouseEvent zug(QEvent::MouseMove, QPointF(-98, 10), griff->mapToGlobal(QPointF(-98, 10)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(griff, &zug);
    QTest::mouseRelease(griff, Qt::LeftButton, {}, QPoint(-98, 10));
    EXPECT_EQ(form->elementPanelWidth(), vorher + 100);
}

TEST_F(SchreiberTest, TheSampleScriptFillsTheSamplePage) {
    // Has to come before start(), because the address list is expected to offer the sample page as
    // soon as the window is up.
    env.installProgramData(QStringLiteral("Beispiel"));
    const QString seite = resourcePath("PAGOREX_HOME", QStringLiteral("Beispiel/Beispiel.html"));
    const QString skript = resourcePath("PAGOREX_HOME", QStringLiteral("Beispiel/Beispiel.vks"));
    ASSERT_TRUE(QFileInfo::exists(seite)) << seite.toStdString();
    start();
    EXPECT_EQ(form->untereLeiste()->adresse->itemText(0), QUrl::fromLocalFile(seite).toString())
        << "the address list offers the sample page";

    // Without the page the script says what to do and ends.
    ASSERT_TRUE(form->interpreter().starteDatei(skript, TScriptInterpreter::StartArt::DateiLaufen));
    ASSERT_TRUE(warteAufLaufende());
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("Beispielseite"))) << dialogs.messages.last().toStdString();

    laden(QUrl::fromLocalFile(seite).toString());
    // Armed for the second run alone: without the page the script reports through the dialogs
    // object, with it through a message window that waits for OK.
    imMeldungsfenster([](TMsgBox* box) { box->findChild<QPushButton*>(QStringLiteral("Button1"))->click(); });
    ASSERT_TRUE(form->interpreter().starteDatei(skript, TScriptInterpreter::StartArt::DateiLaufen));
    ASSERT_TRUE(warteAufLaufende());
    // The closed box is still a child of the form, so its text can be read after the run.
    auto* box = form->findChild<TMsgBox*>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Das Formular ist ausgefuellt"))) << box->text().toStdString();
    EXPECT_EQ(SeitenBruecke::ausfuehren(form->seite(), QStringLiteral("document.getElementById('antwort').textContent"))
                  .value_or(QVariant())
                  .toString(),
              QStringLiteral("Danke, Erika Mustermann! Lieblingsfarbe: gruen, einverstanden."));
}

TEST_F(SchreiberTest, CaptionsAndQtDialogsFollowTheLanguage) {
    env.installProgramData(QStringLiteral("sprachen"));
    // A new button box for each call, so that its caption comes from the translation installed at
    // that moment.
    auto abbrechen = [] {
        QDialogButtonBox knoepfe(QDialogButtonBox::Cancel);
        return knoepfe.button(QDialogButtonBox::Cancel)->text();
    };
    const QString englisch = abbrechen();
    ASSERT_TRUE(PagorexSprache::laden(QLocale(QLocale::French, QLocale::France)));
    start();
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("LadenButton"))->text(), QStringLiteral("Charger"));
    EXPECT_EQ(form->untereLeiste()->record->text(), QStringLiteral("Enreg."));
    EXPECT_EQ(form->untereLeiste()->record->accessibleName(), QStringLiteral("Enreg."));
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("Vorlage Warten"))->text(), QStringLiteral("Attendre"));
    EXPECT_NE(abbrechen(), englisch) << "Qt's own buttons speak French too";
    // The captions are checked on a window built after the language was loaded, so the French one
    // is closed before German is loaded and a new window started.
    beenden();

    // German is the source: its captions as they stand, Qt's buttons German.
    EXPECT_TRUE(PagorexSprache::laden(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(abbrechen(), QStringLiteral("Abbrechen"));
    start();
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("LadenButton"))->text(), QStringLiteral("Laden"));
    EXPECT_FALSE(PagorexSprache::laden(QLocale::c())) << "no language: the German captions";
}

}  // namespace
