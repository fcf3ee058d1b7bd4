/*
 * Checks the way from a history file to the session's current draw. A date picks a record through
 * a TZiehungsArchiv, the outcome comes back as a status inside a result, and BewertungUebernehmen
 * puts the draw found and its date into a TSitzung. Tests that need a history write their own into
 * a fresh temporary folder, so the outcome depends only on what that test put there. A missing or
 * empty history is a successful result with its own status; only a damaged file makes the result
 * itself fail.
 */
#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/evaluation/bewertunguebernehmen.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/evaluation/ziehungszeile.h"
#include "historie.h"
#include "tests/support/tempenvironment.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Historie;

// The second argument is the number of blanks set after the date. Each number then brings two
// blanks of its own, so 2 gives four blanks before the 3 and 3 gives five. The digit sum is
// 3+9+17+20+31+44+49 = 173.
TEST(Ziehungszeile, FormatsDateBlanksAndNumbers) {
    TZiehung z;
    z.setTag(kSa1);
    z.Zahlen = {3, 9, 17, 20, 31, 44, 49};
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    EXPECT_EQ(Ziehungszeile(z, 2, deutsch), QStringLiteral("Sa 03.08.13    3  9  17  20  31  44  49"));
    EXPECT_EQ(Ziehungszeile(z, 3, deutsch), QStringLiteral("Sa 03.08.13     3  9  17  20  31  44  49"));
    // Only the weekday is compared here, which shows that its name follows the locale passed in.
    EXPECT_EQ(Ziehungszeile(z, 2, QLocale(QLocale::English, QLocale::UnitedStates)).left(4),
              QStringLiteral("Sat "));
    EXPECT_EQ(Quersummentext(z), QStringLiteral("QS: 173"));
}

// Positions count from 0 in file order. Monday 5.8.2013 lies between the draws of 3.8. and 7.8.,
// so it yields the Wednesday at position 1. A date past the end falls back to the last draw
// instead of failing. With several draws in the file the first one gets three blanks after its
// date and the later ones two.
TEST(BewertungZumDatum, SelectsTheFirstDrawOnOrAfterTheDate) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("ZahlenTir7.dat"));
    schreiben(pfad);
    TZiehungsArchiv archiv(pfad);
    const struct {
        const char* was;
        QDate ziel;
        QDate tag;
        int position;
        int blanks;
    } cases[] = {
        {"before the first", QDate(2013, 1, 1), kSa1, 0, 3},
        {"on the first", kSa1, kSa1, 0, 3},
        {"between", QDate(2013, 8, 5), kMi, 1, 2},
        {"on a draw", kSa2, kSa2, 3, 2},
        {"on the last", kSo, kSo, 4, 2},
        {"after the last", QDate(2014, 2, 1), kSo, 4, 2},
    };
    for (const auto& c : cases) {
        const auto b = BewertungZumDatum(archiv, c.ziel);
        ASSERT_TRUE(b) << c.was;
        EXPECT_EQ(b.value.status, TBewertung::Status::Gefunden) << c.was;
        EXPECT_EQ(b.value.fund.ziehung.tag(), c.tag) << c.was;
        EXPECT_EQ(b.value.fund.position, c.position) << c.was;
        EXPECT_EQ(b.value.blankeNachDatum, c.blanks) << c.was;
    }
}

// Position 0 alone does not bring the third blank: a draw that is first and last at once is shown
// with two.
TEST(BewertungZumDatum, ASingleDrawGetsTwoBlanks) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("ZahlenTir7.dat"));
    Fixtures::writeHistory(pfad, {{kMi, {1, 2, 3, 4, 5, 6, 7}}});
    TZiehungsArchiv archiv(pfad);
    const auto b = BewertungZumDatum(archiv, QDate(2000, 1, 1));
    ASSERT_TRUE(b);
    EXPECT_EQ(b.value.fund.position, 0);
    EXPECT_EQ(b.value.blankeNachDatum, 2);
}

