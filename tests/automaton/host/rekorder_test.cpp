// The recorder's loop with a scripted mouse: what each sequence of samples
// writes into the editor.
#include "automaton/host/tmauszustand.h"
#include "automaton/host/trekorder.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/zahltext.h"
#include "tests/automaton/script/fakeansicht.h"
#include "tests/support/scripteddialogs.h"

#include <gtest/gtest.h>

#include <functional>

// Runs the recorder's loop without a real window or mouse: SkriptMaus hands it a list of Probe
// samples, and a sample may carry code that moves the clock, sends keys or changes the page before
// the next one. aufnehmen() starts the recording, and a second call of rekorder.aufnahme(), made
// from inside the loop when the samples run out, ends it. The tests then compare the editor's
// lines with the script they expect. PrintTo() makes googletest show a QString as text when a
// comparison fails; it stands outside the unnamed namespace because googletest finds it through
// QString's own, global one.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// One sample: the button's state and the position; `danach` runs once the
// recorder has taken the sample.
struct Probe {
    bool gedrueckt;
    // Reaches the recorder only through position(), so samples without a press leave it at {}.
    QPoint wo;
    std::function<void()> danach;
};

// Plays the samples in order. A pressed sample takes two calls: linkeTasteGedrueckt() answers true
// and stays on it, then position() gives its place and moves on. An unpressed sample is finished
// by the first call alone. The loop must therefore ask for the position exactly once after each
// true, or the script gets out of step.
class SkriptMaus : public TMausZustand {
public:
    QList<Probe> proben;
    std::function<void()> amEnde;
    bool linkeTasteGedrueckt() override {
        if (m_stelle >= proben.size()) {
            // amEnde is emptied before its function runs, so samples taken after the end do not
            // call aufnahme() again and start another recording.
            if (amEnde) std::exchange(amEnde, nullptr)();
            return false;
        }
        const Probe& probe = proben.at(m_stelle);
        if (probe.gedrueckt) return true;  // position() takes the sample
        // Moves on before danach runs, so a sample asked for from inside danach would already be
        // the next one.
        ++m_stelle;
        if (probe.danach) probe.danach();
        return false;
    }
    QPoint position() override {
        // Works on a copy; past the end, value() gives a default sample at (0, 0) without a
        // danach.
        const Probe probe = proben.value(m_stelle++);
        if (probe.danach) probe.danach();
        return probe.wo;
    }

private:
    qsizetype m_stelle = 0;
};

class RekorderTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so ansicht, maus and uhr must stay
    // above rekorder, which is made from them, and ansicht above schlange, which refers to the
    // editor inside it.
    RekorderTest() : schlange(ansicht.skriptschlange()), rekorder(ansicht, schlange, maus, uhr) {
        DialogService::install(&dialogs);
        ansicht.documentLoaded = true;
        knoepfeSetzen();
    }
    // Takes the dialogs out of the service before the member they live in is destroyed.
    ~RekorderTest() override { DialogService::install(nullptr); }

    // Plays maus.proben through one whole recording and returns the editor's lines. The line "alt"
    // makes the editor non-empty, so the question about clearing it comes up and is answered with
    // yes; "alt" must not show up in any result. The state callback has to report exactly one
    // start and one stop.
    QStringList aufnehmen() {
        QList<bool> zustaende;
        rekorder.aufnahmeGeaendert = [&](bool an) { zustaende << an; };
        maus.amEnde = [&] { rekorder.aufnahme(); };
        schlange.setLines({QStringLiteral("alt")});
        dialogs.answerYesNo(true);
        rekorder.aufnahme();
        EXPECT_EQ(zustaende, QList<bool>({true, false}));
        EXPECT_FALSE(rekorder.laeuft());
        return schlange.lines();
    }

    // The window's "Stop Rec" and "Go" buttons, in screen coordinates.
    static constexpr QRect kStop{500, 600, 60, 20};
    // By QRect's counting kStop covers x 500 to 559 and kGo x 700 to 739, both y 600 to 619. The
    // clicks in the tests are chosen against these edges.
    static constexpr QRect kGo{700, 600, 40, 20};
    void knoepfeSetzen() {
        rekorder.stopKnopf = [] { return kStop; };
        rekorder.goKnopf = [] { return kGo; };
    }

    ScriptedDialogs dialogs;
    FakeAnsicht ansicht;
    Skriptschlange& schlange;
    SkriptMaus maus;
    FakeClock uhr;
    TRekorder rekorder;
};

