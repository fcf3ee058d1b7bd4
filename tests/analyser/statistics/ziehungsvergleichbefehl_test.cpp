/*
 * The tests run the draw comparison command in a real main window over a five-draw history file in
 * a temporary environment. A test queues its dialog answers first, then picks a start date and
 * clicks the button; the command asks its questions, compares draw by draw while the event loop
 * turns, and ends with or without a report. Results are read from where a user would find them:
 * the report file, the tip rows, the status texts, the progress bar and the menus. Each test gets
 * a fresh window, but runs within one test share its rows, its dialog log and its report file.
 */
#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/app/verdrahtung.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/statistics/ui/ziehungsvergleichbefehl.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/rtfreader.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QMenuBar>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kBericht = QStringLiteral("Test.rtf");

// The five draws of the comparison's own tests, and the window over them.
class ZiehungsvergleichFenster : public ::testing::Test {
protected:
    void SetUp() override {
        Fixtures::writeHistory(env.path(QStringLiteral("ZahlenTir7.dat")),
                               {{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 7}},
                                {QDate(2024, 1, 6), {1, 2, 3, 4, 5, 6, 7}},
                                {QDate(2024, 1, 10), {1, 2, 3, 10, 11, 12, 13}},
                                {QDate(2024, 1, 13), {20, 21, 22, 23, 24, 25, 26}},
                                {QDate(2024, 1, 17), {1, 2, 20, 21, 30, 31, 32}}});
        verdrahten(form);
        form.show();
        QApplication::processEvents();
        befehl = form.findChild<TZiehungsvergleichBefehl*>();
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // works with a null command.
        ASSERT_NE(befehl, nullptr);
        // The opener is replaced by a recorder: no outside program starts, and a test can count
        // how often a report was handed over.
        befehl->oeffnen = [this](const QString& pfad) { geoeffnet << pfad; };
    }
    // Chooses the date on the "Datenbank" page, clicks the command and lets
    // it run to its end.
    void vergleichen(const QDate& ab) {
        form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(ab);
        klicken();
        // The wait turns the event loop until the run is over, and returns at once if the command
        // gave up before starting, as it does after a bad threshold. A failed ASSERT leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !befehl->laeuft(); }, 10000));
    }
    void klicken() {
        auto* knopf = form.findChild<QAbstractButton*>(QStringLiteral("ZiehungsvergleichButton"));
        // click() does nothing on a disabled button, so without this check a test would go on to
        // judge a run that never began.
        ASSERT_TRUE(knopf->isEnabled());
        knopf->click();
    }
    // Returns nullopt when the file cannot be opened, so that a report never written differs from
    // an empty one.
    std::optional<QStringList> bericht() const {
        QFile f(env.path(kBericht));
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        return RtfReader::paragraphs(f.readAll());
    }
    QProgressBar* balken() const { return form.findChild<QProgressBar*>(QStringLiteral("FortschrittBalken")); }
    // The state every ending must restore, be it a finished run, a No or the stop button: progress
    // bar and stop button hidden, menus and all pages enabled. The index in the message tells
    // which page stayed locked.
    void pruefeBedienbar() const {
        EXPECT_FALSE(balken()->isVisible());
        EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("AbbrechenButton"))->isVisible());
        EXPECT_TRUE(form.menuBar()->isEnabled());
        EXPECT_TRUE(form.aktualisierenMenu()->isEnabled());
        for (int i = 0; i < form.seiten()->count(); ++i) EXPECT_TRUE(form.seiten()->widget(i)->isEnabled()) << i;
    }

    // Members are built in this order and destroyed in reverse, so the environment and the
    // scripted dialogs exist before the form and outlive it. Keep the form below them.
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    // Not owned: the command is a child object of the form and goes with it.
    TZiehungsvergleichBefehl* befehl = nullptr;
    QStringList geoeffnet;
};

// Builds the heading and its eight lines for 0 to 7 shared numbers; a first value of 3 gives "0x
// =>3".
QStringList block(const char* titel, std::array<int, 8> werte) {
    QStringList zeilen{QString::fromUtf8(titel)};
    for (int s = 0; s <= 7; ++s) zeilen << QStringLiteral("%1x    =>%2").arg(s).arg(werte[s]);
    return zeilen;
}

}  // namespace

