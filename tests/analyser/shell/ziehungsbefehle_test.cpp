/*
 * Clicks the main window's draw buttons by object name, against a history file in a temporary
 * folder. Each test first calls starten, which writes the file, wires and shows the window and
 * looks up the command object. The test then clicks and compares the session, the labels, the file
 * bytes or the record of the scripted dialogs. Dialog answers have to be set before the click that
 * needs them, because the results are compared as soon as click returns.
 */
#include "analyser/shell/tsitzung.h"
#include "analyser/history/ui/loeingab.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/app/verdrahtung.h"
#include "analyser/app/ziehungsbefehle.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using Fixtures::Draw;

namespace {

const QDate kTag1(2024, 1, 6), kTag2(2024, 1, 10), kTag3(2024, 1, 13);

class ZiehungsbefehleTest : public ::testing::Test {
protected:
    // The history has to be on disk before the window is wired and shown, so that the start
    // already finds its latest draw. Pending events run before the test looks at the display.
    void starten(std::initializer_list<Draw> draws) {
        Fixtures::writeHistory(datei(), draws);
        verdrahten(form);
        form.show();
        QApplication::processEvents();
        QApplication::processEvents();
        befehle = form.findChild<TZiehungsBefehle*>();
        ASSERT_NE(befehle, nullptr);
    }
    QString datei() const { return env.path(QStringLiteral("ZahlenTir7.dat")); }
    QString ziehungstext() const { return form.findChild<QLabel*>(QStringLiteral("ZiehungLabel"))->text(); }
    QString qs() const { return form.findChild<QLabel*>(QStringLiteral("QSLabel"))->text(); }
    // The name has to be the object name of a button in the window, as the pointer found is used
    // straight away.
    void klick(const char* name) { form.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }

    // The folder and the scripted dialogs are declared before the window, so they are built before
    // it and destroyed after it.
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    TZiehungsBefehle* befehle = nullptr;
};

}  // namespace

TEST_F(ZiehungsbefehleTest, ArrowsStepAndStopAtBothEnds) {
    starten({{kTag1, {1, 2, 3, 4, 5, 6, 7}}, {kTag2, {8, 9, 10, 11, 12, 13, 14}}, {kTag3, {15, 16, 17, 18, 19, 20, 21}}});
    int pruefungen = 0;
    // Installed after the start, so that the counter sees the clicks alone. The comma expression
    // counts the call and then returns 0.
    form.setKomplettcheck([&pruefungen] { return ++pruefungen, 0; });
    EXPECT_EQ(form.sitzung().aktuelleZiehung().position, 2);
    // The window starts on the last of three draws, position 2, so this click has nowhere to go.
    klick("NaechsteButton");
    EXPECT_EQ(form.sitzung().aktuelleZiehung().position, 2);
    klick("VorigeButton");
    klick("VorigeButton");
    EXPECT_EQ(form.sitzung().aktuelleZiehung().position, 0);
    // Stepping moves the end date of the session along with the draw.
    EXPECT_EQ(form.sitzung().endDatum(), kTag1);
    // 1+2+3+4+5+6+7 = 28, so the bonus number 7 is part of the sum.
    EXPECT_EQ(qs(), QStringLiteral("QS: 28"));
    klick("VorigeButton");
    EXPECT_EQ(form.sitzung().aktuelleZiehung().ziehung.tag(), kTag1);
    klick("NaechsteButton");
    EXPECT_EQ(form.sitzung().aktuelleZiehung().ziehung.tag(), kTag2);
    // Five clicks give five checks: the two clicks at the ends run it too, although the draw stays
    // the same.
    EXPECT_EQ(pruefungen, 5);
}

TEST_F(ZiehungsbefehleTest, OneDrawOrNoneAtAll) {
    starten({});
    const QString vorher = ziehungstext();
    klick("VorigeButton");
    klick("NaechsteButton");
    EXPECT_EQ(ziehungstext(), vorher);
    // The file is filled behind the open window. The next click has to find the new draw without a
    // restart.
    Fixtures::writeHistory(datei(), {{kTag2, {1, 2, 3, 4, 5, 6, 7}}});
    klick("NaechsteButton");
    EXPECT_EQ(form.sitzung().aktuelleZiehung().ziehung.tag(), kTag2);
    klick("VorigeButton");
    EXPECT_EQ(form.sitzung().aktuelleZiehung().ziehung.tag(), kTag2);
}

TEST_F(ZiehungsbefehleTest, EnteredNumbersAreSortedBesideTheBonus) {
    starten({{kTag1, {1, 2, 3, 4, 5, 6, 7, 4}}});
    // The function takes the place of showing the dialog: it fills in the fields and returns the
    // code that tells the command whether to store.
    befehle->setDialogZeigen([](LoEingab& dialog) {
        EXPECT_EQ(dialog.datum()->date(), kTag1);
        dialog.datum()->setDate(kTag3);
        const int zahlen[7] = {40, 3, 17, 8, 25, 1, 12};
        for (int i = 0; i < 7; ++i) dialog.zahl(i + 1)->setValue(zahlen[i]);
        return int(QDialog::Accepted);
    });
    klick("EingebenButton");
    const auto letzte = form.archiv().LetzteZiehung().value;
    EXPECT_EQ(letzte.ziehung.tag(), kTag3);
    // The first six numbers are sorted. The seventh, 12, is the bonus number and stays last,
    // although by size it would stand between 8 and 17.
    EXPECT_EQ(letzte.ziehung.Zahlen, (std::array<std::uint8_t, 7>{1, 3, 8, 17, 25, 40, 12}));
    EXPECT_EQ(letzte.ziehung.Superzahl, 4);  // carried over from the prefilled draw
    EXPECT_EQ(letzte.ziehung.Spiel77[0], 0);
    // The evaluation runs for the prefill date, the first draw on or after it.
    EXPECT_EQ(form.sitzung().aktuelleZiehung().ziehung.tag(), kTag1);
    form.BewertungZumDatum(kTag3);
    // 1+3+8+17+25+40 = 94, and the bonus number 12 makes it 106.
    EXPECT_EQ(qs(), QStringLiteral("QS: 106"));
    EXPECT_TRUE(ziehungstext().endsWith(QStringLiteral("  1  3  8  17  25  40  12")));
}

