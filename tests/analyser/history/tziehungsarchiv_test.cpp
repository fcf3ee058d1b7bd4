/*
 * Checks the draw record and the archive that keeps such records in one file, sorted by date. The
 * fixture writes four draws from 1986, and the tests look them up, walk through them, insert,
 * replace and remove, then compare dates or raw bytes. Inserting inside the history rewrites the
 * file by way of a copy, while a draw after the last one is appended in place. The failure tests
 * demand that the history keeps its exact bytes whenever an operation reports an error.
 */
#include "analyser/history/tziehungsarchiv.h"
#include "common/tdatetime.h"
#include "tests/support/failingfile.h"
#include "tests/support/fixtures.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/tempenvironment.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>

using Fixtures::Draw;

namespace {

// Wed 28.05.1986 (old Wednesday draw), Sat 31.05.1986, Wed 04.06.1986,
// Sat 07.06.1986, Sat 14.06.1986.
const QDate kAltMi(1986, 5, 28), kSa1(1986, 5, 31), kMi(1986, 6, 4), kSa2(1986, 6, 7),
    kSa3(1986, 6, 14);

// The positions the tests rely on are 0 for kAltMi, 1 for kSa1, 2 for kMi and 3 for kSa2. kSa3 is
// left out so that it can serve as a date after the last stored draw.
class ArchivTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = env.path(QStringLiteral("ZahlenTir7.dat"));
        Fixtures::writeHistory(file, {{kAltMi, {1, 2, 3, 4, 5, 6, 7}},
                                      {kSa1, {8, 9, 10, 11, 12, 13, 14, 3}},
                                      {kMi, {15, 16, 17, 18, 19, 20, 21}},
                                      {kSa2, {22, 23, 24, 25, 26, 27, 28}}});
    }
    // Reads the file through a fresh archive, so the result shows what is on disk and in which
    // order. The empty period sets no bounds and no weekday filter.
    QList<QDate> alleTage() const {
        QList<QDate> tage;
        EXPECT_TRUE(TZiehungsArchiv(file).Durchlaufen({}, [&](const TZiehung& z) { tage << z.tag(); }));
        return tage;
    }
    // Fills the seven numbers upwards from erste, so 30 gives 30 to 36, and the first number alone
    // tells which draw was stored.
    static TZiehung ziehung(const QDate& tag, int erste) {
        TZiehung z;
        z.setTag(tag);
        for (int i = 0; i < 7; ++i) z.Zahlen[i] = static_cast<std::uint8_t>(erste + i);
        return z;
    }

    TempEnvironment env;
    QString file;
};

}  // namespace

// The 32 bytes are an 8-byte double for the date, seven numbers, the Superzahl, seven digits of
// Spiel 77, six of Super 6 and three zero bytes. The date 22 May 2011 is day 40685, stored with
// its low byte first. The checksum adds the seven numbers only: 1 + 2 + 3 + 4 + 5 + 6 + 49 = 70.
TEST(TZiehung, RecordIsPackedLittleEndianWithReservedZeros) {
    TZiehung z;
    z.setTag(QDate(2011, 5, 22));
    z.Zahlen = {1, 2, 3, 4, 5, 6, 49};
    z.Superzahl = 9;
    z.Spiel77 = {1, 2, 3, 4, 5, 6, 7};
    z.Super6 = {9, 8, 7, 6, 5, 4};
    const QByteArray r = z.toRecord();
    EXPECT_EQ(r.toHex(), QByteArray("00000000a0dde340" "01020304050631" "09" "01020304050607"
                                    "090807060504" "000000"));
    EXPECT_EQ(TZiehung::fromRecord(r.constData()), z);
    EXPECT_EQ(z.quersumme(), 70);
}

TEST_F(ArchivTest, EmptyFileYieldsNothing) {
    TZiehungsArchiv archiv(file);
    // SetUp has already written four draws, so Anlegen has to empty an existing file as well.
    ASSERT_TRUE(archiv.Anlegen());
    EXPECT_TRUE(archiv.Vorhanden());
    EXPECT_EQ(QFile(file).size(), 0);
    EXPECT_FALSE(archiv.LetzteZiehung().value.gefunden);
    EXPECT_FALSE(archiv.ErsteZiehungAb(QDate(2000, 1, 1)).value.gefunden);
    EXPECT_FALSE(archiv.ZiehungAnPosition(3).value.gefunden);
    EXPECT_TRUE(alleTage().isEmpty());
}

