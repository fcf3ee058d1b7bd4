// "Tipps &berechnen" and "Glückszahl setzen" through the real main window,
// off screen, over a real history file.
#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/app/generatorbefehle.h"
#include "analyser/app/verdrahtung.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/statistics/ui/tdiagramm.h"
#include "analyser/statistics/ui/tstatistikbefehle.h"
#include "analyser/texte/meldung.h"
#include "analyser/tips/ui/zahlenwahl.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test its own program folder, a history of 400 draws and a wired main window, so
// settings and tips from one test cannot reach the next.
class Generatorfenster : public ::testing::Test {
protected:
    void SetUp() override {
        Fixtures::writeBytes(env.path(QStringLiteral("ZahlenTir7.dat")),
                             Fixtures::randomHistory(QDate(2015, 1, 3), 400));
        form = std::make_unique<TForm1>();
        verdrahten(*form);
        befehle = form->findChild<TGeneratorBefehle*>();
        // A fatal failure in SetUp keeps the test body from running, so the bodies may use befehle
        // without a null check.
        ASSERT_NE(befehle, nullptr);
        form->show();
        QApplication::processEvents();
        QApplication::processEvents();
    }

    TSitzung& sitzung() const { return form->sitzung(); }
    QAbstractButton* berechnen() const { return form->lottotippSeite()->knoepfe().berechnen; }
    // Rows run from 1 to 12 and positions from 1 to 7, as the page counts them; the returned list
    // itself starts at 0.
    QStringList reihe(int r) const {
        QStringList z;
        for (int p = 1; p <= 7; ++p) z << form->lottotippSeite()->feld(r, p)->text();
        return z;
    }
    // A single blank field makes a row not filled, because an empty text equals QString(). leer()
    // needs all seven blank, so a partly filled row is neither of the two.
    bool gefuellt(int r) const { return !reihe(r).contains(QString()); }
    bool leer(int r) const { return reihe(r).join(QString()).isEmpty(); }
    QList<QStringList> reihen() const {
        QList<QStringList> alle;
        for (int r = 1; r <= 12; ++r) alle << reihe(r);
        return alle;
    }

    // Members are destroyed in reverse order, so the window goes first while the folder and the
    // scripted dialogs still exist.
    TempEnvironment env;
    ScriptedDialogs dialoge;
    std::unique_ptr<TForm1> form;
    TGeneratorBefehle* befehle = nullptr;
};

// The locked row takes one of the six places: five new tips go to rows 1, 2, 3, 5 and 6, and
// nothing moves on to row 7 to make up for it.
TEST_F(Generatorfenster, LockedRowFourWithSixTips) {
    const QStringList gesperrt = {QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("14"), QStringLiteral("20"),
                                  QStringLiteral("33"), QStringLiteral("41"), QStringLiteral("47")};
    for (int p = 1; p <= 7; ++p) form->lottotippSeite()->feld(4, p)->setText(gesperrt[p - 1]);
    sitzung().setGesperrt(4, true);
    form->seiten()->setCurrentIndex(1);
    QTest::mouseClick(berechnen(), Qt::LeftButton);

    for (int r : {1, 2, 3, 5, 6}) EXPECT_TRUE(gefuellt(r)) << r;
    EXPECT_EQ(reihe(4), gesperrt);
    for (int r = 7; r <= 12; ++r) EXPECT_TRUE(leer(r)) << r;
    EXPECT_EQ(form->statusText(1), Meldung(26));
    EXPECT_EQ(berechnen()->text(), QStringLiteral("Tipps &berechnen"));
    EXPECT_EQ(form->seiten()->currentWidget(), form->lottotippSeite());
    EXPECT_TRUE(sitzung().PruefungAktiv);
    // The check at the end wrote the hits and cross sums of the new rows.
    EXPECT_FALSE(form->lottotippSeite()->quersummenFeld(1)->text().isEmpty());
}