TEST_F(RekorderTest, ClicksHeldPressesAndDrags) {
    const QString eins = ZahlText::format(1.5);
    const QString null = ZahlText::format(0);
    // Returns a function, so the clock moves when the sample is taken and not while the list is
    // built.
    auto warte = [this](int ms) { return [this, ms] { uhr.advanceMs(ms); }; };
    // 1500 ms pass before the first press, so its line starts with 1.5; after that the clock
    // stands still and the pauses are 0. The second press at (10, 20) adds nothing because the
    // position has not changed since the last line. (510, 605) lies in kStop, so its line is gone
    // after the stop.
    maus.proben = {
        {false, {}, warte(1500)},
        {true, {10, 20}, {}},          // a click
        {true, {10, 20}, {}},          // held: nothing
        {false, {}, {}},
        {true, {10, 20}, {}},          // again at the same spot: nothing
        {false, {}, {}},
        {true, {30, 40}, {}},          // a drag: one line for each position
        {true, {31, 41}, {}},
        {false, {}, {}},
        {true, {510, 605}, {}},        // the click on "Stop Rec"
    };
    dialogs.answerFile(QString());
    EXPECT_EQ(aufnehmen(), QStringList({eins + QStringLiteral(";10;20"), null + QStringLiteral(";30;40"),
                                        null + QStringLiteral(";31;41")}));
    // The save question is the last entry, so it comes after the yes/no question at the start.
    EXPECT_EQ(dialogs.log.last(), QStringLiteral("save: Valdrups Klick Script|*.vks | vks | "));
}

TEST_F(RekorderTest, APressWithoutADocumentIsAClick) {
    ansicht.documentLoaded = false;
    // With no document loaded the press still gives a plain position line; (510, 610) is again the
    // click on kStop.
    maus.proben = {{true, {7, 8}, {}}, {false, {}, {}}, {true, {510, 610}, {}}};
    EXPECT_EQ(aufnehmen(), QStringList{ZahlText::format(0) + QStringLiteral(";7;8")});
}

TEST_F(RekorderTest, KeysWriteAPauseAndAKeyLine) {
    const QString viertel = ZahlText::format(0.25);
    // Each key event is expected as two lines, a pause with the negated position and the key
    // itself. The 250 ms count for the key press only, so the release gets a pause of 0. The press
    // at (11, 22) adds no line because the key lines already carry that position.
    maus.proben = {
        {true, {10, 20}, {}},
        {false, {}, [this] {
             uhr.advanceMs(250);
             rekorder.taste(TRekorder::kTasteRunter, 65, {11, 22});
             rekorder.taste(TRekorder::kTasteHoch, 65, {11, 22});
         }},
        {true, {11, 22}, {}},   // where the key left the mouse: no click
        {false, {}, {}},
        {true, {505, 602}, {}},
    };
    EXPECT_EQ(aufnehmen(), QStringList({ZahlText::format(0) + QStringLiteral(";10;20"),
                                        viertel + QStringLiteral(";-11;-22"), QStringLiteral("EINGABE:256,65,0"),
                                        ZahlText::format(0) + QStringLiteral(";-11;-22"),
                                        QStringLiteral("EINGABE:257,65,0")}));
    // Outside a recording keys write nothing.
    rekorder.taste(TRekorder::kTasteRunter, 65, {1, 1});
    // Still the five lines of the recording, although taste() was called once more after it.
    EXPECT_EQ(schlange.count(), 5);
}