// Positions outside the file are clamped: 99 gives the last draw and -1 the first. A date search
// returns the first draw on or after the date, so 1 June finds 4 June at position 2; when no such
// draw exists it falls back to the last one instead of reporting nothing.
TEST_F(ArchivTest, FindsDrawsByPositionAndDate) {
    TZiehungsArchiv archiv(file);
    struct Case {
        const char* what;
        IoValue<TFundstelle> fund;
        QDate tag;
        int position;
    } cases[] = {
        {"last", archiv.LetzteZiehung(), kSa2, 3},
        {"position 0", archiv.ZiehungAnPosition(0), kAltMi, 0},
        {"position 2", archiv.ZiehungAnPosition(2), kMi, 2},
        {"past the end", archiv.ZiehungAnPosition(99), kSa2, 3},
        {"negative", archiv.ZiehungAnPosition(-1), kAltMi, 0},
        {"on a date", archiv.ErsteZiehungAb(kMi), kMi, 2},
        {"between dates", archiv.ErsteZiehungAb(kSa1.addDays(1)), kMi, 2},
        {"before all", archiv.ErsteZiehungAb(QDate(1980, 1, 1)), kAltMi, 0},
        {"after all", archiv.ErsteZiehungAb(QDate(2030, 1, 1)), kSa2, 3},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.fund.ok) << c.what;
        EXPECT_TRUE(c.fund.value.gefunden) << c.what;
        EXPECT_EQ(c.fund.value.ziehung.tag(), c.tag) << c.what;
        EXPECT_EQ(c.fund.value.position, c.position) << c.what;
    }
    EXPECT_EQ(archiv.LetzteZiehung().value.ziehung.Zahlen[0], 22);
}

// The flag after the start date says whether that day itself counts, while the end date is always
// included. From 31 May to 7 June the exclusive form therefore yields 4 and 7 June. A null filter
// lets every weekday through.
TEST_F(ArchivTest, DurchlaufenHonoursBoundsAndWeekdays) {
    TZiehungsArchiv archiv(file);
    // The first box stands for Saturday and the second for Wednesday. The periods below hold
    // pointers to these two, so they must live as long as the cases.
    const Wochentagsfilter nurSamstag{true, false}, nurMittwoch{false, true};
    struct Case {
        const char* what;
        TZeitraum zeitraum;
        QList<QDate> erwartet;
    } cases[] = {
        {"exclusive Von", {kSa1, false, kSa2, nullptr}, {kMi, kSa2}},
        {"inclusive Von", {kSa1, true, kSa2, nullptr}, {kSa1, kMi, kSa2}},
        {"Bis inclusive", {kAltMi, true, kMi, nullptr}, {kAltMi, kSa1, kMi}},
        {"saturdays", {kAltMi, true, kSa2, &nurSamstag}, {kSa1, kSa2}},
        {"wednesdays", {kAltMi, true, kSa2, &nurMittwoch}, {kAltMi, kMi}},
    };
    for (const auto& c : cases) {
        QList<QDate> tage;
        ASSERT_TRUE(archiv.Durchlaufen(c.zeitraum, [&](const TZiehung& z) { tage << z.tag(); }));
        EXPECT_EQ(tage, c.erwartet) << c.what;
    }
}

// A crash while the history was rewritten leaves its copy; the next start
// removes it once nothing has changed it for a while.
TEST_F(ArchivTest, CopiesACrashLeftAreRemoved) {
    TZiehungsArchiv archiv(file);
    const QString kopie = file + QLatin1Char('~');
    const QString entfernt = QFileInfo(file).absolutePath() + QStringLiteral("/Zahlen.da~");
    Fixtures::writeBytes(kopie, QByteArray(32, '\0'));
    Fixtures::writeBytes(entfernt, QByteArray(32, '\0'));
    archiv.KopienAufraeumen();
    EXPECT_TRUE(QFileInfo::exists(kopie));  // a live rewrite may be writing it
    // Only age separates a leftover from a copy still in use, so the same cleanup call now removes
    // both files.
    Fixtures::age(kopie, 3600);
    Fixtures::age(entfernt, 3600);
    archiv.KopienAufraeumen();
    EXPECT_FALSE(QFileInfo::exists(kopie));
    EXPECT_FALSE(QFileInfo::exists(entfernt));
}