// With 2 to 31 out of the pool, 1 and 32 to 49 remain. The seven highest add up to 322 and 32 to
// 38 to 245, so a limit of 279 turns many candidates away and the attempts can run out before a
// third tip is found.
TEST_F(Generatorfenster, BudgetRunningOutInRowThree) {
    sitzung().setSchalter(30, true);
    sitzung().setSchalter(27, true);
    sitzung().setUpDown(3, 0);
    sitzung().setUpDown(2, 279);
    // Only the base list, so that 2 to 31 leave the pool.
    for (int box : {14, 10, 18, 28, 34, 9, 4, 5, 23}) sitzung().setSchalter(box, false);
    sitzung().setUpDown(7, 1);
    // Tips from 32 to 49 often exceed the cross sum of 279: a seed whose
    // first tip leaves room for a second keeps the test about row 3.
    sitzung().zufallszustand = 0;
    QTest::mouseClick(berechnen(), Qt::LeftButton);
    EXPECT_TRUE(gefuellt(1));
    EXPECT_TRUE(gefuellt(2));
    for (int r = 3; r <= 12; ++r) EXPECT_TRUE(leer(r)) << r;
    // Running out of attempts has its own closing text, Meldung(25). A completed run and a stopped
    // one both end with Meldung(26).
    EXPECT_EQ(form->statusText(1), Meldung(25));
}

TEST_F(Generatorfenster, SecondClickStopsTheRun) {
    // No candidate can pass: only the second click ends the run early.
    sitzung().setSchalter(28, true);
    sitzung().setUpDown(17, 2);
    sitzung().setUpDown(18, 500);
    sitzung().setUpDown(7, 30000);
    QString imLauf;
    QTimer klick;
    // The run happens inside the first mouseClick, so this timer can fire during it just because
    // the generator processes events between attempts. An interval of 0 makes it fire at each such
    // chance.
    klick.setInterval(0);
    QObject::connect(&klick, &QTimer::timeout, [&] {
        // Waiting for 1000 attempts makes sure the click meets a run well under way; earlier ticks
        // return and leave the timer running.
        if (befehle->generator().letzterLauf().laeufe < 1000) return;
        // The timer must stop before the nested click, or a later tick would click again.
        klick.stop();
        // The caption has to be read here, before the click that ends the run, since the button
        // shows its normal text again once the outer click returns.
        imLauf = berechnen()->text();
        QTest::mouseClick(berechnen(), Qt::LeftButton);
    });
    klick.start();
    QTest::mouseClick(berechnen(), Qt::LeftButton);

    EXPECT_EQ(imLauf, Meldung(16));
    EXPECT_TRUE(befehle->generator().letzterLauf().gestoppt);
    EXPECT_GE(befehle->generator().letzterLauf().laeufe, 1000);
    // Staying below maxLaeufe proves that the click ended the run and not the limit on attempts.
    EXPECT_LT(befehle->generator().letzterLauf().laeufe, befehle->generator().letzterLauf().maxLaeufe);
    for (int r = 1; r <= 12; ++r) EXPECT_TRUE(leer(r)) << r;
    EXPECT_EQ(form->statusText(1), Meldung(26));
    EXPECT_EQ(berechnen()->text(), QStringLiteral("Tipps &berechnen"));
    EXPECT_FALSE(befehle->generator().laeuft());
}

TEST_F(Generatorfenster, PoolStatisticsAreDrawnWhenTheChartPageIsShown) {
    TDiagramm& diagramm = form->findChild<TStatistikBefehle*>()->diagramm();
    // The caption serves as a fingerprint of the chart: it must stay the same while another page
    // is in front and differ once the chart page is shown.
    const QString vorher = diagramm.beschriftung();
    QList<int> seiten;
    QObject::connect(form->seiten(), &QTabWidget::currentChanged, [&](int seite) { seiten << seite; });
    QTest::mouseClick(berechnen(), Qt::LeftButton);

    ASSERT_TRUE(gefuellt(1));
    EXPECT_TRUE(seiten.isEmpty()) << "the run switched pages " << seiten.size() << " times";
    EXPECT_EQ(diagramm.beschriftung(), vorher) << "drawn behind another page";
    // No events are processed between the page switch and the checks, so the switch by itself must
    // be enough to bring the chart up to date.
    form->seiten()->setCurrentWidget(form->diagrammSeite());
    EXPECT_NE(diagramm.beschriftung(), vorher) << vorher.toStdString();
    EXPECT_FALSE(diagramm.ergebnis().balken.isEmpty());
}

