// The tip rows and the tip check on the real main window, off screen, with
// fixture history files and scripted dialog answers.
#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/evaluation/ui/tipppruefung.h"
#include "analyser/evaluation/ui/tippsanschliessen.h"
#include "analyser/evaluation/ziehungszeile.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/app/verdrahtung.h"
#include "analyser/tips/ui/tippbefehle.h"
#include "analyser/tips/ui/tippreihen.h"
#include "common/registrykey.h"
#include "historie.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fixtures.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Historie;

namespace {

// The background of a field whose number was drawn; marken() recognises a hit by it.
const QColor kGruen(0, 255, 0);

// The tip files lie in the source tree, so the test run must set ZAHLORAK_SOURCE_DIR.
QString daten(const QString& name) {
    return qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tests/analyser/tips/data/") + name;
}

// Sets an environment variable for the length of a scope, even when an
// assertion ends the test inside it.
class Umgebungswert {
public:
    // The old value is read in the initialiser list, before the body overwrites it. Only the
    // pointer to the name is kept, so the name must outlive the object, as a string literal does.
    Umgebungswert(const char* name, const QString& wert) : m_name(name), m_alt(qgetenv(name)) {
        qputenv(name, wert.toLocal8Bit());
    }
    ~Umgebungswert() { qputenv(m_name, m_alt); }
    // A copy would put the old value back a second time, possibly while the other object still
    // needs the new one.
    Umgebungswert(const Umgebungswert&) = delete;
    Umgebungswert& operator=(const Umgebungswert&) = delete;

private:
    const char* m_name;
    QByteArray m_alt;
};

// The window is created by starten() and not by SetUp(), so that a test can first lay out the
// history and the settings the start-up is to find. Afterwards the helpers act on the real
// widgets, with rows counted from 1 to 12 and places from 1 to 7.
class TippFenster : public ::testing::Test {
protected:
    void SetUp() override {
        // Sets only the path. Without a call of schreiben() or another writer the history is
        // missing when the window starts.
        historie = env.path(QStringLiteral("ZahlenTir7.dat"));
        QFile::copy(qEnvironmentVariable("ZAHLORAK_BIN_DIR") + QStringLiteral("/yippee.wav"),
                    env.path(QStringLiteral("yippee.wav")));
    }

    // Creates the window as the program does and lets its start-up run.
    void starten() {
        form = std::make_unique<TForm1>();
        verdrahten(*form);
        // The three parts are looked up among the children of the form, so these pointers are
        // valid only as long as the form lives.
        tipps = {form->findChild<TippReihen*>(), form->findChild<TippBefehle*>(),
                 form->findChild<TippPruefung*>()};
        ASSERT_TRUE(tipps.reihen && tipps.befehle && tipps.pruefung);
        // The spy is attached before show(), so sounds of the check at start-up are counted as
        // well. Tests that want only their own sounds clear it first.
        klaenge = std::make_unique<QSignalSpy>(tipps.pruefung, &TippPruefung::klangGestartet);
        form->show();
        // Two rounds let work that the first one leaves queued have its turn before the test goes
        // on.
        QApplication::processEvents();
        QApplication::processEvents();
        form->activateWindow();
        // Focus changes reach the fields only in an active window, and verlassen() depends on
        // them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    LottotippSeite* seite() const { return form->lottotippSeite(); }
    QLineEdit* feld(int r, int p) const { return seite()->feld(r, p); }
    QLineEdit* treffer(int r) const { return seite()->trefferFeld(r); }
    QLineEdit* quersumme(int r) const { return seite()->quersummenFeld(r); }
    template <typename T>
    T* kind(const char* name) const {
        // A wrong name is reported by EXPECT, since the ASSERT macros cannot be used in a function
        // that returns a value.
        auto* k = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(k, nullptr) << name;
        return k;
    }
    void klicken(const char* knopf) { kind<QAbstractButton>(knopf)->click(); }

    void reiheSetzen(int r, const QStringList& zahlen) {
        // A list shorter than seven empties the remaining places, because value() returns an empty
        // text past the end. Six numbers thus make an incomplete row.
        for (int p = 1; p <= 7; ++p) feld(r, p)->setText(zahlen.value(p - 1));
    }
    QStringList reihe(int r) const {
        QStringList z;
        for (int p = 1; p <= 7; ++p) z << feld(r, p)->text();
        return z;
    }
    std::array<bool, 7> marken(int r) const {
        std::array<bool, 7> m{};
        // Reads the marks from the palette the field is drawn with, so the test sees what the
        // player sees.
        for (int p = 1; p <= 7; ++p) m[p - 1] = feld(r, p)->palette().color(QPalette::Base) == kGruen;
        return m;
    }
    QColor trefferFarbe(int r) const { return treffer(r)->palette().color(QPalette::Text); }

    // Moves the input focus from a field of row r to the next row, as a
    // player leaving the field does.
    void verlassen(int r) {
        // The first round of events lets the field really gain the focus, otherwise there would be
        // nothing to leave. Row 12 moves on to row 1 (12 % 12 + 1).
        feld(r, 1)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        feld(r % 12 + 1, 1)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    // Sets the date as the player would in its field; the tests then press a button that evaluates
    // it.
    void endDatumSetzen(const QDate& tag) { form->datenbankSeite()->endDatum()->setDate(tag); }

    // The order of these members matters: they are destroyed from the bottom up, so the spy goes
    // before the window, and the window before the clock, the dialogs and the temporary folder.
    TempEnvironment env;
    ScriptedDialogs dialoge;
    QString historie;
    FakeClock uhr;
    std::unique_ptr<TForm1> form;
    TippAnschluss tipps;
    std::unique_ptr<QSignalSpy> klaenge;
};

}  // namespace

TEST_F(TippFenster, TypedTextsAreNormalised) {
    starten();
    const struct {
        const char* tasten;
        const char* text;
    } cases[] = {{"0", ""}, {"49", "49"}, {"50", ""}, {"07", "7"}, {"a5", "5"}, {"5x", ""}, {"-", ""}};
    // The keys arrive one at a time, so their order counts: "a5" leaves 5, while "5x" ends empty.
    // 50 lies above the highest number 49 and 0 below the lowest, so both empty the field, and
    // "07" loses its zero.
    for (const auto& c : cases) {
        QLineEdit* e = feld(4, 3);
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(c.tasten));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.text)) << c.tasten;
    }
    // Here the whole text arrives at once, not key by key, and the leading blank is dropped.
    feld(12, 7)->setText(QStringLiteral(" 12"));
    EXPECT_EQ(feld(12, 7)->text(), QStringLiteral("12"));
}

