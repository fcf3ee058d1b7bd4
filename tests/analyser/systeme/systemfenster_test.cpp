// "Verkürztes System" through the real main window off screen: the menu
// command, the hints for bad input, a short search, the tips into the rows,
// the tip files and the CSV through scripted save answers, the check
// against a real history file, and the button of the number selection
// dialog.
#include "analyser/app/verdrahtung.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/systeme/ui/systembefehle.h"
#include "analyser/systeme/ui/systemfenster.h"
#include "analyser/tips/ui/zahlenwahl.h"
#include "common/textfile.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Fuenfzehn = QStringLiteral("1,3,5,8,12,17,20,23,27,30,33,38,41,44,49");

class Systemfensterprobe : public ::testing::Test {
protected:
    // The history file is written before the form is built, which is why the form is a pointer
    // filled here and not a plain member.
    void SetUp() override {
        Fixtures::writeBytes(env.path(QStringLiteral("ZahlenTir7.dat")), Fixtures::randomHistory(QDate(2015, 1, 3), 300));
        form = std::make_unique<TForm1>();
        befehle = verdrahten(*form).systeme;
        ASSERT_NE(befehle, nullptr);
        fenster = befehle->fenster();
        form->show();
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Opens the window from the menu, types the numbers and runs a short search.
    void berechnen(const QString& zahlen, int t, int m) {
        befehle->menue()->trigger();
        ASSERT_TRUE(fenster->isVisible());
        fenster->zahlenFeld()->setText(zahlen);
        fenster->setGarantie(t, m);
        // One second bounds the search, so the tips found may differ from run to run; tests
        // compare with the system the window holds instead of fixed tips.
        fenster->setSekunden(1);
        ASSERT_TRUE(fenster->berechnenKnopf()->isEnabled());
        QTest::mouseClick(fenster->berechnenKnopf(), Qt::LeftButton);
        // Checked straight after the click, while the search is running: it can be stopped, but no
        // tips can be taken over yet.
        EXPECT_TRUE(fenster->stoppKnopf()->isEnabled());
        EXPECT_FALSE(fenster->reihenKnopf()->isEnabled());
        // Waits for both the end of the search and the button's return, since the tests use the
        // result right afterwards.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->laeuft() && fenster->berechnenKnopf()->isEnabled(); }, 30000));
    }

    // Rows and positions count from 1 here, while the tips of a system count from 0.
    QStringList reihe(int r) const {
        QStringList z;
        for (int p = 1; p <= 7; ++p) z << form->lottotippSeite()->feld(r, p)->text();
        return z;
    }

    TempEnvironment env;
    ScriptedDialogs dialoge;
    // Declared after the environment and the dialogs, so it is destroyed before them. The two raw
    // pointers below are not owned by the fixture and are set anew in SetUp.
    std::unique_ptr<TForm1> form;
    TSystembefehle* befehle = nullptr;
    Systemfenster* fenster = nullptr;
};

TEST_F(Systemfensterprobe, DreiAusVierUeberFuenfzehnZahlenGehtInDieReihen) {
    berechnen(Fuenfzehn, 3, 4);
    const TVerkuerztesSystem& s = fenster->system();
    ASSERT_TRUE(s.geprueft);
    EXPECT_TRUE(fenster->geprueftLabel()->isVisible());
    EXPECT_EQ(fenster->anzahlLabel()->text(), QString::number(s.tipps.size()));
    EXPECT_EQ(fenster->grenzeLabel()->text(), QStringLiteral("5"));
    // One tip per line without a line break at the end; a trailing one would add an empty piece to
    // the split.
    EXPECT_EQ(fenster->tippListe()->toPlainText().split(QLatin1Char('\n')).size(), static_cast<qsizetype>(s.tipps.size()));
    EXPECT_TRUE(fenster->reihenKnopf()->isEnabled());

    // Locked before the transfer, row 2 must be skipped: the first tip goes to row 1, the second
    // to row 3. None of its numbers is among the fifteen, so an overwritten row could not pass for
    // the old one.
    form->sitzung().setGesperrt(2, true);
    form->sitzung().setTippFelder(2, {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("9"),
                                      QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("13")});
    QTest::mouseClick(fenster->reihenKnopf(), Qt::LeftButton);
    // The locked row stays; the tips fill the free rows in their order.
    EXPECT_EQ(reihe(2).join(QLatin1Char(',')), QStringLiteral("2,4,6,9,10,11,13"));
    QStringList erster;
    for (const int z : s.tipps[0]) erster << QString::number(z);
    EXPECT_EQ(reihe(1), erster);
    QStringList zweiter;
    for (const int z : s.tipps[1]) zweiter << QString::number(z);
    EXPECT_EQ(reihe(3), zweiter);
}

TEST_F(Systemfensterprobe, TippdateienUndCsvZuJeZwoelfReihen) {
    berechnen(Fuenfzehn, 4, 4);
    const TVerkuerztesSystem& s = fenster->system();
    // Seven numbers hold 35 groups of four, fifteen numbers hold 1365, so covering them all takes
    // at least 1365 / 35 = 39 tips. More than 24 ensures a third file.
    ASSERT_GT(s.tipps.size(), 24u);
    // The answer must be queued before the click, which asks for the file name. The chosen name
    // carries the number 1, and the further files count on from there.
    dialoge.answerFile(env.path(QStringLiteral("20260923_1.vlt")));
    QTest::mouseClick(fenster->dateienKnopf(), Qt::LeftButton);
    // Rounds up to whole files: 39 tips give 50 / 12 = 4.
    const int dateien = static_cast<int>((s.tipps.size() + 11) / 12);
    for (int i = 1; i <= dateien; ++i) {
        EXPECT_TRUE(QFile::exists(env.path(QStringLiteral("20260923_%1.vlt").arg(i)))) << i;
    }
    EXPECT_FALSE(QFile::exists(env.path(QStringLiteral("20260923_%1.vlt").arg(dateien + 1))));
    dialoge.answerFile(env.path(QStringLiteral("system.csv")));
    QTest::mouseClick(fenster->csvKnopf(), Qt::LeftButton);
    const IoValue<QStringList> csv = TextFile::readLines(env.path(QStringLiteral("system.csv")));
    ASSERT_TRUE(csv.ok);
    EXPECT_EQ(csv.value.size(), static_cast<qsizetype>(s.tipps.size()));
}

// Every past draw of the period gets its bar; wherever m of the drawn
// numbers were among the player's, the system held t.
TEST_F(Systemfensterprobe, HistorieZeigtJeZiehungDenBestenTreffer) {
    // Lies before the first draw of the history, so that all 300 draws fall into the period.
    form->sitzung().setStartDatum(QDate(2015, 1, 1));
    berechnen(QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14"), 3, 3);
    QTest::mouseClick(fenster->historieKnopf(), Qt::LeftButton);
    const QList<QAbstractSeries*> reihen = fenster->trefferDiagramm()->series();
    ASSERT_EQ(reihen.size(), 1);
    // The cast is unchecked and relies on the chart's single series being a bar series.
    const auto* balken = static_cast<QAbstractBarSeries*>(reihen[0]);
    ASSERT_EQ(balken->barSets().size(), 1);
    EXPECT_EQ(balken->barSets()[0]->count(), 300);
    const QStringList garantie = fenster->garantieLabel()->text().split(QStringLiteral(" / "));
    ASSERT_EQ(garantie.size(), 2);
    // The label reads as two numbers around a slash; equal ones mean that the guarantee held in
    // every draw where it applied.
    EXPECT_EQ(garantie[0], garantie[1]);
    // Without this, 0 / 0 would pass although no draw had put the guarantee to the test.
    EXPECT_GT(garantie[1].toInt(), 0);
}

struct Eingabe {
    const char* zahlen;
    int t, m;
    const char* hinweis;  // object name of the hint shown, or "" for none
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Systemeingabe : public Systemfensterprobe, public testing::WithParamInterface<Eingabe> {};

TEST_P(Systemeingabe, ZeigtDenPassendenHinweis) {
    befehle->menue()->trigger();
    fenster->zahlenFeld()->setText(QString::fromLatin1(GetParam().zahlen));
    fenster->setGarantie(GetParam().t, GetParam().m);
    const QString hinweis = QString::fromLatin1(GetParam().hinweis);
    // Null when the input is accepted, which the empty object name stands for in the cases.
    QLabel* gezeigt = fenster->eingabeFehler();
    EXPECT_EQ(gezeigt ? gezeigt->objectName() : QString(), hinweis);
    EXPECT_EQ(fenster->berechnenKnopf()->isEnabled(), hinweis.isEmpty());
    if (gezeigt) EXPECT_TRUE(gezeigt->isVisible());
}

// Eight different numbers from 1 to 49 are the fewest accepted. A repeated 7 counts as invalid,
// not as too few. With 35 numbers and 7 of 7 there would be C(35, 7) = 6724520 groups to cover,
// which is refused as too large.
INSTANTIATE_TEST_SUITE_P(Faelle, Systemeingabe,
                         testing::Values(Eingabe{"1,2,3,4,5,6,7,8", 3, 4, ""}, Eingabe{"", 3, 4, "ZuWenigeLabel"},
                                         Eingabe{"1,2,3,4,5,6,7", 3, 4, "ZuWenigeLabel"},
                                         Eingabe{"1,2,3,4,5,6,7,7", 3, 4, "UngueltigLabel"},
                                         Eingabe{"1,2,3,4,5,6,7,50", 3, 4, "UngueltigLabel"},
                                         Eingabe{"1,2,3,4,5,6,7,x", 3, 4, "UngueltigLabel"},
                                         Eingabe{"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35",
                                                 7, 7, "ZuGrossLabel"}));

TEST_F(Systemfensterprobe, TNieUeberM) {
    befehle->menue()->trigger();
    fenster->mFeld()->setValue(3);
    EXPECT_EQ(fenster->tFeld()->maximum(), 3);
    // The spin box clamps a value above its maximum, so the 5 becomes 3.
    fenster->tFeld()->setValue(5);
    EXPECT_EQ(fenster->tFeld()->value(), 3);
}

TEST_F(Systemfensterprobe, ZahlenwahlGibtIhreZahlenWeiter) {
    Zahlenwahl wahl(form->sitzung(), form.get());
    // isVisibleTo() is needed because the dialog is not shown yet, and isVisible() would be false
    // for any child.
    ASSERT_TRUE(wahl.systemKnopf()->isVisibleTo(&wahl));
    for (const int z : {2, 4, 6, 8, 10, 12, 14, 16, 18}) wahl.setGeprueft(z, true);
    // exec() blocks in its own event loop, so the click is queued beforehand and arrives once the
    // dialog runs.
    QTimer::singleShot(0, &wahl, [&] { QTest::mouseClick(wahl.systemKnopf(), Qt::LeftButton); });
    // The button closes the dialog without accepting it: the numbers go to the system window, not
    // back to the caller.
    EXPECT_EQ(wahl.exec(), QDialog::Rejected);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->zahlenText(), QStringLiteral("2,4,6,8,10,12,14,16,18"));
}

TEST_F(Systemfensterprobe, SchliessenBeendetDieSuche) {
    befehle->menue()->trigger();
    fenster->zahlenFeld()->setText(QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"));
    fenster->setGarantie(4, 4);
    // Ten minutes keep the time limit from ending the search before the window is closed.
    fenster->setSekunden(600);
    QTest::mouseClick(fenster->berechnenKnopf(), Qt::LeftButton);
    ASSERT_TRUE(fenster->laeuft());
    fenster->reject();
    // Checked without turning the event loop, so closing must have ended the search by the time
    // reject() returns.
    EXPECT_FALSE(fenster->laeuft());
    EXPECT_FALSE(fenster->isVisible());
}

}  // namespace
