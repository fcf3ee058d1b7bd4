// The recorder in the real window with real input through the X server: a
// click into the page, a typed key and "Stop Rec"; two presses at one spot;
// a text selected on the page; and a recorded session run back.
#include "automaton/host/tpagorexkern.h"
#include "automaton/host/trekorder.h"
#include "automaton/host/ui/seitenbruecke.h"
#include "automaton/host/ui/tbrowserseite.h"
#include "automaton/host/ui/tuntereleiste.h"
#include "automaton/input/x11eingabe.h"
#include "automaton/input/x11mauszustand.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tscriptinterpreter.h"
#include "automaton/script/zahltext.h"
#include "common/textfile.h"
#include "tests/automaton/host/hostfixture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <QWebEngineView>

// Records real X11 input in the real window and checks the script, the saved file, the page and a
// replay. A test builds a list of Schritt entries, and aufnehmen() clicks "Record" and works
// through them with a timer while that click is still inside the recorder's loop. Mouse and keys
// go through the X server and arrive some time later, so steps wait for counted passes of the loop
// or for lines in the editor, not for fixed times. Pauses in the script come from the clock uhr,
// which moves by hand.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const char* const kSeite =
    "<!DOCTYPE html><html><body style=\"margin:0\">"
    "<input id=\"feld\" style=\"position:absolute;left:20px;top:20px;width:200px;height:30px\">"
    "<p id=\"wort\" style=\"position:absolute;left:20px;top:100px\">Hallo Welt</p>"
    "</body></html>";

// A login form well below the top, so that a click on it as a screen
// position misses once the window has moved.
const char* const kAnmeldung =
    "<!DOCTYPE html><html><body style=\"margin:0\">"
    "<form name=\"login\" action=\"willkommen.html\" style=\"position:absolute;left:40px;top:200px\">"
    "<input name=\"user\" style=\"display:block;width:200px;height:30px\">"
    "<input name=\"pw\" type=\"password\" style=\"display:block;width:200px;height:30px;margin-top:20px\">"
    "<input type=\"submit\" value=\"Anmelden\" style=\"display:block;width:200px;height:30px;margin-top:20px\">"
    "</form></body></html>";

// Steps that run inside the recorder's loop: each waits for its condition,
// then acts; the loop itself keeps sampling between them.
struct Schritt {
    // May be empty, which counts as ready at once; aktion may be empty too, for a step that only
    // waits.
    std::function<bool()> bereit;
    std::function<void()> aktion;
};

class RekorderX11Test : public HostTest {
protected:
    void SetUp() override {
        // Real input needs the X11 platform. The skips come before start(), so no window is made
        // for a test that cannot run.
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X11 display";
        x11 = X11Eingabe::open();
        maus = X11MausZustand::open();
        if (!x11 || !maus) GTEST_SKIP() << "the display has no XTest";
        server.page(QStringLiteral("rekorder.html"), QString::fromUtf8(kSeite));
        // The window gets plain pointers to the input and the mouse; the fixture keeps owning
        // both.
        start({}, x11.get());
        form->setMausZustand(maus.get());
        // Positions are taken from the window with mapToGlobal(), so it has to be on the screen
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        laden(server.url(QStringLiteral("rekorder.html")));
        form->kern().setMausabbruch(false);
    }
    void TearDown() override {
        // The button's state belongs to the X server and outlives the test, so one that broke off
        // between press and release must not leave it down. x11 is null when SetUp() skipped
        // early, and TearDown() runs even then.
        if (x11) x11->mouseButton(false, false);
        HostTest::TearDown();
    }

