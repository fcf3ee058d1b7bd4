/*
 * Runs the historical analysis from the real window and checks the report it writes, its dialogs
 * and the state of the window afterwards. A click starts the run and returns while it is still
 * going; the tests then let the event loop work until laeuft() is false. The function that opens a
 * finished report is replaced by one that records the path. A last test runs this analysis and the
 * draw comparison one after the other on a long history.
 */
#include "analyser/app/verdrahtung.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/statistics/ui/parameteranalysebefehl.h"
#include "analyser/statistics/ui/ziehungsvergleichbefehl.h"
#include "common/textfile.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/rtfreader.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The scripted dialogs log the question in this form, and the proposed number follows directly
// after the last separator.
const QString kFrage =
    QStringLiteral("input: Ihre Glückszahl (1-99999999)? | Geben Sie Ihre Glückszahl für den Zufallsgenerator ein! | ");

// Thirty draws and the window over them, in a working folder of its own.
class ParameteranalyseFenster : public ::testing::Test {
protected:
    void SetUp() override {
        // Also sets naechster to the date of the draw that would follow the last one, from which
        // the tests reckon back to stored draws.
        Fixtures::writeBytes(env.path(QStringLiteral("ZahlenTir7.dat")),
                             Fixtures::randomHistory(QDate(2020, 1, 4), 30, &naechster));
        m_vorher = QDir::currentPath();
        // The report goes to the working folder, so the process moves into the temporary one. The
        // old folder is kept for TearDown.
        QDir::setCurrent(env.programDir());
        verdrahten(form);
        form.show();
        QApplication::processEvents();
        befehl = form.findChild<TParameteranalyseBefehl*>();
        ASSERT_NE(befehl, nullptr);
        befehl->oeffnen = [this](const QString& pfad) { geoeffnet << pfad; };
        // Switched on so that pruefeBedienbar can tell whether a run leaves the option as it found
        // it.
        form.sitzung().setSchalter(20, true);
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time env goes.
    void TearDown() override { QDir::setCurrent(m_vorher); }

    void klicken(const QDate& ab) {
        form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(ab);
        auto* knopf = form.findChild<QAbstractButton*>(QStringLiteral("HistorischeAnalyseButton"));
        // A disabled button would ignore click() and no run would start, so this is asserted
        // first.
        ASSERT_TRUE(knopf->isEnabled());
        knopf->click();
    }
    void analysieren(const QDate& ab) {
        klicken(ab);
        // The wait keeps handling events, which the run needs to go on, and gives up after 60
        // seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !befehl->laeuft(); }, 60000));
    }
    QString bericht() const { return QDir(env.programDir()).absoluteFilePath(QStringLiteral("Test.txt")); }
    void pruefeBedienbar() const {
        EXPECT_FALSE(form.findChild<QProgressBar*>(QStringLiteral("FortschrittBalken"))->isVisible());
        EXPECT_TRUE(form.menuBar()->isEnabled());
        for (int i = 0; i < form.seiten()->count(); ++i) EXPECT_TRUE(form.seiten()->widget(i)->isEnabled()) << i;
        // The list option is back.
        EXPECT_TRUE(form.sitzung().schalter(20));
    }

    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    TParameteranalyseBefehl* befehl = nullptr;
    QStringList geoeffnet;
    QDate naechster;

private:
    QString m_vorher;
};

}  // namespace