TEST_F(ZiehungsbefehleTest, AStoredDateIsReplacedAndAbortStoresNothing) {
    starten({{kTag1, {1, 2, 3, 4, 5, 6, 7}}, {kTag2, {8, 9, 10, 11, 12, 13, 14}}});
    befehle->setDialogZeigen([](LoEingab& dialog) {
        dialog.datum()->setDate(kTag1);
        // The first prefilled number, 8, becomes 33. The six numbers 33, 9, 10, 11, 12, 13 are
        // stored as 9, 10, 11, 12, 13, 33, which puts 33 at index 5.
        dialog.zahl(1)->setValue(33);
        return int(QDialog::Accepted);
    });
    klick("EingebenButton");  // the picker shows kTag2: prefilled with that draw
    // Still two draws: the entry took the place of the one stored for kTag1.
    EXPECT_EQ(form.archiv().anzahl().value, 2);
    EXPECT_EQ(form.archiv().ZiehungAnPosition(0).value.ziehung.Zahlen[5], 33);

    const QByteArray vorher = Fixtures::fileBytes(datei());
    befehle->setDialogZeigen([](LoEingab& dialog) {
        dialog.zahl(1)->setValue(2);
        return int(QDialog::Rejected);
    });
    klick("EingebenButton");
    EXPECT_EQ(Fixtures::fileBytes(datei()), vorher);
}

TEST_F(ZiehungsbefehleTest, ABadHiddenDigitStopsBeforeWriting) {
    starten({{kTag1, {1, 2, 3, 4, 5, 6, 7}}});
    const QByteArray vorher = Fixtures::fileBytes(datei());
    befehle->setDialogZeigen([](LoEingab& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("Super6Edit3"))->setText(QStringLiteral("x"));
        // kTag3 is not in the file yet, so a stored entry would change its bytes. Equal bytes show
        // that the digit is converted before anything is written.
        dialog.datum()->setDate(kTag3);
        return int(QDialog::Accepted);
    });
    klick("EingebenButton");
    EXPECT_EQ(Fixtures::fileBytes(datei()), vorher);
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_EQ(dialoge.messages[0], QStringLiteral("'x' ist kein gültiger Integerwert"));
}

TEST_F(ZiehungsbefehleTest, DeletingTheLatestDrawShowsTheNewLatest) {
    starten({{kTag1, {1, 2, 3, 4, 5, 6, 7}}, {kTag2, {8, 9, 10, 11, 12, 13, 14}}});
    dialoge.answerYesNo(true);
    klick("ZiehungLoeschenButton");
    // On an empty log, value(0) gives an empty string, so a missing question fails the comparison
    // instead of indexing past the end.
    EXPECT_EQ(dialoge.log.value(0),
              QStringLiteral("yesno: Ziehung löschen | Die Ziehung vom 10.01.2024 aus der Datenbank löschen?"));
    EXPECT_EQ(form.archiv().anzahl().value, 1);
    EXPECT_EQ(form.sitzung().aktuelleZiehung().ziehung.tag(), kTag1);
    EXPECT_EQ(qs(), QStringLiteral("QS: 28"));
}

TEST_F(ZiehungsbefehleTest, ADrawStaysWhenTheDeleteQuestionIsAnsweredNo) {
    starten({{kTag1, {1, 2, 3, 4, 5, 6, 7}}});
    const QByteArray vorher = Fixtures::fileBytes(datei());
    klick("ZiehungLoeschenButton");  // no scripted answer: No
    EXPECT_EQ(Fixtures::fileBytes(datei()), vorher);
    EXPECT_EQ(dialoge.log.size(), 1);
}

TEST_F(ZiehungsbefehleTest, AnEmptyHistoryAsksNothingOnDelete) {
    starten({});
    klick("ZiehungLoeschenButton");
    EXPECT_TRUE(dialoge.log.isEmpty());
}

TEST_F(ZiehungsbefehleTest, AnUnreadableHistoryLeavesTheDisplay) {
    starten({{kTag1, {1, 2, 3, 4, 5, 6, 7}}});
    const QString vorher = ziehungstext();
    // From here on the file cannot be read as a history, while the window still shows the draw
    // from before.
    Fixtures::writeBytes(datei(), QByteArray(33, 'x'));
    klick("VorigeButton");
    dialoge.answerYesNo(true);
    klick("ZiehungLoeschenButton");
    EXPECT_EQ(ziehungstext(), vorher);
    // One message for the step and one for the deletion. The size is asserted first because the
    // next check indexes the list.
    ASSERT_EQ(dialoge.messages.size(), 2);
    EXPECT_TRUE(dialoge.messages[0].contains(QStringLiteral("ZahlenTir7.dat")));
    EXPECT_EQ(Fixtures::fileBytes(datei()), QByteArray(33, 'x'));
}
