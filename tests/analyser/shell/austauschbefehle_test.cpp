/*
 * Runs the import and export of draws as CSV through the real main window, with scripted answers
 * in place of the file and yes/no dialogs. The fixture stores one draw, wires the form and shows
 * it. A test queues its answers before it presses the button or triggers the menu entry, since the
 * command asks for them while it runs. What happened is then read from the messages, the dialog
 * log, the archive, the session, the chart's caption or the bytes on disk. The window and the
 * history file are the state these have in common, and each test gets both afresh.
 */
#include "analyser/app/verdrahtung.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/tform1.h"
#include "common/textfile.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

const QDate kTag1(2024, 1, 6), kTag2(2024, 1, 10);

class AustauschbefehleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The history must be on disk before the form is wired, because the window shows the
        // stored draws from the start: its chart already says "Ziehungen: 1" before any import.
        Fixtures::writeHistory(datei(), {{kTag1, {1, 2, 3, 4, 5, 6, 7, 3}}});
        verdrahten(form);
        form.show();
        QApplication::processEvents();
    }
    QString datei() const { return env.path(QStringLiteral("ZahlenTir7.dat")); }
    // The button is looked up by its object name. An unknown name gives a null pointer and ends in
    // a crash, so renaming a button means changing the tests too.
    void klick(const char* name) { form.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }

    // Declared first so that the temporary folders exist before the form is built and are removed
    // after it is gone.
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
};

TEST_F(AustauschbefehleTest, ImportMergesTheDrawsShowsTheLatestAndNamesSkippedLines) {
    const QString csv = env.path(QStringLiteral("ziehungen.csv"));
    ASSERT_TRUE(TextFile::writeLines(csv, {QStringLiteral("Datum;Zahlen"), QStringLiteral("10.01.2024;8;9;10;11;12;13;14"),
                                           QStringLiteral("13.01.2024;1;2;3"),
                                           QStringLiteral("06.01.2024;41;42;43;44;45;46;47")}));
    dialoge.answerFile(csv);
    klick("ImportierenButton");
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_EQ(dialoge.messages[0], QStringLiteral("Ziehungen importiert: 1 neu, 1 ersetzt, 0 schon gespeichert."
                                                  "\n\nÜbersprungen:\nZeile 3: 3 statt sieben Zahlen"));
    EXPECT_EQ(form.archiv().anzahl().value, 2);
    // Position 0 is the oldest draw, here 6 January with its replaced numbers.
    EXPECT_EQ(form.archiv().ZiehungAnPosition(0).value.ziehung.Zahlen[0], 41);
    // The latest date becomes current, although the older draw stood last in the CSV file.
    EXPECT_EQ(form.sitzung().aktuelleZiehung().ziehung.tag(), kTag2);
}

// Date, numbers and super digit all match the stored draw. With nothing new or replaced the
// history file keeps its exact bytes.
TEST_F(AustauschbefehleTest, DrawsAlreadyStoredAreCountedApartAndLeaveTheFile) {
    const QByteArray vorher = Fixtures::fileBytes(datei());
    const QString csv = env.path(QStringLiteral("schon.csv"));
    ASSERT_TRUE(TextFile::writeLines(csv, {QStringLiteral("06.01.2024;1;2;3;4;5;6;7;3")}));
    dialoge.answerFile(csv);
    klick("ImportierenButton");
    EXPECT_EQ(dialoge.messages, QStringList{QStringLiteral("Ziehungen importiert: 0 neu, 0 ersetzt, 1 schon gespeichert.")});
    EXPECT_EQ(Fixtures::fileBytes(datei()), vorher);
}

// The numbers of the second line are valid, so its date is the sole reason for skipping it. The
// date is taken from the clock, as a fixed one would some day lie in the past. The valid line
// before it is still imported.
TEST_F(AustauschbefehleTest, ADrawDatedAfterTodayIsSkippedAndNeverBecomesCurrent) {
    const QDate morgen = QDate::currentDate().addDays(1);
    const QString csv = env.path(QStringLiteral("zukunft.csv"));
    ASSERT_TRUE(TextFile::writeLines(csv, {QStringLiteral("10.01.2024;8;9;10;11;12;13;14"),
                                           morgen.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(";1;2;3;4;5;6;7")}));
    dialoge.answerFile(csv);
    klick("ImportierenButton");
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_EQ(dialoge.messages[0],
              QStringLiteral("Ziehungen importiert: 1 neu, 0 ersetzt, 0 schon gespeichert.\n\nÜbersprungen:\n"
                             "Zeile 2: das Datum %1 liegt in der Zukunft")
                  .arg(morgen.toString(QStringLiteral("dd.MM.yyyy"))));
    EXPECT_EQ(form.archiv().anzahl().value, 2);
    EXPECT_EQ(form.sitzung().aktuelleZiehung().ziehung.tag(), kTag2);
}

