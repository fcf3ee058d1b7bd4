// The number selection dialog through its real widgets off screen: clicks
// on the boxes, the random pick on its timer, number list files through the
// buttons, list mode for the generator, and the row edit buttons of the
// main window with scripted answers.
#include "analyser/app/verdrahtung.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/texte/meldung.h"
#include "analyser/tips/zahlenpool.h"
#include "analyser/tips/ui/tippbearbeitung.h"
#include "analyser/tips/ui/zahlenlistenfenster.h"
#include "analyser/tips/ui/zahlenwahl.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// The clicks go to the box as mouse events, so the way from the widget to the selection behind it
// is tested, not just the weight rules.
void links(Zahlenwahl& d, int n) { QTest::mouseClick(d.box(n), Qt::LeftButton); }
void rechts(Zahlenwahl& d, int n) { QTest::mouseClick(d.box(n), Qt::RightButton); }

// Compares each box and weight label with the selection behind them while collecting, so every
// call also checks that window and data agree for all 49 numbers.
std::set<int> angezeigt(const Zahlenwahl& d) {
    std::set<int> s;
    for (int n = 1; n <= 49; ++n) {
        EXPECT_EQ(d.box(n)->isChecked(), d.wahl().geprueft(n)) << n;
        EXPECT_EQ(d.gewichtLabel(n)->text(), d.wahl().gewicht(n)) << n;
        if (d.box(n)->isChecked()) s.insert(n);
    }
    return s;
}

QColor farbe(const Zahlenwahl& d, int n) { return d.zelle(n)->palette().color(QPalette::Window); }

// Members are destroyed in reverse order. The clock stands before the session because a test hands
// it over, and the temporary environment outlives both.
class ZahlenwahlFenster : public ::testing::Test {
protected:
    TempEnvironment env;
    ScriptedDialogs dialoge;
    FakeClock uhr;
    TSitzung sitzung;
};

}  // namespace

TEST_F(ZahlenwahlFenster, ClicksFollowTheWeightRules) {
    Zahlenwahl d(sitzung);
    d.show();
    links(d, 5);
    EXPECT_TRUE(d.box(5)->isChecked());
    EXPECT_EQ(d.gewichtLabel(5)->text(), QStringLiteral("1"));
    EXPECT_EQ(d.statuszeile()->text(), QStringLiteral("Die Zahl 5 geht mit der Gewichtung 1 in die Berechnung ein"));
    rechts(d, 5);
    EXPECT_FALSE(d.box(5)->isChecked());
    EXPECT_EQ(d.gewichtLabel(5)->text(), QStringLiteral("0"));
    rechts(d, 8);  // unchecked: stays unchecked
    links(d, 9);
    EXPECT_EQ(d.gewichtLabel(9)->text(), QStringLiteral("1"));
    // The second click unchecks box 9 and keeps weight 1, the third checks it again with 2. Box 5
    // went back to 0 and box 8 was never checked, so only 9 is left.
    links(d, 9);
    links(d, 9);
    EXPECT_EQ(d.gewichtLabel(9)->text(), QStringLiteral("2"));
    EXPECT_EQ(angezeigt(d), (std::set<int>{9}));
}

TEST_F(ZahlenwahlFenster, ColoursAreNeutralOrYellow) {
    Zahlenwahl d(sitzung);
    d.setGelb(12, true);
    EXPECT_EQ(farbe(d, 12), QColor(Qt::yellow));
    // The neutral colour is taken from the application's palette, so the test compares with that
    // instead of a fixed value.
    EXPECT_EQ(farbe(d, 13), QApplication::palette().color(QPalette::ToolTipBase));
    d.alleNeutral();
    EXPECT_EQ(farbe(d, 12), QApplication::palette().color(QPalette::ToolTipBase));
}