// Threshold 8 cannot be reached by seven numbers, so the log holds the input question alone.
TEST_F(ZiehungsvergleichFenster, WritesTheReportAndLeavesTheLastComparedDrawInRowOne) {
    dialoge.answerInput(QStringLiteral("8"));
    vergleichen(QDate(2024, 1, 3));
    EXPECT_EQ(dialoge.log.value(0),
              QStringLiteral("input: Bei wievielen Zahlen Übereinstellung stoppen? | Ziehungsergebnis vergleichen | 6"));
    EXPECT_EQ(dialoge.log.size(), 1) << dialoge.log.join(u'\n').toStdString();
    // Four draws are compared, 3 to 13 January. Against earlier draws that makes 0+1+2+3 = 6
    // pairs: 6 January shares 7 with the 3rd, 10 January shares 3 with each of the two before it,
    // and 13 January shares 0 with all three. The other blocks sum to 4, 3 and 2, because the
    // history ends sooner for each wider step.
    const QStringList soll =
        block("Treffer von Ziehungen in der Datenbank", {3, 0, 0, 2, 0, 0, 0, 1}) + QStringList{QStringLiteral(" ")} +
        block("Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen", {1, 0, 1, 1, 0, 0, 0, 1}) +
        QStringList{QStringLiteral(" ")} +
        block("Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen", {1, 0, 1, 1, 0, 0, 0, 0}) +
        QStringList{QStringLiteral(" ")} +
        block("Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen", {1, 0, 1, 0, 0, 0, 0, 0});
    const auto absaetze = bericht();
    ASSERT_TRUE(absaetze.has_value());
    EXPECT_EQ(*absaetze, soll);
    EXPECT_EQ(geoeffnet, QStringList{env.path(kBericht)});

    // Row 1 holds the last compared draw, checked against the last draw.
    const TSitzung& s = form.sitzung();
    EXPECT_EQ(s.tippSatz().zeile(1).felder, (TTippTexte{"20", "21", "22", "23", "24", "25", "26"}));
    // Of 20 to 26, the draw of 17 January contains 20 and 21, hence two hits.
    EXPECT_EQ(s.tippSatz().zeile(1).treffer, QStringLiteral("2"));
    EXPECT_TRUE(s.tippSatz().zeile(2).felder[0].isEmpty());
    EXPECT_EQ(s.aktuelleZiehung().position, 4);
    EXPECT_EQ(s.endDatum(), QDate(2024, 1, 17));
    EXPECT_EQ(form.statusText(0), QStringLiteral("17.01.2024"));
    EXPECT_EQ(form.statusText(1), QStringLiteral("13.01.2024"));
    EXPECT_EQ(form.seiten()->currentWidget(), form.lottotippSeite());
    pruefeBedienbar();
}

TEST_F(ZiehungsvergleichFenster, ALockedRowNeitherChangesTheCountsNorIsCleared) {
    dialoge.answerInput(QStringLiteral("8"));
    vergleichen(QDate(2024, 1, 3));
    const auto ohne = bericht();
    ASSERT_TRUE(ohne.has_value());
    // A complete locked row below row 1, sharing numbers with every draw.
    TSitzung& s = form.sitzung();
    s.setTippFelder(3, {"1", "2", "20", "21", "22", "30", "31"});
    s.setGesperrt(3, true);
    dialoge.answerInput(QStringLiteral("8"));
    vergleichen(QDate(2024, 1, 3));
    EXPECT_EQ(bericht(), ohne);
    EXPECT_EQ(s.tippSatz().zeile(3).felder, (TTippTexte{"1", "2", "20", "21", "22", "30", "31"}));
}

TEST_F(ZiehungsvergleichFenster, ARepeatedDrawIsAskedAboutAndNoWritesNoReport) {
    QFile alt(env.path(kBericht));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    // A known old content makes it visible whether a run touched the file; its mere existence
    // would prove nothing.
    alt.write("der vorige Bericht");
    alt.close();
    const struct {
        const char* schwelle;
        bool ja;
        bool bericht;
    } faelle[] = {{"7", false, false}, {"6", true, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schwelle);
        form.sitzung().TippsLeeren();  // the rows of the run before would be asked about
        dialoge.log.clear();
        geoeffnet.clear();
        dialoge.answerInput(QString::fromLatin1(f.schwelle));
        dialoge.answerYesNo(f.ja);
        vergleichen(QDate(2024, 1, 6));
        ASSERT_EQ(dialoge.log.size(), 2) << dialoge.log.join(u'\n').toStdString();
        EXPECT_EQ(dialoge.log[1], QStringLiteral("yesno: Ziehung gefunden | Ein Treffer gefunden am :03.01.2024  Weiter?"));
        EXPECT_EQ(geoeffnet.size(), f.bericht ? 1 : 0);
        QFile datei(env.path(kBericht));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // Both sides are booleans: the old text must still be there exactly when no report is
        // expected.
        EXPECT_EQ(datei.readAll() == "der vorige Bericht", !f.bericht);
        pruefeBedienbar();
    }
}