TEST_F(AustauschbefehleTest, TheChooserOpensInTheHomeFolderThenInTheLastOneWithADrawFilter) {
    QDir(env.path(QString())).mkpath(QStringLiteral("downloads"));
    const QString csv = env.path(QStringLiteral("downloads/ziehungen.csv"));
    ASSERT_TRUE(TextFile::writeLines(csv, {QStringLiteral("10.01.2024;8;9;10;11;12;13;14")}));
    dialoge.answerFile(csv);
    klick("ImportierenButton");
    // No answer is queued for this second click, which counts as cancelling; the chooser is opened
    // and logged all the same.
    klick("ImportierenButton");  // cancelled
    const QString filter = QStringLiteral("Ziehungen|*.csv;*.txt|Alle Dateien|*");
    EXPECT_EQ(dialoge.log.value(0), QStringLiteral("open: %1 | %2").arg(filter, QDir::homePath()));
    // Entry 2 is the second opening, because the first import logs another entry in between.
    // value() gives an empty string for a missing entry, so a short log fails the comparison and
    // does not crash.
    EXPECT_EQ(dialoge.log.value(2), QStringLiteral("open: %1 | %2").arg(filter, QFileInfo(csv).absolutePath()));
}

TEST_F(AustauschbefehleTest, AChartAndTheDrawBarShowTheImportedDrawsAtOnce) {
    const QString csv = env.path(QStringLiteral("neu.csv"));
    ASSERT_TRUE(TextFile::writeLines(csv, {QStringLiteral("10.01.2024;8;9;10;11;12;13;14")}));
    const QString vorher = form.diagrammSeite()->beschriftung()->text();
    dialoge.answerFile(csv);
    klick("ImportierenButton");
    EXPECT_TRUE(vorher.contains(QStringLiteral("Ziehungen: 1"))) << qPrintable(vorher);
    const QString nachher = form.diagrammSeite()->beschriftung()->text();
    EXPECT_TRUE(nachher.contains(QStringLiteral("Ziehungen: 2"))) << qPrintable(nachher);
}

// One number above 49 rejects the whole line and not just that number. This import starts from the
// menu entry, so that way in is covered as well as the button.
TEST_F(AustauschbefehleTest, AFileWithoutAUsableLineChangesNothing) {
    const QByteArray vorher = Fixtures::fileBytes(datei());
    const QString csv = env.path(QStringLiteral("leer.csv"));
    ASSERT_TRUE(TextFile::writeLines(csv, {QStringLiteral("Datum;Zahlen"), QStringLiteral("10.01.2024;8;9;50;11;12;13;14")}));
    dialoge.answerFile(csv);
    form.importierenMenu()->trigger();
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_TRUE(dialoge.messages[0].endsWith(QStringLiteral("Zeile 2: die Zahl 50 liegt nicht zwischen 1 und 49")));
    EXPECT_EQ(Fixtures::fileBytes(datei()), vorher);
}

TEST_F(AustauschbefehleTest, ExportWritesTheWholeHistoryOrThePeriod) {
    // Writes a second draw while the window is already open; the export has to list it too.
    Fixtures::writeHistory(datei(), {{kTag1, {1, 2, 3, 4, 5, 6, 7, 3}}, {kTag2, {8, 9, 10, 11, 12, 13, 14}}});
    const QString csv = env.path(QStringLiteral("export.csv"));
    // The period is set to 10 January in both passes, so the first shows that it is ignored unless
    // the question is answered with yes. Both passes write to the same file, and the second,
    // shorter export must leave nothing of the first.
    for (const bool zeitraum : {false, true}) {
        SCOPED_TRACE(zeitraum);
        form.sitzung().setStartDatum(kTag2);
        form.sitzung().setEndDatum(kTag2);
        dialoge.answerYesNo(zeitraum);
        dialoge.answerFile(csv);
        form.exportierenMenu()->trigger();
        const auto zeilen = TextFile::readLines(csv);
        ASSERT_TRUE(zeilen);
        QStringList erwartet{QStringLiteral("Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Zusatzzahl;Superzahl;Spiel 77;Super 6")};
        if (!zeitraum) erwartet << QStringLiteral("06.01.2024;1;2;3;4;5;6;7;3;;");
        // This draw was stored without a super digit, which comes out as 0, while the two extra
        // games stay empty. The two closing semicolons keep the line at the heading's eleven
        // columns.
        erwartet << QStringLiteral("10.01.2024;8;9;10;11;12;13;14;0;;");
        EXPECT_EQ(zeilen.value, erwartet);
    }
}

}  // namespace