TEST_F(ZahlenwahlFenster, RandomPickRunsOnItsTimerAndEightClicksGiveATip) {
    // The generator's state lives in the session, not in the dialog. A fixed start value makes the
    // drawn numbers repeatable.
    sitzung.zufallszustand = 4711;
    Zahlenwahl d(sitzung);
    d.setModus(Zahlenwahl::Modus::Einzeltipp);
    d.setZufallsAnzahl(7);
    d.show();
    QPushButton* zufall = d.zufallKnopf();
    ASSERT_TRUE(zufall->isVisible());
    EXPECT_EQ(d.zufallsTakt()->interval(), 25);
    for (int klick = 1; klick <= 7; ++klick) {
        zufall->click();
        EXPECT_TRUE(d.zufallsTakt()->isActive());
        // Read after the click, so that a change can only come from a tick. The wait runs the
        // event loop the timer needs, and its limit is far above the interval of 25 ms to allow
        // for a slow machine.
        const quint32 vorher = sitzung.zufallszustand;
        // Every tick draws with the session's generator.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sitzung.zufallszustand != vorher; }, 5000));
        EXPECT_EQ(zufall->text(), QStringLiteral("%1 Stopp").arg(klick));
        EXPECT_EQ(angezeigt(d).size(), 7u);
    }
    // The eighth click stops the timer. The numbers stay on show, checked and yellow.
    zufall->click();
    EXPECT_FALSE(d.zufallsTakt()->isActive());
    EXPECT_EQ(zufall->text(), QStringLiteral("Zufall"));
    const std::set<int> tipp = angezeigt(d);
    EXPECT_EQ(tipp.size(), 7u);
    for (int n : tipp) EXPECT_EQ(farbe(d, n), QColor(Qt::yellow)) << n;
}

TEST_F(ZahlenwahlFenster, ClosingStopsTheRandomPick) {
    Zahlenwahl d(sitzung);
    d.setModus(Zahlenwahl::Modus::Einzeltipp);
    d.show();
    d.zufallKnopf()->click();
    // The second click moves the pick on to slot 2, so the return to slot 1 after closing can be
    // seen.
    d.zufallKnopf()->click();
    ASSERT_TRUE(d.zufallsTakt()->isActive());
    d.reject();
    EXPECT_FALSE(d.zufallsTakt()->isActive());
    EXPECT_FALSE(d.zufallswahl().laeuft());
    EXPECT_EQ(d.zufallswahl().slot(), 1);
    EXPECT_EQ(d.zufallKnopf()->text(), QStringLiteral("Zufall"));
}

TEST_F(ZahlenwahlFenster, ModesSwapRechnenAndOkAndEnterStillAnswersOk) {
    Zahlenwahl d(sitzung);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Welche Zahlen für die Berechnung"));
    EXPECT_TRUE(d.rechnenKnopf()->isVisible());
    EXPECT_FALSE(d.okKnopf()->isVisible());
    EXPECT_FALSE(d.zufallKnopf()->isVisible());
    EXPECT_TRUE(d.abbrechenKnopf()->isVisible());
    EXPECT_EQ(d.speichernKnopf()->toolTip(), QStringLiteral("Speichern der Liste"));
    EXPECT_EQ(d.ladenKnopf()->toolTip(), QStringLiteral("Laden der Liste"));
    // OK is hidden in this mode, yet the key still has to accept the dialog.
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    d.setModus(Zahlenwahl::Modus::Einzeltipp);
    // Accepting has hidden the dialog, and isVisible is false for every child of a hidden window,
    // so it is shown again before the buttons are asked.
    d.show();
    EXPECT_FALSE(d.rechnenKnopf()->isVisible());
    EXPECT_TRUE(d.okKnopf()->isVisible());
    EXPECT_TRUE(d.zufallKnopf()->isVisible());
}