    // The pages have no margin and place their elements absolutely, so a point on the page can be
    // given as a point in the browser widget. The result is a fixed screen position: the window
    // must not move between building the steps and running them.
    QPoint imBrowser(QPoint p) { return form->browser()->mapToGlobal(p); }
    QPoint recordKnopf() {
        // The same button starts and stops, so this is also the place of "Stop Rec".
        QPushButton* k = form->untereLeiste()->record;
        return k->mapToGlobal(k->rect().center());
    }
    int zeilen() { return form->skriptschlange().count(); }
    // A step that waits for the loop to have sampled the mouse a few more times.
    Schritt proben(int mehr = 3) {
        // Shared, so that copies of the step, made when lists are joined, keep one common target.
        // -1 means the step has not been reached yet.
        auto bis = std::make_shared<int>(-1);
        return {[this, bis, mehr] {
                    // The target is set at the first check and not when the list is built: with 40
                    // passes done by then and mehr at 3, the step is ready at 43.
                    if (*bis < 0) *bis = form->rekorder().durchgaenge() + mehr;
                    return form->rekorder().durchgaenge() >= *bis;
                },
                {}};
    }
    Schritt tu(std::function<void()> aktion) { return {[] { return true; }, std::move(aktion)}; }
    Schritt wenn(std::function<bool()> bereit, std::function<void()> aktion = {}) {
        return {std::move(bereit), std::move(aktion)};
    }
    // Presses and releases the left button at a point, the press seen by the loop first.
    QList<Schritt> klick(QPoint wo) {
        // The loop looks at the button from time to time, so a press or release shorter than one
        // pass would be missed. The wait after the release lets the loop see the button up before
        // the next press.
        return {tu([this, wo] { x11->moveCursor(wo); }), proben(), tu([this] { x11->mouseButton(false, true); }),
                proben(), tu([this] { x11->mouseButton(false, false); }), proben()};
    }
    QList<Schritt> stopRec() {
        const QPoint wo = recordKnopf();
        // No wait follows the release: it ends the loop, the passes stop counting, and a further
        // step would never become ready.
        return {tu([this, wo] { x11->moveCursor(wo); }), proben(), tu([this] { x11->mouseButton(false, true); }),
                proben(), tu([this] { x11->mouseButton(false, false); })};
    }

    // "Record", then the steps inside its loop; returns when the loop has ended.
    void aufnehmen(QList<Schritt> schritte) {
        // Counts the finished steps; it is compared with the length of the list at the end.
        auto stelle = std::make_shared<qsizetype>(0);
        QTimer takt;
        takt.setInterval(5);
        QObject::connect(&takt, &QTimer::timeout, [&, stelle] {
            if (*stelle >= schritte.size()) return;
            const Schritt& s = schritte.at(*stelle);
            if (s.bereit && !s.bereit()) return;
            // Moves on before the action runs. An action may process events itself, for example
            // while it waits for the page, and the timer would then run the same step again.
            ++*stelle;
            if (s.aktion) s.aktion();
        });
        takt.start();
        // A loop that does not end fails the test instead of hanging it.
        QTimer notbremse;
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, [this] {
            ADD_FAILURE() << "the recorder did not stop";
            // The second call of aufnahme() ends the loop, so the click below returns and the test
            // can report its failure.
            if (form->rekorder().laeuft()) form->rekorder().aufnahme();
        });
        notbremse.start(60000);
        ASSERT_FALSE(form->rekorder().laeuft());
        // Does not return before the recording is over; the timers above fire from inside this
        // call.
        form->untereLeiste()->record->click();
        EXPECT_FALSE(form->rekorder().laeuft());
        EXPECT_EQ(form->untereLeiste()->record->text(), QStringLiteral("Record"));
        // A recording that ended early would leave steps undone, and the lines compared afterwards
        // would mean little.
        EXPECT_EQ(*stelle, schritte.size());
    }

    std::unique_ptr<X11Eingabe> x11;
    std::unique_ptr<X11MausZustand> maus;
};