TEST_F(ParameteranalyseFenster, WritesTheTalliesToTestTxtInTheWorkingFolder) {
    // The last but two: the last but one, the last, and the last again.
    const QDate ab = naechster.addDays(-3 - 4 - 3);
    for (const bool abbrechen : {false, true}) {
        SCOPED_TRACE(abbrechen);
        dialoge.log.clear();
        geoeffnet.clear();
        // A report left by the round before would otherwise pass for a new one.
        QFile::remove(bericht());
        form.sitzung().TippsLeeren();  // the rows of the run before would be asked about
        // Cancelling the box takes the proposed number, as "Glückszahl
        // setzen" does.
        dialoge.answerInput(abbrechen ? std::nullopt : std::optional<QString>(QStringLiteral("4711")));
        // Calls klicken instead of analysieren because the question and the status text are
        // checked before the run is awaited.
        klicken(ab);
        ASSERT_EQ(dialoge.log.size(), 1) << dialoge.log.join(u'\n').toStdString();
        EXPECT_TRUE(dialoge.log[0].startsWith(kFrage)) << dialoge.log[0].toStdString();
        // What follows the fixed question is the proposed number, which the status text must name
        // when the box is cancelled.
        const QString vorschlag = dialoge.log[0].mid(kFrage.size());
        EXPECT_EQ(form.statusText(1),
                  QStringLiteral("Ihre Glückzahl ist jetzt die  ") + (abbrechen ? vorschlag : QStringLiteral("4711")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !befehl->laeuft(); }, 60000));
        const auto zeilen = TextFile::readLines(bericht());
        ASSERT_TRUE(zeilen.ok) << zeilen.error.toStdString();
        ASSERT_EQ(zeilen.value.size(), 17);
        EXPECT_EQ(zeilen.value[0], QStringLiteral("Aktuelle Einstellung brachten für Sa. bzw. Mi."));
        EXPECT_EQ(zeilen.value[15], QString());
        EXPECT_EQ(zeilen.value[16], QStringLiteral("3 Ziehungen"));
        // Six tips on each of the three days: one Saturday, two Wednesdays.
        int samstag = 0, mittwoch = 0;
        for (int h = 0; h <= 7; ++h) {
            // The rows for 0 to 6 hits stand at every other index, 1, 3 and so on to 13, and the
            // row for 7 follows directly at 14. For h = 6 this is 1+6+6 = 13, for h = 7 it is
            // 1+7+6 = 14. Column 2 holds the Saturday tally and column 4 the Wednesday tally.
            const QStringList teile = zeilen.value[1 + h + std::min(h, 6)].split(u'\t');
            ASSERT_EQ(teile.size(), 5);
            EXPECT_EQ(teile[0], QStringLiteral("%1x").arg(h));
            samstag += teile[2].toInt();
            mittwoch += teile[4].toInt();
        }
        EXPECT_EQ(samstag, 6);
        EXPECT_EQ(mittwoch, 12);
        EXPECT_EQ(geoeffnet, QStringList{bericht()});
        // The last stored draw is a Wednesday, three days before the Saturday in naechster. The
        // run leaves the end date there.
        EXPECT_EQ(form.sitzung().endDatum(), naechster.addDays(-3));
        pruefeBedienbar();
    }
}

TEST_F(ParameteranalyseFenster, ALuckyNumberThatIsNoIntegerEndsItWithoutAReport) {
    dialoge.answerInput(QStringLiteral("viel Glück"));
    analysieren(naechster.addDays(-10));
    // The whole list is compared, so a second message would fail the test too.
    EXPECT_EQ(dialoge.messages, QStringList{QStringLiteral("Fehler bei Eingabe der Zufallszahl")});
    EXPECT_FALSE(QFile::exists(bericht()));
    EXPECT_TRUE(geoeffnet.isEmpty());
    pruefeBedienbar();
}

TEST_F(ParameteranalyseFenster, TheStopButtonEndsItWithinTheRunningDayWithoutAReport) {
    // The first round presses the button before the event loop has gone on, the second while tips
    // are being drawn.
    for (const bool sofort : {true, false}) {
        SCOPED_TRACE(sofort);
        dialoge.answerInput(QStringLiteral("1"));
        auto* stopp = form.findChild<QAbstractButton*>(QStringLiteral("AbbrechenButton"));
        int tage = 0;
        // Pressed while the first day's run draws its tips.
        const auto verbindung = QObject::connect(&form.sitzung(), &TSitzung::tippZeileGeaendert, stopp, [&] {
            // The zero timer delivers the press from the event loop, not from inside the signal
            // the run is just sending. The counter lets the first signal alone arm it.
            if (!sofort && tage++ == 0) QTimer::singleShot(0, stopp, [stopp] { QTest::mouseClick(stopp, Qt::LeftButton); });
        });
        klicken(QDate(2020, 1, 4));
        ASSERT_TRUE(befehl->laeuft());
        EXPECT_TRUE(form.findChild<QProgressBar*>(QStringLiteral("FortschrittBalken"))->isVisible());
        // The run starts at the first draw: the 29 later ones and the last one again make 30
        // steps.
        EXPECT_EQ(form.findChild<QProgressBar*>(QStringLiteral("FortschrittBalken"))->maximum(), 30);
        if (sofort) QTest::mouseClick(stopp, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !befehl->laeuft(); }, 60000));
        // The slot refers to sofort and tage, which end with this round, so the connection must
        // not outlive it.
        QObject::disconnect(verbindung);
        EXPECT_FALSE(QFile::exists(bericht()));
        EXPECT_TRUE(geoeffnet.isEmpty());
        // Stopping is not reported as an error.
        EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'\n').toStdString();
        pruefeBedienbar();
    }
}