TEST_F(ZahlenwahlFenster, SavesAndLoadsNumberListsThroughItsButtons) {
    Zahlenwahl d(sitzung);
    sitzung.programmverzeichnis = env.programDir();
    // The proposed file name comes from the session's clock, so this date leads to 20240229.vlw
    // whatever the day of the run.
    uhr.set(QDateTime(QDate(2024, 2, 29), QTime(12, 0)));
    sitzung.setUhr(uhr);
    d.show();
    links(d, 7);
    for (int i = 0; i < 5; ++i) links(d, 13);
    const QString pfad = env.path(QStringLiteral("liste.vlw"));
    // Has to be queued before the click, because the button asks for the file while click() is
    // still running.
    dialoge.answerFile(pfad);
    d.speichernKnopf()->click();
    EXPECT_EQ(dialoge.lastProposedPath, env.path(QStringLiteral("20240229.vlw")));
    EXPECT_EQ(dialoge.lastFilter, QStringLiteral("Werteliste|*.vlw"));
    QByteArray erwartet;
    for (int n = 1; n <= 49; ++n) erwartet += (n == 7 ? "1" : n == 13 ? "3" : "") + QByteArray("\r\n");
    EXPECT_EQ(Fixtures::fileBytes(pfad), erwartet);

    Fixtures::writeBytes(pfad, "\r\n4\r\n");
    dialoge.answerFile(pfad);
    d.ladenKnopf()->click();
    EXPECT_EQ(dialoge.lastFilter, QStringLiteral("Werteliste|*.vlw"));
    EXPECT_EQ(angezeigt(d), (std::set<int>{2}));
    EXPECT_EQ(d.gewichtLabel(2)->text(), QStringLiteral("4"));
    EXPECT_EQ(d.gewichtLabel(7)->text(), QStringLiteral("1"));

    // A file that cannot be read gives one message and leaves the selection as the last load made
    // it.
    dialoge.answerFile(env.path(QStringLiteral("fehlt.vlw")));
    d.ladenKnopf()->click();
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_TRUE(dialoge.messages.first().contains(QStringLiteral("fehlt.vlw")));
    EXPECT_EQ(angezeigt(d), (std::set<int>{2}));
}

// The same pool is opened three times, and each round expects the weights 2 and 5 again, so
// editing must not change the pool itself. The new selection comes back in the result.
TEST_F(ZahlenwahlFenster, ListModeShowsThePoolAndReturnsTheAnswer) {
    QWidget eltern;
    ZahlenlistenFenster fenster(sitzung, &eltern);
    Zahlenpool pool;
    pool.hinzufuegen(1, 2);
    pool.hinzufuegen(30, 5);
    const struct {
        const char* knopf;
        TListenAntwort antwort;
    } faelle[] = {{"RechnenButton", TListenAntwort::Rechnen},
                  {"AbbrechenButton", TListenAntwort::Abbrechen},
                  {"", TListenAntwort::OK}};
    for (const auto& f : faelle) {
        // The real modal loop, answered from inside it.
        const QString knopf = QString::fromLatin1(f.knopf);
        // Bearbeiten blocks in the dialog's own event loop, so the answer is queued beforehand.
        // The zero timer fires once that loop runs, when the dialog is the active modal widget.
        QTimer::singleShot(0, [knopf] {
            auto* d = qobject_cast<Zahlenwahl*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(angezeigt(*d), (std::set<int>{1, 30}));
            EXPECT_EQ(d->gewichtLabel(30)->text(), QStringLiteral("5"));
            EXPECT_TRUE(d->rechnenKnopf()->isVisible());
            EXPECT_FALSE(d->zufallKnopf()->isVisible());
            QTest::mouseClick(d->box(2), Qt::LeftButton);
            QTest::mouseClick(d->box(30), Qt::RightButton);
            // An empty button name stands for the Enter key, which answers OK although that button
            // is not on show in list mode.
            if (knopf.isEmpty()) QTest::keyClick(d, Qt::Key_Enter);
            else d->findChild<QPushButton*>(knopf)->click();
        });
        const TListenBearbeitung b = fenster.Bearbeiten(pool);
        EXPECT_EQ(b.antwort, f.antwort) << f.knopf;
        // The changed selection is returned with each answer, Abbrechen included, so only antwort
        // tells the caller whether it is wanted.
        EXPECT_EQ(b.wahl.gepruefte(), (std::vector<int>{1, 2, 30})) << f.knopf;
        EXPECT_EQ(b.wahl.gewicht(30), QStringLiteral("4"));
        const Zahlenpool neu = Zahlenpool::ausZahlenwahl(b.wahl);
        // Each number gets its weight plus one entries: 1 has weight 2 and gives 3, 2 was just
        // checked with weight 1 and gives 2, 30 was lowered from 5 to 4 and gives 5.
        EXPECT_EQ(neu.gewicht(1), 3);
        EXPECT_EQ(neu.gewicht(2), 2);
        EXPECT_EQ(neu.gewicht(30), 5);
    }
}