TEST_F(TippFenster, LeavingAFieldChecksSortsAndMarks) {
    schreiben(historie);
    starten();
    endDatumSetzen(kSa1);
    klicken("BewertungButton");  // 03.08.2013: 3 9 17 20 31 44 49
    ASSERT_EQ(form->sitzung().aktuelleZiehung().position, 0);
    // Drops whatever sounded up to here, so that the count below belongs to the check of these
    // four rows.
    klaenge->clear();

    reiheSetzen(1, {"3", "17", "22", "31", "40", "45", "49"});
    reiheSetzen(2, {"49", "1", "23", "7", "12", "30", "2"});
    reiheSetzen(3, {"1", "2", "4", "5", "6", "7"});
    reiheSetzen(4, {"3", "9", "17", "20", "31", "44", "49"});
    // Leaving one field of row 1 checks all twelve rows, which is why rows 2 to 4 have results
    // below without having been left themselves.
    verlassen(1);

    EXPECT_EQ(treffer(1)->text(), QStringLiteral("4"));
    EXPECT_EQ(trefferFarbe(1), QColor(Qt::red));
    EXPECT_EQ(marken(1), (std::array<bool, 7>{true, true, false, true, false, false, true}));
    EXPECT_EQ(quersumme(1)->text(), QStringLiteral("207"));

    // Sorting moves the 49 from the first place to the last, and its mark goes with it.
    EXPECT_EQ(reihe(2), (QStringList{"1", "2", "7", "12", "23", "30", "49"}));
    EXPECT_EQ(quersumme(2)->text(), QStringLiteral("124"));
    EXPECT_EQ(treffer(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(trefferFarbe(2), QColor(Qt::black));
    EXPECT_EQ(marken(2), (std::array<bool, 7>{false, false, false, false, false, false, true}));

    // Six numbers are no complete row: no hits, no sum and no marks, though the fields stay
    // filled.
    EXPECT_EQ(treffer(3)->text(), QString());
    EXPECT_EQ(quersumme(3)->text(), QString());
    EXPECT_EQ(marken(3), (std::array<bool, 7>{}));

    EXPECT_EQ(treffer(4)->text(), QStringLiteral("7"));
    EXPECT_EQ(klaenge->count(), 2);  // rows 1 and 4

    // The tally agrees with the rows: 4 hits, 1 hit and 7 hits, once each. The nine rows left
    // incomplete or empty do not turn up as rows with 0 hits.
    const Trefferzaehler& z = tipps.pruefung->trefferzaehler();
    EXPECT_EQ(z.ohneBonus(4), 1u);
    EXPECT_EQ(z.ohneBonus(1), 1u);
    EXPECT_EQ(z.ohneBonus(7), 1u);
    EXPECT_EQ(z.ohneBonus(0), 0u);  // incomplete and empty rows count nowhere
}

// Three hits are the threshold for the red hit count and the sound; the
// marks show every hit.
TEST_F(TippFenster, TwoHitsStayBlackAndSilentThreeTurnRedAndSound) {
    schreiben(historie);
    starten();
    endDatumSetzen(kSa1);
    klicken("BewertungButton");  // 03.08.2013: 3 9 17 20 31 44 49
    const struct {
        QStringList reihe;
        const char* treffer;
        bool rot;
        int klaenge;
        std::array<bool, 7> marken;
    } faelle[] = {
        {{"1", "2", "3", "4", "5", "6", "9"}, "2", false, 0, {false, false, true, false, false, false, true}},
        {{"1", "2", "3", "4", "5", "9", "17"}, "3", true, 1, {false, false, true, false, false, true, true}},
        {{"1", "2", "4", "5", "6", "7", "8"}, "0", false, 0, {}},
    };
    // The same row is used for every case, so the last one, without a hit, also shows that red and
    // the marks of the case before are taken back.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.treffer);
        reiheSetzen(5, f.reihe);
        klaenge->clear();
        form->Komplettcheck();
        EXPECT_EQ(reihe(5), f.reihe);
        EXPECT_EQ(treffer(5)->text(), QString::fromLatin1(f.treffer));
        EXPECT_EQ(trefferFarbe(5), f.rot ? QColor(Qt::red) : QColor(Qt::black));
        EXPECT_EQ(klaenge->count(), f.klaenge);
        EXPECT_EQ(marken(5), f.marken);
    }
}

TEST_F(TippFenster, NothingIsCheckedWhileChecksAreOff) {
    schreiben(historie);
    starten();
    reiheSetzen(1, {"49", "1", "23", "7", "12", "30", "2"});
    verlassen(1);
    // Makes sure that leaving the field did check the row, as the 124 is needed as an old value
    // below.
    ASSERT_EQ(quersumme(1)->text(), QStringLiteral("124"));
    form->sitzung().PruefungAktiv = false;
    // The numbers now add up to 125. The 124 still shown and the unsorted fields prove that this
    // row was not looked at.
    reiheSetzen(1, {"49", "1", "23", "7", "12", "30", "3"});
    verlassen(1);
    EXPECT_EQ(reihe(1), (QStringList{"49", "1", "23", "7", "12", "30", "3"}));
    EXPECT_EQ(quersumme(1)->text(), QStringLiteral("124"));
    // The check before had counted row 1, so an empty tally means that a check which is switched
    // off still resets it.
    EXPECT_TRUE(tipps.pruefung->trefferzaehler().leer());
    EXPECT_EQ(form->Komplettcheck(), 0);
}

TEST_F(TippFenster, ClickingARowLabelLocksItAndClearingSkipsIt) {
    schreiben(historie);
    starten();
    // Every row is complete and differs in its last number: row 5 ends in 15 and has the sum 21 +
    // 15 = 36.
    for (int r = 1; r <= 12; ++r) reiheSetzen(r, {"1", "2", "3", "4", "5", "6", QString::number(r + 10)});
    QLabel* label = seite()->reihenLabel(5);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(tipps.reihen->gesperrt(5));
    // Two clicks bring row 7 back to unlocked, so it must be cleared like the others.
    QTest::mouseClick(seite()->reihenLabel(7), Qt::LeftButton);
    QTest::mouseClick(seite()->reihenLabel(7), Qt::LeftButton);
    EXPECT_FALSE(tipps.reihen->gesperrt(7));

    // Answering no must leave the rows alone; the question itself is compared word for word.
    dialoge.answerYesNo(false);
    klicken("LoeschenButton");
    ASSERT_FALSE(dialoge.log.isEmpty());
    EXPECT_EQ(dialoge.log.last(),
              QStringLiteral("yesno: Alle Tipps löschen? | Sollen alle Tipps gelöscht werden??"));
    EXPECT_EQ(reihe(1).first(), QStringLiteral("1"));

    // With checks off beforehand, a sum in the locked row 5 can only come from the check that the
    // clear makes itself.
    form->sitzung().PruefungAktiv = false;
    dialoge.answerYesNo(true);
    klicken("LoeschenButton");
    for (int r = 1; r <= 12; ++r) {
        if (r == 5) {
            EXPECT_EQ(reihe(r).last(), QStringLiteral("15"));
            EXPECT_EQ(quersumme(r)->text(), QStringLiteral("36"));  // checked during the clear
        } else {
            EXPECT_EQ(reihe(r), QStringList(7, QString())) << r;
            EXPECT_EQ(treffer(r)->text(), QString()) << r;
        }
    }
    EXPECT_FALSE(form->sitzung().PruefungAktiv);  // restored after the clear's own check
}

TEST_F(TippFenster, SavingProposesTheNextDrawDayAndWritesTheFile) {
    schreiben(historie);
    starten();
    // A fixed Monday, 5.8.2013, so that the proposal resting on today's date can be foreseen.
    uhr.set(QDateTime(QDate(2013, 8, 5), QTime(12, 0)));
    form->sitzung().setUhr(uhr);
    reiheSetzen(1, {"3", "11", "17", "25", "30", "41", "46"});
    reiheSetzen(3, {"1", "2", "3", "4", "5", "6", "7"});
    // Gaps inside a row must survive the way into the file.
    reiheSetzen(12, {"5", "", "", "", "", "", "49"});
    form->sitzung().setLosnummer(QStringLiteral("1234567"));
    form->sitzung().PruefungAktiv = false;  // keep the rows as typed

    const QString datei = env.path(QStringLiteral("gespeichert.vlt"));
    endDatumSetzen(kSa1);
    dialoge.answerFile(datei);
    klicken("SpeichernButton");
    ASSERT_FALSE(dialoge.log.isEmpty());
    // The log line holds the filter, the suffix and the proposed path. With the end date on
    // Saturday 3.8. the name is that of Wednesday 7.8., the next draw day.
    EXPECT_EQ(dialoge.log.last(), QStringLiteral("save: Tippdatei|*.vlt | vlt | ") + env.programDir() +
                                      QStringLiteral("20130807.vlt"));
    // Compared byte for byte, so line ends and separators count too.
    EXPECT_EQ(Fixtures::fileBytes(datei), Fixtures::fileBytes(daten(QStringLiteral("gespeichert.vlt"))));

    endDatumSetzen(QDate(2013, 8, 13));  // a Tuesday: today's date
    // No answer is waiting, so the dialog counts as cancelled; only the proposal, now the clock's
    // 5.8., is of interest.
    klicken("SpeichernButton");          // cancelled
    EXPECT_TRUE(dialoge.lastProposedPath.endsWith(QStringLiteral("/20130805.vlt")));

    // The folder does not exist, so writing fails and must lead to exactly one message naming the
    // file.
    dialoge.answerFile(env.path(QStringLiteral("fehlt/tipp.vlt")));
    klicken("SpeichernButton");
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_TRUE(dialoge.messages.first().contains(QStringLiteral("tipp.vlt")));
}

TEST_F(TippFenster, LoadingClearsFillsAndEvaluates) {
    schreiben(historie);
    starten();
    reiheSetzen(1, {"10", "11", "12", "13", "14", "15", "16"});
    reiheSetzen(9, {"20", "21", "22", "23", "24", "25", "26"});
    // Rows 1 and 9 are locked and row 8 is not. The file holds row 1 but neither 8 nor 9, which
    // separates the three cases: a locked row in the file is overwritten, a locked one missing
    // from it stays, and an unlocked one missing from it is emptied.
    tipps.reihen->setGesperrt(1, true);
    tipps.reihen->setGesperrt(9, true);
    reiheSetzen(8, {"30", "31", "32", "33", "34", "35", "36"});
    endDatumSetzen(kSa1);

    dialoge.answerFile(daten(QStringLiteral("kurz.vlt")));
    klicken("LadenButton");
    EXPECT_EQ(dialoge.lastFilter, QStringLiteral("Tippdatei|*.vlt"));
    // Row 1 is locked but the file holds it; the check sorted it.
    EXPECT_EQ(reihe(1), (QStringList{"3", "11", "17", "25", "30", "41", "46"}));
    // Of 3 11 17 25 30 41 46 only the 3 and the 17 were drawn on that day.
    EXPECT_EQ(treffer(1)->text(), QStringLiteral("2"));  // against 03.08.2013
    EXPECT_EQ(reihe(2), (QStringList{"", "", "", "", "", "", "5"}));
    EXPECT_EQ(reihe(3), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    // An incomplete row is not sorted, so gaps and order stay as the file has them.
    EXPECT_EQ(reihe(5), (QStringList{"7", "", "", "", "49", "", "12"}));
    EXPECT_EQ(reihe(8), QStringList(7, QString()));
    EXPECT_EQ(reihe(9), (QStringList{"20", "21", "22", "23", "24", "25", "26"}));
    EXPECT_EQ(form->sitzung().aktuelleZiehung().ziehung.tag(), kSa1);
    EXPECT_EQ(form->sitzung().losnummer(), QString());  // no 13th line

    // This file also has a line after the twelve rows, which becomes the ticket number.
    dialoge.answerFile(daten(QStringLiteral("lang.vlt")));
    klicken("LadenButton");
    EXPECT_EQ(reihe(12), (QStringList{"1", "2", "3", "4", "5", "6", "22"}));
    EXPECT_EQ(form->sitzung().losnummer(), QStringLiteral("7654321"));

    // Cancelling reads nothing but still evaluates the chosen date.
    endDatumSetzen(kSa2);
    klicken("LadenButton");
    EXPECT_EQ(form->sitzung().aktuelleZiehung().ziehung.tag(), kSa2);
    EXPECT_EQ(reihe(12), (QStringList{"1", "2", "3", "4", "5", "6", "22"}));

}

// A file that cannot be read, or is far too large to be a tip file, leaves
// the rows as they were (and so the tips saved at close).
TEST_F(TippFenster, AFileThatCannotBeReadLeavesTheRows) {
    schreiben(historie);
    starten();
    const QStringList tipp{"1", "2", "3", "4", "5", "6", "22"};
    reiheSetzen(12, tipp);
    const QString riesig = env.path(QStringLiteral("riesig.vlt"));
    {
        QFile datei(riesig);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // The file starts with a valid tip row, so nothing but its size can be the reason for
        // refusing it.
        ASSERT_TRUE(datei.write("1,2,3,4,5,6,7\r\n") > 0);
        ASSERT_TRUE(datei.resize(qint64{1} << 30));  // sparse: no disk needed
    }
    // The huge file has to come last: the messages are emptied on each pass, and the text about
    // the size is checked after the loop.
    for (const QString& datei : {env.path(QStringLiteral("gibt-es-nicht.vlt")), riesig}) {
        dialoge.messages.clear();
        dialoge.answerFile(datei);
        klicken("LadenButton");
        ASSERT_EQ(dialoge.messages.size(), 1);
        EXPECT_TRUE(dialoge.messages.first().contains(QFileInfo(datei).fileName())) << dialoge.messages.first().toStdString();
        EXPECT_EQ(reihe(12), tipp);
    }
    EXPECT_TRUE(dialoge.messages.first().contains(QStringLiteral("größer als 65536 Bytes")));
}

TEST_F(TippFenster, TheUndoBringsBackTheRowsBeforeAClearOrALoad) {
    schreiben(historie);
    starten();
    QAction* zurueck = form->zurueckholenMenu();
    EXPECT_FALSE(zurueck->isEnabled());  // nothing to bring back yet
    const QStringList tipp{"10", "11", "12", "13", "14", "15", "16"};
    reiheSetzen(4, tipp);
    // The lock is set before the clear, to see that neither the clear nor the undo loses it.
    tipps.reihen->setGesperrt(6, true);

    dialoge.answerYesNo(true);
    klicken("LoeschenButton");
    EXPECT_EQ(reihe(4), QStringList(7, QString()));
    ASSERT_TRUE(zurueck->isEnabled());
    // Ctrl+Z with the focus on a button, as after a click.
    kind<QAbstractButton>("LoeschenButton")->setFocus();
    // The key goes to the window and not to a field, so the shortcut has to work for the whole
    // window.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(reihe(4), tipp);
    EXPECT_TRUE(tipps.reihen->gesperrt(6));
    // There is a single step to take back; once used, the action stays off until the next clear or
    // load.
    EXPECT_FALSE(zurueck->isEnabled());

    dialoge.answerFile(daten(QStringLiteral("kurz.vlt")));
    klicken("LadenButton");
    // Makes sure that the load really changed row 4, since otherwise the undo below would prove
    // nothing.
    EXPECT_NE(reihe(4), tipp);
    EXPECT_TRUE(form->statusText(1).contains(QStringLiteral("kurz.vlt")));
    zurueck->trigger();
    EXPECT_EQ(reihe(4), tipp);
}

TEST_F(TippFenster, StartRestoresTheTipsAndChecksThemAgainstTheLatestDraw) {
    schreiben(historie);
    {
        // The settings must be written before starten() reads them, and sync() puts them on disk.
        // The row is the draw of Sunday 25.8., the last in the history.
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7"));
        const QStringList tipp{"8", "9", "10", "11", "12", "13", "14"};
        for (int p = 1; p <= 7; ++p) key.writeString(TTippSatz::feldName(6, p), tipp[p - 1]);
        key.sync();
    }
    starten();
    EXPECT_TRUE(dialoge.messages.isEmpty());
    // Position 4 is the fifth and last draw: without a chosen date the start takes the latest.
    EXPECT_EQ(form->sitzung().aktuelleZiehung().position, 4);
    EXPECT_EQ(kind<QLabel>("ZiehungsleisteLabel")->text(), Ziehungszeile(form->sitzung().aktuelleZiehung().ziehung, 2));
    EXPECT_EQ(treffer(6)->text(), QStringLiteral("7"));
    EXPECT_EQ(marken(6), (std::array<bool, 7>{true, true, true, true, true, true, true}));
    // One row with seven hits, so one sound, and it falls within the start-up itself.
    EXPECT_EQ(klaenge->count(), 1);
}

// With /tmp full at start the settings cannot be copied to be read: the
// player is told, and closing does not write the defaults over the tips.
TEST_F(TippFenster, SettingsThatCouldNotBeReadAreNotWrittenOverAtClose) {
    schreiben(historie);
    QList<std::pair<QString, QString>> werte{{QStringLiteral("Losnummer"), QStringLiteral("7654321")}};
    // Row 6 receives the numbers 8 to 14, together with a ticket number: values that a save of the
    // defaults would change.
    for (int p = 1; p <= 7; ++p) werte.append({TTippSatz::feldName(6, p), QString::number(p + 7)});
    const QString datei = Fixtures::writeSettings(QStringLiteral("Tirelo7"), werte);
    // Read while there is still room, as the reference for the comparison after closing.
    const QByteArray vorher = Fixtures::fileBytes(datei);
    FullFileSystem tmp;
    // Where such a file system cannot be mounted the test is skipped, not failed.
    if (!tmp.mounted()) GTEST_SKIP() << tmp.reason().toStdString();
    // Only now may the temporary folder fill up: the settings have been written, and the start
    // below is the first to meet the lack of space.
    tmp.becomeFullTempFolder();
    starten();
    ASSERT_EQ(dialoge.messages.size(), 1);
    EXPECT_TRUE(dialoge.messages.first().contains(datei)) << dialoge.messages.first().toStdString();
    form->close();
    EXPECT_EQ(Fixtures::fileBytes(datei), vorher);
}

TEST_F(TippFenster, MissingHistoryAtStartIsReportedOnceAndCreated) {
    starten();
    // Comparing the whole list shows that the hint comes exactly once and nothing follows it.
    EXPECT_EQ(dialoge.messages, QStringList{KeineZiehungsdatenText});
    EXPECT_TRUE(QFile::exists(historie));
    EXPECT_EQ(QFile(historie).size(), 0);
}

TEST_F(TippFenster, AHistoryThatCannotBeCreatedIsReportedAfterTheHint) {
    {
        // A program directory that does not exist, for the start only.
        const Umgebungswert home("TIRELO7_HOME", env.path(QStringLiteral("fehlt")));
        // The changed home folder applies to the start alone; at the end of this block the old
        // value is back.
        starten();
    }
    // The number distribution that the start-up shows next reports the file as well.
    ASSERT_GE(dialoge.messages.size(), 2) << dialoge.messages.join(u'|').toStdString();
    EXPECT_EQ(dialoge.messages.at(0), KeineZiehungsdatenText);
    EXPECT_TRUE(dialoge.messages.at(1).contains(QStringLiteral("ZahlenTir7.dat")));
}

TEST_F(TippFenster, EvaluationOfAChosenDate) {
    schreiben(historie);
    starten();
    reiheSetzen(1, {"1", "2", "3", "4", "5", "6", "7"});
    // The hits are those of the row 1 to 7: only the 3 on 3.8., all seven on 7.8., none on the two
    // later draws. The Tuesday is found here by its date, although the tip search passes over it.
    const struct {
        QDate ziel;
        QDate tag;
        int position;
        int blanks;
        const char* treffer;
    } cases[] = {
        {QDate(2013, 1, 1), kSa1, 0, 3, "1"},
        {QDate(2013, 8, 5), kMi, 1, 2, "7"},
        {kDi, kDi, 2, 2, "0"},
        {QDate(2014, 1, 1), kSo, 4, 2, "0"},
    };
    for (const auto& c : cases) {
        endDatumSetzen(c.ziel);
        klicken("BewertungButton");
        EXPECT_EQ(form->sitzung().aktuelleZiehung().position, c.position);
        EXPECT_EQ(form->sitzung().aktuelleZiehung().ziehung.tag(), c.tag);
        // The date field follows the draw found, so a chosen 1.1.2013 becomes 3.8.2013.
        EXPECT_EQ(form->sitzung().endDatum(), c.tag);
        EXPECT_EQ(kind<QLabel>("ZiehungLabel")->text(), Ziehungszeile(form->sitzung().aktuelleZiehung().ziehung, c.blanks));
        // Both labels carry the same text, including the number of blanks after the date.
        EXPECT_EQ(kind<QLabel>("ZiehungsleisteLabel")->text(), kind<QLabel>("ZiehungLabel")->text());
        EXPECT_EQ(kind<QLabel>("QSLabel")->text(),
                  QStringLiteral("QS: %1").arg(form->sitzung().aktuelleZiehung().ziehung.quersumme()));
        EXPECT_EQ(treffer(1)->text(), QString::fromLatin1(c.treffer));
    }
}

TEST_F(TippFenster, AnEmptyHistoryKeepsTheDrawAndTheDateFieldFollowsIt) {
    Fixtures::writeHistory(historie, {{kMi, {1, 2, 3, 4, 5, 6, 7}}});
    starten();
    ASSERT_EQ(form->sitzung().aktuelleZiehung().ziehung.tag(), kMi);
    const QString text = kind<QLabel>("ZiehungLabel")->text();
    // Emptied only after the start, so the session already holds the Wednesday draw that is to be
    // kept.
    Fixtures::writeBytes(historie, QByteArray());
    reiheSetzen(1, {"7", "6", "5", "4", "3", "2", "1"});
    endDatumSetzen(kSo);
    // Cleared so that the text found below must have been written by the button and cannot be left
    // from the start.
    kind<QLabel>("ZiehungsleisteLabel")->clear();

    klicken("BewertungButton");
    EXPECT_TRUE(dialoge.messages.isEmpty());
    EXPECT_EQ(form->sitzung().aktuelleZiehung().ziehung.tag(), kMi);
    // The date was set to 25.8.; with nothing found it returns to that of the kept draw.
    EXPECT_EQ(form->sitzung().endDatum(), kMi);
    EXPECT_EQ(kind<QLabel>("ZiehungLabel")->text(), text);
    EXPECT_EQ(kind<QLabel>("ZiehungsleisteLabel")->text(), text);
    EXPECT_EQ(treffer(1)->text(), QStringLiteral("7"));  // checked against the kept draw
}

TEST_F(TippFenster, TicketNumberWinIsShown) {
    TZiehung z;
    z.setTag(kSa1);
    z.Zahlen = {3, 9, 17, 20, 31, 44, 49};
    z.Spiel77 = {1, 2, 3, 4, 5, 6, 7};
    // No digit agrees with the ticket, so a Super 6 win cannot take the place of the Spiel 77
    // text.
    z.Super6 = {9, 9, 9, 9, 9, 9};
    Fixtures::writeBytes(historie, z.toRecord());
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7"));
        // Against 1234567 the first three digits differ and the last four agree, hence three
        // dashes and 4567.
        key.writeString(QStringLiteral("Losnummer"), QStringLiteral("0004567"));
        key.writeInteger(QStringLiteral("Spiel77Ja"), 1);
        key.sync();
    }
    starten();
    QLabel* los = kind<QLabel>("LosnummerLabel");
    EXPECT_EQ(los->text(), QStringLiteral("Spiel77: ---4567"));
    EXPECT_EQ(los->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(los->isHidden());
}

TEST_F(TippFenster, TipSearchAsksAtTheThreshold) {
    schreiben(historie);
    starten();
    reiheSetzen(1, {"3", "9", "17", "20", "31", "44", "49"});
    // Start and end date enclose the whole history, so the search leaves out draws by weekday
    // only.
    form->diagrammSeite()->startDatum()->setDate(QDate(2013, 1, 1));
    endDatumSetzen(kSo);
    const int position = form->sitzung().aktuelleZiehung().position;
    // Counts the questions in the log, which is why the log is emptied before each further search.
    auto fragen = [&] { return dialoge.log.filter(QStringLiteral("yesno:")).size(); };

    // Threshold 0: every row of every Wednesday and weekend draw.
    dialoge.answerInput(QStringLiteral("0"));
    // Twelve rows times four draws make 48 answers. The Tuesday is left out, and the eleven empty
    // rows ask as well, because their 0 hits reach the threshold 0.
    for (int i = 0; i < 48; ++i) dialoge.answerYesNo(true);
    klicken("TippSucheButton");
    ASSERT_FALSE(dialoge.log.isEmpty());
    ASSERT_FALSE(dialoge.log.filter(QStringLiteral("yesno:")).isEmpty());
    EXPECT_EQ(dialoge.log.first(), QStringLiteral("input: Bei wievielen Zahlen Übereinstellung stoppen? | "
                                                  "Tipp-Test | 6"));
    EXPECT_EQ(fragen(), 48);
    EXPECT_EQ(dialoge.log.filter(QStringLiteral("yesno:")).first(),
              QStringLiteral("yesno: Ziehung gefunden | Ein Treffer gefunden am :03.08.2013   Weiter?"));
    // A search that ran to its end leaves the session on the draw it had before.
    EXPECT_EQ(form->sitzung().aktuelleZiehung().ziehung.tag(), kSo);
    EXPECT_EQ(form->sitzung().aktuelleZiehung().position, position);
    QBarSeries* serie = form->diagrammSeite()->serie(1);
    ASSERT_EQ(serie->count(), 1);
    ASSERT_FALSE(serie->barSets().isEmpty());
    EXPECT_EQ(serie->barSets().first()->count(), 10);
    EXPECT_EQ(serie->barSets().first()->sum(), 0);
    EXPECT_FALSE(form->diagrammSeite()->serie(2)->isVisible());

    // No ends the search at once.
    dialoge.log.clear();
    // Row 1 has seven hits in the very first draw, which is at least 6, so the question comes at
    // once and there is only one.
    dialoge.answerInput(QStringLiteral("6"));
    dialoge.answerYesNo(false);
    klicken("TippSucheButton");
    EXPECT_EQ(fragen(), 1);
    // After a no the draw that was found stays current, with its hits on show, so the player can
    // look at it. The chart series stays empty, as the search did not reach its end.
    EXPECT_EQ(form->sitzung().aktuelleZiehung().ziehung.tag(), kSa1);
    EXPECT_EQ(treffer(1)->text(), QStringLiteral("7"));
    EXPECT_EQ(trefferFarbe(1), QColor(Qt::red));
    // The search writes a 0 even for an empty row, whereas the ordinary check leaves its hit field
    // blank.
    EXPECT_EQ(treffer(2)->text(), QStringLiteral("0"));
    EXPECT_EQ(serie->count(), 0);

    // Both weekday boxes cleared: no draw is taken.
    dialoge.log.clear();
    kind<QCheckBox>("CheckBox16")->setChecked(false);
    kind<QCheckBox>("CheckBox17")->setChecked(false);
    // With the threshold 0 every draw taken would ask twelve times, so no question at all means
    // that no draw was taken. The search still finishes and fills the series.
    dialoge.answerInput(QStringLiteral("0"));
    klicken("TippSucheButton");
    EXPECT_EQ(fragen(), 0);
    EXPECT_EQ(serie->count(), 1);

    // A threshold that is no number: a message and no search.
    dialoge.answerInput(QStringLiteral("sechs"));
    // The series keeps its one set from the search before, which shows that no new search began.
    klicken("TippSucheButton");
    EXPECT_EQ(dialoge.messages, QStringList{QStringLiteral("'sechs' ist kein gültiger Integerwert.")});
    EXPECT_EQ(serie->count(), 1);
}

TEST_F(TippFenster, TipSearchShowsEachQuestionWithTheRowsAsTheWalkLeftThem) {
    schreiben(historie);
    starten();
    // Rows 1 and 2 equal the draws of 3.8. and 7.8., so each reaches 7 once. Row 3 gets at most 6,
    // on 25.8., and never asks.
    reiheSetzen(1, {"3", "9", "17", "20", "31", "44", "49"});
    reiheSetzen(2, {"1", "2", "3", "4", "5", "6", "7"});
    reiheSetzen(3, {"8", "9", "10", "11", "12", "13", "44"});
    form->diagrammSeite()->startDatum()->setDate(QDate(2013, 1, 1));
    endDatumSetzen(kSo);
    // Puts the draw shown and the hits of rows 1 to 3 into one text, with "red" after a count
    // shown in red.
    auto anzeige = [&] {
        QStringList a{seite()->ziehungsleiste()->text()};
        for (int r = 1; r <= 3; ++r) {
            a << treffer(r)->text() + (trefferFarbe(r) == QColor(Qt::red) ? QStringLiteral(" red") : QString());
        }
        return a.join(QStringLiteral(" | "));
    };
    auto zeile = [&](const QDate& tag) {
        // Taken straight from the history, independent of the session. The search shows even the
        // first draw with two blanks, where an evaluation by date uses three.
        return Ziehungszeile(TZiehungsArchiv(historie).ErsteZiehungAb(tag).value.ziehung, 2);
    };
    QStringList gesehen;
    // Runs just before each answer is given, so it catches the window as it stands while the
    // question is open.
    dialoge.beforeYesNo = [&] { gesehen << anzeige(); };
    dialoge.answerInput(QStringLiteral("7"));
    dialoge.answerYesNo(true);
    dialoge.answerYesNo(true);
    klicken("TippSucheButton");
    // Each question: the rows up to the asking one matched against its draw,
    // the rows below still showing the draw before.
    ASSERT_EQ(gesehen.size(), 2);
    // Only the part up to row 1 is fixed here: nothing has been matched below it yet, so those
    // rows still show their state from before the search.
    EXPECT_TRUE(gesehen[0].startsWith(zeile(kSa1) + QStringLiteral(" | 7 red | "))) << gesehen[0].toStdString();
    // Row 2 asks, so rows 1 and 2 already show 7.8. with 1 and 7 hits. Row 3 still has its 2 from
    // 3.8., the 9 and the 44.
    EXPECT_EQ(gesehen[1], zeile(kMi) + QStringLiteral(" | 1 | 7 red | 2"));
    // After the walk: the last draw taken.
    EXPECT_EQ(anzeige(), zeile(kSo) + QStringLiteral(" | 1 | 0 | 6 red"));
    EXPECT_EQ(form->sitzung().aktuelleZiehung().ziehung.tag(), kSo);
}