TEST_F(ZiehungsvergleichFenster, FilledRowsAreAskedAboutAndComeBackWithTheUndo) {
    const TTippTexte tipp{"5", "9", "17", "23", "31", "40", "44"};
    // No answer is queued for the click that follows, and the test counts on the question then
    // being taken as No.
    form.sitzung().setTippFelder(2, tipp);
    // No: the command ends before it asks for its threshold.
    klicken();
    ASSERT_EQ(dialoge.log.size(), 1);
    EXPECT_TRUE(dialoge.log[0].startsWith(QStringLiteral("yesno: Historische Analyse beginnend mit")));
    EXPECT_FALSE(befehl->laeuft());
    EXPECT_EQ(form.sitzung().tippSatz().zeile(2).felder, tipp);
    // Yes: the run replaces the rows, and the undo brings them back.
    dialoge.answerYesNo(true);
    dialoge.answerInput(QStringLiteral("8"));
    vergleichen(QDate(2024, 1, 13));
    EXPECT_NE(form.sitzung().tippSatz().zeile(2).felder, tipp);
    ASSERT_TRUE(form.zurueckholenMenu()->isEnabled());
    form.zurueckholenMenu()->trigger();
    EXPECT_EQ(form.sitzung().tippSatz().zeile(2).felder, tipp);
    // The undo restores the whole set of rows, so row 1, which the run had filled, is empty again.
    EXPECT_EQ(form.sitzung().tippSatz().zeile(1).felder, TTippTexte{});
    // One undo uses up the saved state.
    EXPECT_FALSE(form.zurueckholenMenu()->isEnabled());
}

TEST_F(ZiehungsvergleichFenster, TheStopButtonEndsItWithoutAReport) {
    dialoge.answerInput(QStringLiteral("8"));
    form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(QDate(2024, 1, 3));
    klicken();
    // Running: progress from 0 of the four draws to compare, the window
    // locked but for the stop button.
    ASSERT_TRUE(befehl->laeuft());
    EXPECT_TRUE(balken()->isVisible());
    // No events are processed between the click and these checks, so the run has started but not
    // advanced. Calling processEvents() before them could move the value past 0.
    EXPECT_EQ(balken()->value(), 0);
    EXPECT_EQ(balken()->maximum(), 4);
    EXPECT_EQ(balken()->text(), QStringLiteral("0 / 4"));
    EXPECT_FALSE(form.lottotippSeite()->isEnabled());
    EXPECT_FALSE(form.menuBar()->isEnabled());
    EXPECT_FALSE(form.aktualisierenMenu()->isEnabled());
    auto* stopp = form.findChild<QAbstractButton*>(QStringLiteral("AbbrechenButton"));
    ASSERT_TRUE(stopp->isVisible() && stopp->isEnabled());
    QTest::mouseClick(stopp, Qt::LeftButton);
    // Stopping takes effect within the click itself, without another turn of the event loop.
    EXPECT_FALSE(befehl->laeuft());
    // Gives a step that might still be queued its chance to run, so that the checks below would
    // catch a late report.
    QApplication::processEvents();
    EXPECT_FALSE(QFile::exists(env.path(kBericht)));
    EXPECT_TRUE(geoeffnet.isEmpty());
    pruefeBedienbar();
    // The next run goes through.
    form.sitzung().TippsLeeren();
    dialoge.answerInput(QStringLiteral("8"));
    vergleichen(QDate(2024, 1, 13));
    EXPECT_TRUE(bericht().has_value());
}

TEST_F(ZiehungsvergleichFenster, ABadThresholdOrAMissingHistorySaysSoAndWritesNothing) {
    dialoge.answerInput(QStringLiteral("sechs"));
    vergleichen(QDate(2024, 1, 3));
    EXPECT_EQ(dialoge.messages, QStringList{QStringLiteral("'sechs' ist kein gültiger Integerwert.")});
    // The file goes while the window is open, so the second message shows that the history is
    // looked for at the click.
    ASSERT_TRUE(QFile::remove(env.path(QStringLiteral("ZahlenTir7.dat"))));
    dialoge.messages.clear();
    vergleichen(QDate(2024, 1, 3));
    EXPECT_EQ(dialoge.messages, QStringList{KeineZiehungsdatenText});
    EXPECT_FALSE(QFile::exists(env.path(kBericht)));
    EXPECT_TRUE(geoeffnet.isEmpty());
}