namespace {

// Runs the main window with the application's real wiring. Tests call starten first, since form
// and bearbeitung are null until then, and replace the row dialog's modal run with a function of
// their own.
class TippEditFenster : public ::testing::Test {
protected:
    void starten() {
        form = std::make_unique<TForm1>();
        verdrahten(*form);
        bearbeitung = form->findChild<TippBearbeitung*>();
        ASSERT_NE(bearbeitung, nullptr);
        // The spy must exist before the window is shown, or a signal sent during show() would be
        // missed.
        QSignalSpy gestartet(form.get(), &TForm1::startBeendet);
        // The clock is read before and after the start, and the cast keeps the low 32 bits of the
        // milliseconds. The seed has to lie between the two values.
        const qint64 vorher = QDateTime::currentMSecsSinceEpoch();
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gestartet.count() > 0; }));
        const qint64 nachher = QDateTime::currentMSecsSinceEpoch();
        saat = form->sitzung().zufallszustand;
        saatVon = static_cast<quint32>(vorher);
        saatBis = static_cast<quint32>(nachher);
    }
    QLineEdit* feld(int r, int p) const { return form->lottotippSeite()->feld(r, p); }
    void reiheSetzen(int r, const QStringList& zahlen) {
        // value() gives an empty text past the end of the list, so a short list empties the
        // remaining fields.
        for (int p = 1; p <= 7; ++p) feld(r, p)->setText(zahlen.value(p - 1));
    }
    QStringList reihe(int r) const {
        QStringList z;
        for (int p = 1; p <= 7; ++p) z << feld(r, p)->text();
        return z;
    }

    TempEnvironment env;
    ScriptedDialogs dialoge;
    // Declared after env and dialoge so that the window is destroyed before them. The pointer in
    // bearbeitung belongs to this window as its child and is valid only as long as the window
    // lives.
    std::unique_ptr<TForm1> form;
    TippBearbeitung* bearbeitung = nullptr;
    quint32 saat = 0, saatVon = 0, saatBis = 0;
};

}  // namespace

TEST_F(TippEditFenster, StartSeedsTheGeneratorFromTheClock) {
    dialoge.answerYesNo(false);
    starten();
    EXPECT_GE(saat, saatVon);
    EXPECT_LE(saat, saatBis);
}