// A disk with room for part of the rewritten history: the message says the
// disk is full, where the file library only knows "Unknown error".
TEST(TZiehungsArchiv, APartlyFullDiskIsNamedAsTheCause) {
    FullFileSystem disk;
    if (!disk.mounted()) GTEST_SKIP() << disk.reason().toStdString();
    const QString datei = disk.folder() + QStringLiteral("ZahlenTir7.dat");
    // 200 records of 32 bytes make 6400 bytes, more than the 4096 that will be left, so a full
    // copy cannot fit.
    Fixtures::writeBytes(datei, Fixtures::randomHistory(QDate(2011, 5, 21), 200));
    const QByteArray vorher = Fixtures::fileBytes(datei);
    // One page left: the copy goes through in part.
    disk.fill(4096);
    TZiehung z;
    z.setTag(QDate(2011, 5, 22));
    for (int i = 0; i < 7; ++i) z.Zahlen[i] = static_cast<std::uint8_t>(i + 1);
    const IoResult r = TZiehungsArchiv(datei).Eintragen(z);
    ASSERT_FALSE(r.ok);
    // The expected text comes from strerror, so the check holds whatever language the system
    // messages use.
    EXPECT_TRUE(r.error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << r.error.toStdString();
    EXPECT_EQ(Fixtures::fileBytes(datei), vorher);
}

// A Sunday counts with the Saturday box, while a Tuesday belongs to neither box alone. The extra
// parentheses keep the macro from splitting its argument at the comma inside the braces.
TEST(Wochentagsfilter, TuesdayPassesOnlyWithBothBoxes) {
    const QDate dienstag(2024, 1, 2), sonntag(2024, 1, 7);
    EXPECT_TRUE((Wochentagsfilter{true, true}.laesstDurch(dienstag)));
    EXPECT_FALSE((Wochentagsfilter{true, false}.laesstDurch(dienstag)));
    EXPECT_FALSE((Wochentagsfilter{false, true}.laesstDurch(dienstag)));
    EXPECT_TRUE((Wochentagsfilter{true, false}.laesstDurch(sonntag)));
    EXPECT_FALSE((Wochentagsfilter{false, false}.laesstDurch(sonntag)));
}

TEST_F(ArchivTest, EintragenKeepsDateOrder) {
    TZiehungsArchiv archiv(file);
    ASSERT_TRUE(archiv.Eintragen(ziehung(QDate(1986, 6, 1), 30)));
    // Rewriting drops the Wednesday draw before 4 June 1986, keeps the later one.
    EXPECT_EQ(alleTage(), (QList<QDate>{kSa1, QDate(1986, 6, 1), kMi, kSa2}));
    EXPECT_FALSE(QFile::exists(archiv.einfuegeKopie()));

    // A date before all stored ones has to become the first record. It is a Saturday, so the rule
    // about old Wednesday draws does not touch it.
    ASSERT_TRUE(archiv.Eintragen(ziehung(QDate(1980, 1, 5), 40)));
    ASSERT_FALSE(alleTage().isEmpty());
    EXPECT_EQ(alleTage().first(), QDate(1980, 1, 5));
}

// Four draws were stored. The new one takes the place of kMi and the rewrite drops kAltMi, which
// leaves three.
TEST_F(ArchivTest, EintragenOfAStoredDateReplacesIt) {
    TZiehungsArchiv archiv(file);
    ASSERT_TRUE(archiv.Eintragen(ziehung(kMi, 40)));
    EXPECT_EQ(archiv.anzahl().value, 3);  // old Wednesday draw dropped, none added
    EXPECT_EQ(archiv.ErsteZiehungAb(kMi).value.ziehung.Zahlen[0], 40);
}

// Comparing the old bytes as a prefix proves that nothing before the new record was touched. The
// append skips the rewrite and with it the dropping of the old Wednesday draw.
TEST_F(ArchivTest, EintragenAfterTheLastDrawAppendsWithoutRewriting) {
    TZiehungsArchiv archiv(file);
    const QByteArray vorher = Fixtures::fileBytes(file);
    ASSERT_TRUE(archiv.Eintragen(ziehung(kSa3, 1)));
    const QByteArray nachher = Fixtures::fileBytes(file);
    EXPECT_EQ(nachher.left(vorher.size()), vorher);  // the old Wednesday draw stays
    EXPECT_EQ(nachher.mid(vorher.size()), ziehung(kSa3, 1).toRecord());
}

TEST_F(ArchivTest, EntfernenRemovesTheDateOnly) {
    TZiehungsArchiv archiv(file);
    const QByteArray vorher = Fixtures::fileBytes(file);
    // Removing a date that is not stored counts as success and leaves every byte as it was.
    ASSERT_TRUE(archiv.Entfernen(QDate(1999, 1, 1)));
    EXPECT_EQ(Fixtures::fileBytes(file), vorher);
    ASSERT_TRUE(archiv.Entfernen(kSa1));
    // Unlike an insertion, a removal keeps the old Wednesday draw, although it rewrites the file
    // too.
    EXPECT_EQ(alleTage(), (QList<QDate>{kAltMi, kMi, kSa2}));
    EXPECT_FALSE(QFile::exists(archiv.entfernKopie()));
}

TEST_F(ArchivTest, ARewriteKeepsALinkedHistoryAndItsMode) {
    // A history shared through a link: the link stays, the file it names changes.
    const QString geteilt = env.path(QStringLiteral("geteilt.dat"));
    ASSERT_TRUE(QFile::rename(file, geteilt));
    ASSERT_TRUE(QFile::link(geteilt, file));
    ASSERT_TRUE(QFile::setPermissions(geteilt, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    // The permissions are read back rather than compared with the flags set above, because Qt also
    // reports those of the current user.
    const auto rechte = QFile::permissions(geteilt);
    TZiehungsArchiv archiv(file);

    ASSERT_TRUE(archiv.Eintragen(ziehung(QDate(1986, 6, 1), 30)));
    ASSERT_TRUE(archiv.Entfernen(kSa1));
    // Renaming the copy over the link's own path would have replaced the link with a plain file
    // and left geteilt.dat unchanged.
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    EXPECT_EQ(QFile::permissions(geteilt), rechte);
    EXPECT_EQ(alleTage(), (QList<QDate>{QDate(1986, 6, 1), kMi, kSa2}));  // the old Wednesday goes, as always
}

TEST_F(ArchivTest, EntfernenOfAnAbsentDateLeavesDamagedRecordsAlone) {
    // A record whose date is no number: a rewrite would store it as day 0.
    QByteArray bytes = Fixtures::fileBytes(file);
    // Offset 32 is the start of the second record, and its first eight bytes are the date. The
    // value written is a NaN in little-endian order.
    bytes.replace(32, 8, QByteArray::fromHex("000000000000f87f"));
    Fixtures::writeBytes(file, bytes);
    ASSERT_TRUE(TZiehungsArchiv(file).Entfernen(QDate(1999, 1, 1)));
    EXPECT_EQ(Fixtures::fileBytes(file), bytes);
}

// The limits stop the writer before the first byte, inside the first record and, with 70, inside
// the third. In each case the error must mention the disk space, the history must keep its bytes
// and no copy may stay behind.
TEST_F(ArchivTest, AFailedWriteLeavesTheHistoryFileWhole) {
    const QByteArray vorher = Fixtures::fileBytes(file);
    for (qint64 failAfter : {0, 16, 31, 70}) {
        TZiehungsArchiv archiv(file);
        archiv.setSchreiberfabrik([failAfter](const QString& path) {
            return std::make_unique<FailingFile>(path, failAfter);
        });
        QList<IoResult> results{archiv.Eintragen(ziehung(QDate(1986, 6, 1), 30)),
                                archiv.Entfernen(kSa1)};
        // An append writes a single record of 32 bytes, so a limit of 70 would never be reached.
        // With 16 or 31 part of a record may already be in the history itself and has to be taken
        // off again.
        if (failAfter < 32) results << archiv.Anhaengen(ziehung(kSa3, 1));
        for (const IoResult& r : results) {
            EXPECT_FALSE(r.ok) << failAfter;
            EXPECT_TRUE(r.error.contains(QStringLiteral("Speicherplatz"))) << r.error.toStdString();
        }
        EXPECT_EQ(Fixtures::fileBytes(file), vorher) << failAfter;
        EXPECT_FALSE(QFile::exists(archiv.einfuegeKopie()));
        EXPECT_FALSE(QFile::exists(archiv.entfernKopie()));
    }
}

TEST_F(ArchivTest, ADamagedFileIsReportedAndNotRewritten) {
    // Five extra bytes make the length 133, which is no multiple of the record size of 32.
    QByteArray kaputt = Fixtures::fileBytes(file) + QByteArray(5, 'x');
    Fixtures::writeBytes(file, kaputt);
    TZiehungsArchiv archiv(file);
    // All four calls run while the list is built, before the first check. Even a plain lookup must
    // report the damage, and each message has to name the file.
    for (const QString& fehler : {archiv.LetzteZiehung().error, archiv.Eintragen(ziehung(kSa1, 1)).error,
                                  archiv.Entfernen(kSa1).error, archiv.Anhaengen(ziehung(kSa3, 1)).error}) {
        EXPECT_TRUE(fehler.contains(file)) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QStringLiteral("beschädigt"))) << fehler.toStdString();
    }
    EXPECT_EQ(Fixtures::fileBytes(file), kaputt);
}

// Weekday and day number must agree with the QDate from tag() for any double a record might hold:
// dates with a time of day such as 41488.75, negative ones, fractions below zero, values far
// outside normal dates and NaN.
TEST(TZiehung, WeekdayAndDayNumberAreThoseOfTheCalendarDay) {
    const double tage[] = {0, 1, 2, 6, 7, 41488, 41488.75, 41494.999, -1, -1.5, -7, -693594, 2958465,
                           1e9 + 3, 5e12, -1e9 - 3, -5e12, std::nan("")};
    for (const double datum : tage) {
        TZiehung z;
        z.Datum = datum;
        EXPECT_EQ(z.wochentag(), z.tag().dayOfWeek()) << datum;
        EXPECT_EQ(z.julianischerTag(), z.tag().toJulianDay()) << datum;
    }
}