TEST_F(RekorderX11Test, AClickAKeyAndStopRec) {
    const QPoint feld = imBrowser({50, 35});
    // Comes before the click, so the 1500 ms become the 1.5 in the first line.
    QList<Schritt> schritte{tu([this] { uhr.advanceMs(1500); })};
    schritte << klick(feld);
    // The clock moves only once the click's line is written; otherwise the 250 ms would be counted
    // to the click. Each key event adds two lines, so the counts to wait for are 1, 3 and 5.
    schritte << wenn([this] { return zeilen() == 1; }, [this] {
        uhr.advanceMs(250);
        // The flag of key() runs the other way round from mouseButton(): false presses the key and
        // true releases it, while for the button true presses.
        x11->key(65, false);
    });
    schritte << wenn([this] { return zeilen() == 3; }, [this] {
        uhr.advanceMs(500);
        x11->key(65, true);
    });
    schritte << wenn([this] { return zeilen() == 5; });
    schritte << stopRec();
    const QString pfad = env.path(QStringLiteral("aufnahme.vks"));
    dialogs.answerFile(pfad);
    aufnehmen(schritte);

    // The mouse stays on the field while the key is typed, so the key lines carry the click's own
    // position, with minus signs.
    const QString minus = QStringLiteral(";-%1;-%2").arg(feld.x()).arg(feld.y());
    const QStringList erwartet{ZahlText::format(1.5) + QStringLiteral(";%1;%2").arg(feld.x()).arg(feld.y()),
                               ZahlText::format(0.25) + minus, QStringLiteral("EINGABE:256,65,0"),
                               ZahlText::format(0.5) + minus, QStringLiteral("EINGABE:257,65,0")};
    EXPECT_EQ(form->skriptschlange().lines(), erwartet);
    EXPECT_TRUE(dialogs.log.contains(QStringLiteral("save: Valdrups Klick Script|*.vks | vks | ")));
    const auto gespeichert = TextFile::readLines(pfad);
    ASSERT_TRUE(gespeichert);
    // The file holds the same lines as the editor, already without the click on "Stop Rec".
    EXPECT_EQ(gespeichert.value, erwartet);
    // The key reached the page as well.
    EXPECT_EQ(SeitenBruecke::ausfuehren(form->seite(), QStringLiteral("document.getElementById('feld').value"))
                  .value_or(QVariant())
                  .toString(),
              QStringLiteral("a"));
}

TEST_F(RekorderX11Test, TwoPressesAtOneSpotRecordOneClick) {
    // An empty place on the page, away from the field and the text, so the presses only give a
    // position.
    const QPoint wo = imBrowser({300, 300});
    QList<Schritt> schritte = klick(wo);
    schritte << klick(wo) << stopRec();
    aufnehmen(schritte);
    EXPECT_EQ(form->skriptschlange().lines(),
              QStringList{ZahlText::format(0) + QStringLiteral(";%1;%2").arg(wo.x()).arg(wo.y())});
}

TEST_F(RekorderX11Test, ASelectedWordBecomesASearch) {
    // The answers are used in this order and become the two lines. The selection covers the whole
    // text "Hallo Welt", but the word searched for is the one from the dialog.
    dialogs.answerInput(QStringLiteral("Welt"));
    dialogs.answerInput(QStringLiteral("anders.vks"));
    auto* titel = form->findChild<QWidget*>(QStringLiteral("PanelScript"))->findChild<QLabel*>();
    ASSERT_TRUE(titel);
    QList<Schritt> schritte{tu([this] {
        SeitenBruecke::ausfuehren(form->seite(),
                                  QStringLiteral("const r = document.createRange();"
                                                 " r.selectNodeContents(document.getElementById('wort'));"
                                                 " getSelection().addRange(r); true"));
    })};
    // Pressed outside the page, so the page keeps its selection until the recorder sees it.
    schritte << klick(titel->mapToGlobal(titel->rect().center())) << stopRec();
    aufnehmen(schritte);
    EXPECT_EQ(form->skriptschlange().lines(), QStringList({QStringLiteral("SUCHE:Welt"), QStringLiteral("anders.vks")}));
    EXPECT_TRUE(dialogs.log.contains(QStringLiteral("input: Was soll gesucht werden? | Begriff | ")));
    EXPECT_TRUE(dialogs.log.contains(
        QStringLiteral("input: Welches Script soll stattdessen ausgeführt werden (Dateiname)? | Neues Script? | ")));
    EXPECT_EQ(SeitenBruecke::ausfuehren(form->seite(), QStringLiteral("String(getSelection())"))
                  .value_or(QVariant())
                  .toString(),
              QString());
}

TEST_F(RekorderX11Test, GoBecomesANavigationLine) {
    // The query makes the address differ from the page already loaded.
    const QString ziel = server.url(QStringLiteral("rekorder.html?weiter"));
    QPushButton* go = form->untereLeiste()->go;
    QList<Schritt> schritte{tu([this, ziel] { form->untereLeiste()->adresse->setEditText(ziel); })};
    schritte << klick(go->mapToGlobal(go->rect().center()));
    // Waits for the text and not for a line count: pressing the button can put a click line at
    // this place first, which the address then replaces.
    schritte << wenn([this, ziel] { return form->skriptschlange().line(0) == ziel; });
    schritte << stopRec();
    aufnehmen(schritte);
    EXPECT_EQ(form->skriptschlange().lines(), QStringList{ziel});
}