TEST_F(TippEditFenster, EditButtonOpensTheRowAndOkWritesCheckedNumbersAscending) {
    starten();
    // The gap in field 3 ends the marking, so only 11 and 4 are checked when the dialog opens,
    // although 30, 41, 46 and 2 follow.
    reiheSetzen(3, {"11", "4", "", "30", "41", "46", "2"});
    bool gezeigt = false;
    // Called in place of the modal run; the value it returns counts as the dialog's answer. The
    // dialog is not shown yet at this point, which is why the buttons are asked with isVisibleTo.
    bearbeitung->setDialogZeigen([&](Zahlenwahl& d) {
        gezeigt = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("3. Tipp"));
        EXPECT_FALSE(d.rechnenKnopf()->isVisibleTo(&d));
        EXPECT_TRUE(d.zufallKnopf()->isVisibleTo(&d));
        EXPECT_TRUE(d.okKnopf()->isVisibleTo(&d));
        // Only the fields before the first empty one are marked.
        EXPECT_EQ(d.wahl().gepruefte(), (std::vector<int>{4, 11}));
        EXPECT_EQ(farbe(d, 4), QColor(Qt::yellow));
        EXPECT_EQ(farbe(d, 11), QColor(Qt::yellow));
        EXPECT_NE(farbe(d, 30), QColor(Qt::yellow));
        d.show();
        // Unchecks 4, which leaves 11. With 40, 9 and 22 added, the sorted numbers are 9, 11, 22
        // and 40.
        links(d, 4);
        for (int n : {40, 9, 22}) links(d, n);
        return int(QDialog::Accepted);
    });
    QAbstractButton* knopf = form->lottotippSeite()->editKnopf(3);
    ASSERT_TRUE(knopf->isEnabled());
    EXPECT_EQ(knopf->toolTip(), QStringLiteral("Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per "
                                               "Zufallsgenerator erzeugen wollen"));
    knopf->click();
    ASSERT_TRUE(gezeigt);
    // Four checked: fields 1 to 4 written, 5 to 7 as they were.
    EXPECT_EQ(reihe(3), (QStringList{"9", "11", "22", "40", "41", "46", "2"}));
    // The session's tip set must follow the form's fields, not just the visible texts.
    EXPECT_EQ(form->sitzung().tippSatz().zeile(3).felder[0], QStringLiteral("9"));
    // The dialog is kept and used again, so after the edit it must be back in list mode, with its
    // usual title, buttons and neutral colours.
    Zahlenwahl& d = bearbeitung->dialog();
    EXPECT_EQ(d.windowTitle(), Meldung(36));
    EXPECT_TRUE(d.rechnenKnopf()->isVisibleTo(&d));
    EXPECT_FALSE(d.zufallKnopf()->isVisibleTo(&d));
    for (int n = 1; n <= 49; ++n) EXPECT_NE(farbe(d, n), QColor(Qt::yellow)) << n;
}

TEST_F(TippEditFenster, AbortLeavesTheRowAndRandomPickFillsIt) {
    starten();
    reiheSetzen(12, {"1", "2", "3", "4", "5", "6", "7"});
    // Box 20 is checked before the dialog is rejected, so there is a change that must not reach
    // the row.
    bearbeitung->setDialogZeigen([](Zahlenwahl& d) {
        links(d, 20);
        return int(QDialog::Rejected);
    });
    form->lottotippSeite()->editKnopf(12)->click();
    EXPECT_EQ(reihe(12), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));

    bearbeitung->setDialogZeigen([](Zahlenwahl& d) {
        // Starts the pick, fixes six slots and stops it, with no tick in between. The start drops
        // the row's old numbers, so only the seven drawn ones are checked at the end.
        for (int i = 0; i < 8; ++i) d.zufallKnopf()->click();
        return int(QDialog::Accepted);
    });
    form->lottotippSeite()->editKnopf(12)->click();
    const QStringList tipp = reihe(12);
    std::set<int> zahlen;
    // Starting at 0 makes the first comparison demand at least 1. An empty field also fails, since
    // toInt() gives 0 for it, and strictly rising numbers cannot repeat.
    int vorige = 0;
    for (const QString& t : tipp) {
        const int n = t.toInt();
        EXPECT_GT(n, vorige) << t.toStdString();
        vorige = n;
        zahlen.insert(n);
    }
    EXPECT_EQ(zahlen.size(), 7u);
    // The fields are in ascending order, so testing the last number against 49 covers all seven.
    EXPECT_LE(vorige, 49);
}