// Three thousand draws: both analyses open their reports from the window.
TEST(HistorischeAnalyseLang, BothReportsOpenOnALongHistory) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    QDate naechster;
    Fixtures::writeBytes(env.path(QStringLiteral("ZahlenTir7.dat")),
                         Fixtures::randomHistory(QDate(1990, 1, 6), 3000, &naechster));
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(env.programDir());
    TForm1 form;
    verdrahten(form);
    form.show();
    QApplication::processEvents();
    // Lies before the first draw, so that the period takes in the whole history.
    form.sitzung().setStartDatum(QDate(1990, 1, 1));
    QStringList geoeffnet;
    auto* analyse = form.findChild<TParameteranalyseBefehl*>();
    auto* vergleich = form.findChild<TZiehungsvergleichBefehl*>();
    analyse->oeffnen = [&](const QString& pfad) { geoeffnet << QFileInfo(pfad).fileName(); };
    // Both commands record into the same list, which therefore also shows the order in which the
    // reports were opened.
    vergleich->oeffnen = analyse->oeffnen;
    auto* datum = form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));

    dialoge.answerInput(QStringLiteral("8"));
    datum->setDate(naechster.addDays(-7 * 250));
    vergleich->Starten();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vergleich->laeuft(); }, 60000));
    const auto absaetze = [&] {
        QFile f(env.path(QStringLiteral("Test.rtf")));
        f.open(QIODevice::ReadOnly);
        return RtfReader::paragraphs(f.readAll());
    }();
    ASSERT_TRUE(absaetze.has_value());
    ASSERT_EQ(absaetze->size(), 39);
    // Each compared draw (from the chosen one to the last but one) meets
    // every earlier draw of the period once.
    std::vector<QDate> tage;
    ASSERT_TRUE(TZiehungsArchiv(env.path(QStringLiteral("ZahlenTir7.dat"))).Durchlaufen({}, [&](const TZiehung& z) {
        tage.push_back(z.tag());
    }));
    // Index of the first draw on or after a date. The binary search needs the dates in ascending
    // order, as the archive has to deliver them.
    const auto ab = [&](const QDate& tag) { return int(std::lower_bound(tage.begin(), tage.end(), tag) - tage.begin()); };
    const int erstes = ab(form.sitzung().startDatum());
    long long paare = 0;
    // Draw c meets the c - erstes draws before it. With erstes 0, a chosen index of 2 and five
    // draws, c takes the values 2 and 3 and gives 2+3 = 5 pairs.
    for (int c = ab(naechster.addDays(-7 * 250)); c < int(tage.size()) - 1; ++c) paare += c - erstes;
    long long frueher = 0;
    // Paragraphs 1 to 8 hold the tallies for 0 to 7 hits after the arrow. A pair of draws has
    // exactly one number of hits, so the tallies add up to the number of pairs.
    for (int s = 0; s <= 7; ++s) frueher += absaetze->at(1 + s).section(QStringLiteral("=>"), 1).toInt();
    EXPECT_EQ(frueher, paare);

    dialoge.answerInput(QStringLiteral("4711"));
    // Ten weeks with two draws each reach back twenty draws, so nineteen follow the chosen one.
    datum->setDate(naechster.addDays(-7 * 10));
    form.sitzung().TippsLeeren();  // the first run's rows would be asked about
    analyse->Starten();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !analyse->laeuft(); }, 60000));
    const auto zeilen = TextFile::readLines(env.path(QStringLiteral("Test.txt")));
    ASSERT_TRUE(zeilen.ok);
    // The nineteen draws after the chosen one, the last one twice.
    EXPECT_EQ(zeilen.value.last(), QStringLiteral("20 Ziehungen")) << zeilen.value.join(u'|').toStdString();
    EXPECT_EQ(geoeffnet, (QStringList{QStringLiteral("Test.rtf"), QStringLiteral("Test.txt")}));
    EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'\n').toStdString();
    QDir::setCurrent(vorher);
}