TEST_F(RekorderX11Test, ARecordedSessionRunsBack) {
    const QPoint feld = imBrowser({50, 35});
    QList<Schritt> schritte = klick(feld);
    // Pressed only when the click is recorded, and released only when the press is, so the five
    // lines have a fixed order.
    schritte << wenn([this] { return zeilen() == 1; }, [this] { x11->key(66, false); });
    schritte << wenn([this] { return zeilen() == 3; }, [this] { x11->key(66, true); });
    schritte << wenn([this] { return zeilen() == 5; });
    schritte << stopRec();
    aufnehmen(schritte);
    ASSERT_EQ(zeilen(), 5);

    // Loading the page afresh empties the field, where the recording itself has already typed. The
    // "b" checked below can then only come from the replay. The window has not moved, so the
    // recorded screen position still hits the field.
    laden(server.url(QStringLiteral("rekorder.html")));
    form->kern().starteTest();
    ASSERT_TRUE(warteAufLaufende());
    EXPECT_EQ(SeitenBruecke::ausfuehren(form->seite(), QStringLiteral("document.getElementById('feld').value"))
                  .value_or(QVariant())
                  .toString(),
              QStringLiteral("b"));
}

TEST_F(RekorderX11Test, ARecordedElementLoginReplaysAfterTheWindowMoved) {
    server.page(QStringLiteral("anmeldung.html"), QString::fromUtf8(kAnmeldung));
    server.page(QStringLiteral("willkommen.html"), QStringLiteral("<p>Willkommen</p>"));
    const QString anmeldung = server.url(QStringLiteral("anmeldung.html"));
    laden(anmeldung);
    form->untereLeiste()->elementAufnahme->setChecked(true);
    // Waits for passes of the loop and not for new lines, because keys typed into a field add no
    // lines of their own in element mode.
    auto tippe = [this](QList<int> tasten) {
        QList<Schritt> schritte;
        for (int taste : tasten) {
            schritte << tu([this, taste] { x11->key(taste, false); }) << proben()
                     << tu([this, taste] { x11->key(taste, true); }) << proben();
        }
        return schritte;
    };
    // Counting only heights of 30 and gaps of 20, the fields start at y 200, 250 and 300, so 215,
    // 265 and 315 fall on the name, the password and the button.
    QList<Schritt> schritte = klick(imBrowser({100, 215}));
    schritte << tippe({65, 66});                      // "ab"
    schritte << klick(imBrowser({100, 265})) << tippe({67});  // "c"
    schritte << klick(imBrowser({100, 315}));
    // The submit click loads the next page; stopping waits until that has happened.
    schritte << wenn([this] { return seitenUrl().contains(QStringLiteral("willkommen.html")); });
    schritte << stopRec();
    aufnehmen(schritte);
    // Index 6 is the button's place among all elements of the page, counted from 0: html, head,
    // body, form, the two fields, then the button. The parser adds the head.
    EXPECT_EQ(form->skriptschlange().lines(),
              QStringList({QStringLiteral("FORM:login,user,ab"), QStringLiteral("FORM:login,pw,c"),
                           QStringLiteral("INDEX:INDEX,6,CLICK")}));

    // The window moves and shrinks; the recorded lines find the form where it is now.
    form->setWindowState(Qt::WindowNoState);
    const QRect vorher = form->geometry();
    // The top left corner moves by (150, 120) and the size shrinks by 300 by 240, so a replayed
    // screen position would miss its field by that much.
    form->setGeometry(vorher.adjusted(150, 120, -150, -120));
    ASSERT_TRUE(warteBis([&] { return form->geometry() != vorher; }));
    // Kept aside and put back after loading, so the run uses exactly the recorded lines.
    const QStringList aufnahme = form->skriptschlange().lines();
    laden(anmeldung);
    form->skriptschlange().setLines(aufnahme);
    ASSERT_TRUE(form->interpreter().starteTest());
    EXPECT_TRUE(warteBis([this] { return seitenUrl().contains(QStringLiteral("willkommen.html")); }));
    // The form has no method and so sends its fields in the address. Both recorded values must be
    // there; the button has no name and adds nothing.
    EXPECT_TRUE(seitenUrl().endsWith(QStringLiteral("willkommen.html?user=ab&pw=c"))) << seitenUrl().toStdString();
}

}  // namespace