// The two calls build on each other. The first finds no file, reports that and leaves one of 0
// bytes behind; the second, on the same archive, therefore meets an empty file and gets the other
// status.
TEST(BewertungZumDatum, MissingFileIsCreatedEmptyAndEmptyFileKeepsTheDraw) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("ZahlenTir7.dat"));
    TZiehungsArchiv archiv(pfad);
    const auto fehlte = BewertungZumDatum(archiv, kSa1);
    ASSERT_TRUE(fehlte);
    EXPECT_EQ(fehlte.value.status, TBewertung::Status::DateiFehlte);
    ASSERT_TRUE(QFile::exists(pfad));
    EXPECT_EQ(QFile(pfad).size(), 0);
    EXPECT_EQ(fehlte.value.anlegeFehler, QString());

    const auto leer = BewertungZumDatum(archiv, kSa1);
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer.value.status, TBewertung::Status::Leer);
}

TEST(BewertungZumDatum, AFileThatCannotBeCreatedStillAsksForTheDraws) {
    TempEnvironment env;
    // The folder "fehlt" does not exist, so the history can be neither read nor created. The
    // result still counts as a success, and the reason travels in anlegeFehler.
    const QString pfad = env.path(QStringLiteral("fehlt/ZahlenTir7.dat"));
    TZiehungsArchiv archiv(pfad);
    const auto b = BewertungZumDatum(archiv, kSa1);
    ASSERT_TRUE(b) << b.error.toStdString();
    EXPECT_EQ(b.value.status, TBewertung::Status::DateiFehlte);
    EXPECT_TRUE(b.value.anlegeFehler.contains(QStringLiteral("ZahlenTir7.dat")))
        << b.value.anlegeFehler.toStdString();
    EXPECT_FALSE(QFile::exists(pfad));
}

TEST(BewertungZumDatum, DamagedFileIsReported) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("ZahlenTir7.dat"));
    // 33 bytes of value 1 make the call itself fail with an error naming the file, unlike a
    // missing or empty file, which is told by status.
    Fixtures::writeBytes(pfad, QByteArray(33, '\1'));
    TZiehungsArchiv archiv(pfad);
    const auto b = BewertungZumDatum(archiv, kSa1);
    EXPECT_FALSE(b);
    EXPECT_TRUE(b.error.contains(QStringLiteral("ZahlenTir7.dat"))) << b.error.toStdString();
}

// The one path of the window and of the runs without one, on a session.
TEST(BewertungUebernehmen, MakesTheDrawCurrentOrSaysWhyNot) {
    // "weiter" is whether a value comes back at all. An empty history still returns one, because
    // the caller may go on with the draw it has; a missing file returns none and gives the hint
    // through the second callback.
    const struct {
        const char* was;
        bool datei;
        bool mitZiehungen;
        bool weiter;
        QStringList hinweise;
    } faelle[] = {
        {"draws", true, true, true, {}},
        {"empty history", true, false, true, {}},
        {"missing file", false, false, false, {KeineZiehungsdatenText}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        TempEnvironment env;
        TSitzung sitzung;
        sitzung.programmverzeichnis = env.programDir();
        const QString pfad = sitzung.historiendatei();
        if (f.mitZiehungen) {
            schreiben(pfad);
        } else if (f.datei) {
            // Opening for writing is enough to create a file of 0 bytes, and it is closed at the
            // end of this block, before the evaluation reads it.
            QFile leer(pfad);
            ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
        }
        // A date that belongs to no draw of the history, so any move of the end date shows.
        sitzung.setEndDatum(QDate(2000, 1, 1));
        QStringList fehler, hinweise;
        const auto b = BewertungUebernehmen(sitzung, kSa1, {[&](const QString& t) { fehler << t; },
                                                            [&](const QString& t) { hinweise << t; }});
        EXPECT_EQ(b.has_value(), f.weiter);
        EXPECT_TRUE(fehler.isEmpty());
        EXPECT_EQ(hinweise, f.hinweise);
        // Holds for the missing file too, as the evaluation creates it.
        EXPECT_TRUE(QFile::exists(pfad));
        // The end date follows a draw found; nothing else moves it.
        EXPECT_EQ(sitzung.endDatum(), f.mitZiehungen ? kSa1 : QDate(2000, 1, 1));
        EXPECT_EQ(sitzung.aktuelleZiehung().ziehung.tag() == kSa1, f.mitZiehungen);
    }
}
