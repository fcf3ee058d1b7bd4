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

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// One sample: the button's state and the position; `danach` runs once the
// recorder has taken the sample.
struct Probe {
    bool gedrueckt;
    QPoint wo;
    std::function<void()> danach;
};

class SkriptMaus : public TMausZustand {
public:
    QList<Probe> proben;
    std::function<void()> amEnde;
    bool linkeTasteGedrueckt() override {
        if (m_stelle >= proben.size()) {
            if (amEnde) std::exchange(amEnde, nullptr)();
            return false;
        }
        const Probe& probe = proben.at(m_stelle);
        if (probe.gedrueckt) return true;  // position() takes the sample
        ++m_stelle;
        if (probe.danach) probe.danach();
        return false;
    }
    QPoint position() override {
        const Probe probe = proben.value(m_stelle++);
        if (probe.danach) probe.danach();
        return probe.wo;
    }

private:
    qsizetype m_stelle = 0;
};

class RekorderTest : public ::testing::Test {
protected:
    RekorderTest() : schlange(ansicht.skriptschlange()), rekorder(ansicht, schlange, maus, uhr) {
        DialogService::install(&dialogs);
        ansicht.documentLoaded = true;
    }
    ~RekorderTest() override { DialogService::install(nullptr); }

    QStringList aufnehmen() {
        QList<bool> zustaende;
        rekorder.aufnahmeGeaendert = [&](bool an) { zustaende << an; };
        maus.amEnde = [&] { rekorder.aufnahme(); };
        schlange.setLines({QStringLiteral("alt")});
        rekorder.aufnahme();
        EXPECT_EQ(zustaende, QList<bool>({true, false}));
        EXPECT_FALSE(rekorder.laeuft());
        return schlange.lines();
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
    auto warte = [this](int ms) { return [this, ms] { uhr.advanceMs(ms); }; };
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
        {true, {500, 600}, {}},        // the click on "Stop Rec"
    };
    dialogs.answerFile(QString());
    EXPECT_EQ(aufnehmen(), QStringList({eins + QStringLiteral(";10;20"), null + QStringLiteral(";30;40"),
                                        null + QStringLiteral(";31;41")}));
    EXPECT_EQ(dialogs.log.last(), QStringLiteral("save: Valdrups Klick Script|*.vks | vks | "));
}

TEST_F(RekorderTest, APressWithoutADocumentIsAClick) {
    ansicht.documentLoaded = false;
    maus.proben = {{true, {7, 8}, {}}, {false, {}, {}}, {true, {9, 9}, {}}};
    EXPECT_EQ(aufnehmen(), QStringList{ZahlText::format(0) + QStringLiteral(";7;8")});
}

TEST_F(RekorderTest, KeysWriteAPauseAndAKeyLine) {
    const QString viertel = ZahlText::format(0.25);
    maus.proben = {
        {true, {10, 20}, {}},
        {false, {}, [this] {
             uhr.advanceMs(250);
             rekorder.taste(TRekorder::kTasteRunter, 65, {11, 22});
             rekorder.taste(TRekorder::kTasteHoch, 65, {11, 22});
         }},
        {true, {11, 22}, {}},   // where the key left the mouse: no click
        {false, {}, {}},
        {true, {500, 600}, {}},
    };
    EXPECT_EQ(aufnehmen(), QStringList({ZahlText::format(0) + QStringLiteral(";10;20"),
                                        viertel + QStringLiteral(";-11;-22"), QStringLiteral("EINGABE:256,65,0"),
                                        ZahlText::format(0) + QStringLiteral(";-11;-22"),
                                        QStringLiteral("EINGABE:257,65,0")}));
    // Outside a recording keys write nothing.
    rekorder.taste(TRekorder::kTasteRunter, 65, {1, 1});
    EXPECT_EQ(schlange.count(), 5);
}

}  // namespace