TEST_F(RekorderTest, StopRecRemovesOnlyItsOwnClick) {
    const QString null = ZahlText::format(0);
    struct Fall {
        const char* was;
        QList<Probe> proben;
        QStringList erwartet;
    };
    // 499 is one pixel left of kStop, so that click stays. In the last case the key's position
    // (510, 610) is inside kStop, but its lines are no click and stay too.
    const QList<Fall> faelle{
        {"a stop from the keyboard keeps the last click", {{true, {10, 20}, {}}},
         {null + QStringLiteral(";10;20")}},
        {"the click on Stop Rec goes", {{true, {10, 20}, {}}, {false, {}, {}}, {true, {520, 610}, {}}},
         {null + QStringLiteral(";10;20")}},
        {"a click beside the button stays",
         {{true, {10, 20}, {}}, {false, {}, {}}, {true, {499, 610}, {}}},
         {null + QStringLiteral(";10;20"), null + QStringLiteral(";499;610")}},
        {"a key line last stays",
         {{true, {10, 20}, {}}, {false, {}, [this] { rekorder.taste(TRekorder::kTasteHoch, 65, {510, 610}); }}},
         {null + QStringLiteral(";10;20"), null + QStringLiteral(";-510;-610"), QStringLiteral("EINGABE:257,65,0")}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Assigned in place, so the recorder keeps the same mouse object, now back at its first
        // sample. The recorder itself is reused: each case starts with a press at (10, 20) and
        // expects its line, so the last position of the round before must not count.
        maus = SkriptMaus();
        maus.proben = fall.proben;
        EXPECT_EQ(aufnehmen(), fall.erwartet);
    }
}

TEST_F(RekorderTest, RecordAsksBeforeItClearsTheEditor) {
    schlange.setLines({QStringLiteral("// meins")});
    rekorder.aufnahme();  // No: nothing starts
    EXPECT_FALSE(rekorder.laeuft());
    EXPECT_EQ(schlange.lines(), QStringList{QStringLiteral("// meins")});
    EXPECT_EQ(dialogs.log, QStringList{QStringLiteral("yesno: Record | Der Editor enthält ein Script. Für die "
                                                      "Aufnahme löschen?")});

    // An empty editor asks nothing.
    schlange.clear();
    // There are no samples here, so the first look at the mouse already ends the recording.
    // Without amEnde the mouse would report an unpressed button for good and nothing would stop
    // the loop.
    maus.amEnde = [this] { rekorder.aufnahme(); };
    rekorder.aufnahme();
    // One question from the refused start and one from saving; the start with an empty editor
    // added none.
    EXPECT_EQ(dialogs.log.size(), 2);
    EXPECT_TRUE(dialogs.log.last().startsWith(QStringLiteral("save: "))) << dialogs.log.last().toStdString();
}

TEST_F(RekorderTest, GoReplacesOnlyTheClickOnGo) {
    const QString null = ZahlText::format(0);
    const QString adresse = QStringLiteral("http://127.0.0.1/ziel.html");
    struct Fall {
        const char* was;
        QStringList vorher;
        QStringList nachher;
    };
    // (710, 610) lies in kGo, so a last click line there gives way to the address. In the other
    // cases the address is added behind the existing lines, even after a key line with the same
    // position.
    const QList<Fall> faelle{
        {"the click on Go", {null + ";10;20", null + ";710;610"}, {null + ";10;20", adresse}},
        {"a key line", {null + ";-710;-610", "EINGABE:257,191,0"}, {null + ";-710;-610", "EINGABE:257,191,0", adresse}},
        {"a click elsewhere", {null + ";10;20"}, {null + ";10;20", adresse}},
        {"an empty recording", {}, {adresse}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        maus = SkriptMaus();
        // go() must be called while the loop runs, so lines and address are set from inside the
        // only sample and checked there, before the stop can change the editor.
        maus.proben = {{false, {}, [&] {
                            schlange.setLines(fall.vorher);
                            rekorder.go(adresse);
                            EXPECT_EQ(schlange.lines(), fall.nachher);
                        }}};
        aufnehmen();
    }
    rekorder.go(adresse);  // outside a recording: nothing
    // The last case left just the address, and the call after the stop adds no second one.
    EXPECT_EQ(schlange.lines(), QStringList{adresse});
}

TEST_F(RekorderTest, AnEmptyScriptAnswerRecordsAComment) {
    ansicht.page.body = QStringLiteral("<p>Hallo Welt</p>");
    // The answers are used in order: first the search word, then the script name. A name of blanks
    // only is expected to give the line "//". The press at (10, 20) leaves no position line, since
    // the selected text turns it into a search.
    dialogs.answerInput(QStringLiteral("Welt"));
    dialogs.answerInput(QStringLiteral("   "));
    ansicht.page.log.clear();
    ansicht.page.textSelected = true;
    maus.proben = {{true, {10, 20}, {}}, {false, {}, {}}};
    EXPECT_EQ(aufnehmen(), QStringList({QStringLiteral("SUCHE:Welt"), QStringLiteral("//")}));
}

// Element mode on a small login page: what each click and key becomes.
TEST_F(RekorderTest, ElementModeWritesFormAndIndexLines) {
    FakePage& seite = ansicht.page;
    // The first form is expected under its name "login". The second has no name and appears as its
    // index 1 in FORM:1,land,at, not as "suche".
    seite.forms = {{QStringLiteral("login"), {}}, {QString(), QStringLiteral("suche")}};
    auto element = [](QString tag, QString name, QString id, QString type, int form) {
        FakeElement e;
        e.tag = tag;
        e.name = name;
        e.id = id;
        e.type = type;
        e.form = form;
        return e;
    };
    seite.elements = {
        element("BODY", "", "", "", -1),
        element("INPUT", "user", "", "text", 0),         // 1
        element("INPUT", "", "pw", "password", 0),       // 2
        element("INPUT", "", "", "submit", 0),           // 3
        element("SELECT", "land", "", "select-one", 1),  // 4
        element("A", "", "", "", -1),                    // 5
        element("INPUT", "datei", "", "file", 0),        // 6
    };
    // The view lies at (100, 100) on the screen; element i is at view x = 10 * i.
    rekorder.inAnsicht = [](QPoint p) -> std::optional<QPoint> {
        if (p.x() < 100 || p.y() < 100) return std::nullopt;
        // Turns screen into view coordinates: (120, 105) becomes (20, 5), and elementAtPoint makes
        // element 2 of it, 20 / 10.
        return p - QPoint(100, 100);
    };
    seite.elementAtPoint = [](QPoint p) -> std::optional<int> { return p.x() / 10; };
    rekorder.setElementModus(true);
    // Puts the text into the element directly; the key 65 only tells the recorder that something
    // was typed. The value is set first, so it is already there when the recorder hears of the
    // key.
    auto tippe = [this](int index, const QString& wert) {
        return [this, index, wert] {
            ansicht.page.elements[index].value = wert;
            rekorder.taste(TRekorder::kTasteRunter, 65, {});
            rekorder.taste(TRekorder::kTasteHoch, 65, {});
        };
    };
    const QString null = ZahlText::format(0);
    // Typing in a field gives no key lines but one FORM line with the value the field had in the
    // end. Key 0x0D is the exception: the field's value is written, then SETFOCUS, then the key's
    // own lines, with 13 as its decimal code and -0;-0 from the empty position.
    maus.proben = {
        {true, {110, 105}, {}}, {false, {}, tippe(1, QStringLiteral("spieler"))},
        {true, {120, 105}, {}}, {true, {121, 106}, {}},  // held and dragged: one field
        {false, {}, tippe(2, QStringLiteral("geheim"))},
        {true, {130, 105}, {}}, {false, {}, {}},                             // the submit button
        {true, {140, 105}, {}}, {false, {}, [this] { ansicht.page.elements[4].value = QStringLiteral("at"); }},
        {true, {150, 105}, {}}, {false, {}, {}},                             // a link
        {true, {160, 105}, {}}, {false, {}, {}},                             // a file field: its position
        {true, {105, 105}, {}}, {false, {}, {}},                             // the page: its position
        {true, {110, 105}, {}}, {false, {}, [this] {
             ansicht.page.elements[1].value = QStringLiteral("neu");
             rekorder.taste(TRekorder::kTasteRunter, 0x0D, {});
             rekorder.taste(TRekorder::kTasteHoch, 0x0D, {});
         }},
        {true, {50, 50}, {}}, {false, {}, {}},                               // outside the page
    };
    // The nameless password field is written with its id "pw". The last click stays because the
    // recording ends through amEnde, not through a click in kStop.
    EXPECT_EQ(aufnehmen(), QStringList({
                               QStringLiteral("FORM:login,user,spieler"),
                               QStringLiteral("FORM:login,pw,geheim"),
                               QStringLiteral("INDEX:INDEX,3,CLICK"),
                               QStringLiteral("FORM:1,land,at"),
                               QStringLiteral("INDEX:INDEX,5,CLICK"),
                               null + QStringLiteral(";160;105"),
                               null + QStringLiteral(";105;105"),
                               QStringLiteral("FORM:login,user,neu"),
                               QStringLiteral("FORM:login,user,SETFOCUS"),
                               null + QStringLiteral(";-0;-0"),
                               QStringLiteral("EINGABE:256,13,0"),
                               null + QStringLiteral(";-0;-0"),
                               QStringLiteral("EINGABE:257,13,0"),
                               null + QStringLiteral(";50;50"),
                           }));
}

}  // namespace