TEST_F(Generatorfenster, SameLuckyNumberSameTips) {
    QList<QStringList> laeufe[2];
    for (auto& lauf : laeufe) {
        // The answer is queued before the click, because the input dialog opens and closes within
        // it.
        dialoge.answerInput(QStringLiteral("4711"));
        QTest::mouseClick(form->lottotippSeite()->knoepfe().glueckszahl, Qt::LeftButton);
        EXPECT_EQ(sitzung().zufallszustand, 4711u);
        // The second pass starts with the rows that the first one filled, so equal results also
        // show that old tips have no influence on the draw.
        QTest::mouseClick(berechnen(), Qt::LeftButton);
        lauf = reihen();
    }
    EXPECT_EQ(laeufe[0], laeufe[1]);
    // Without this check two empty grids would count as equal and the comparison would prove
    // nothing.
    for (int r = 1; r <= 6; ++r) EXPECT_TRUE(gefuellt(r)) << r;
}

TEST_F(Generatorfenster, NumberListInTheSelectionDialog) {
    for (int box : {14, 10, 4, 5, 23}) sitzung().setSchalter(box, false);
    sitzung().setSchalter(20, true);
    const struct {
        int antwort;
        // With the preferences off, number 1 has two entries in the base list. A weight of 2 or 3
        // therefore tells which list the generator drew from after each answer.
        int gewichtVon1;  // in the list drawn from; 0: nothing drawn
    } faelle[] = {{QDialog::Accepted, 2}, {Zahlenwahl::Rechnen, 3}, {QDialog::Rejected, 0}};
    for (const auto& f : faelle) {
        QString titel;
        // The hook takes the place of showing the dialog and its return value stands for the
        // user's answer. It captures titel and f by reference, so it is set anew in each round.
        befehle->zahlenliste().setDialogZeigen([&](Zahlenwahl& dialog) {
            titel = dialog.windowTitle();
            return f.antwort;
        });
        QTest::mouseClick(berechnen(), Qt::LeftButton);
        EXPECT_EQ(titel, QStringLiteral("Welche Zahlen für die Berechnung"));
        const TGeneratorLauf& lauf = befehle->generator().letzterLauf();
        EXPECT_EQ(lauf.ohneZiehen, f.gewichtVon1 == 0) << f.antwort;
        // The rejected case comes last, after two runs that filled row 1, so the row must also
        // have lost its old tip when the dialog is cancelled.
        EXPECT_EQ(gefuellt(1), f.gewichtVon1 != 0) << f.antwort;
        if (f.gewichtVon1) {
            EXPECT_EQ(lauf.pool.gewicht(1), f.gewichtVon1) << f.antwort;
        }
        EXPECT_EQ(berechnen()->text(), QStringLiteral("Tipps &berechnen"));
        // Cancelling must leave the checking switched on just as a complete run does.
        EXPECT_TRUE(sitzung().PruefungAktiv);
    }
}

TEST_F(Generatorfenster, AnEmptyHistorySaysSoAndDrawsNoTips) {
    // The file is emptied after the window was built, so the run has to read the history again and
    // not rely on an earlier reading.
    Fixtures::writeBytes(env.path(QStringLiteral("ZahlenTir7.dat")), QByteArray());
    dialoge.messages.clear();
    berechnen()->click();
    EXPECT_EQ(dialoge.messages, QStringList{KeineZiehungsdatenText});
    EXPECT_TRUE(leer(1));
    // A run that ends before drawing leaves nothing to undo, so the menu entry stays disabled.
    EXPECT_FALSE(form->zurueckholenMenu()->isEnabled());
}

TEST_F(Generatorfenster, TheUndoBringsBackTheTipsBeforeARun) {
    const QStringList tipp{"1", "2", "3", "4", "5", "6", "7"};
    for (int p = 1; p <= 7; ++p) form->lottotippSeite()->feld(2, p)->setText(tipp[p - 1]);
    berechnen()->click();
    // Row 2 is not locked, so the run must overwrite it. If it did not, the undo below would pass
    // without doing anything.
    ASSERT_NE(reihe(2), tipp);
    form->zurueckholenMenu()->trigger();
    EXPECT_EQ(reihe(2), tipp);
    // Row 1 was blank before the run, so the undo must also remove tips, not just put old ones
    // back.
    EXPECT_TRUE(leer(1));
}

TEST_F(Generatorfenster, MenuEntryRunsTheCommand) {
    form->berechnenMenu()->trigger();
    EXPECT_TRUE(gefuellt(1));
    EXPECT_EQ(form->statusText(1), Meldung(26));
}

}  // namespace
