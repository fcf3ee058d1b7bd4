/*
 * Runs the real program as a child process and checks what its --system command leaves behind:
 * exit code, standard output, standard error and the written tip file. starten gathers the first
 * three into a Lauf. haelt turns tip lines back into bit masks and passes them to
 * garantieErfuellt, so the guarantee is recomputed and not taken from the output. Two tests take
 * the good path, one to standard output and one to a file, and a table of wrong argument lists
 * covers the refusals.
 */
#include "analyser/systeme/systempruefung.h"
#include "common/textfile.h"
#include "tests/support/tempenvironment.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Lauf {
    int code = -1;
    QString aus, fehler;
};

// The real program, with no display, as a script starts it.
Lauf starten(const QStringList& argumente) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is passed on. Without these three the child inherits neither the
    // tester's display nor a Qt platform choice, so the outcome does not hang on where the tests
    // run.
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(TIRELO7_PROGRAMM), argumente);
    // Two minutes at most. EXPECT and not ASSERT, because ASSERT needs a function that returns
    // void.
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Fifteen distinct numbers in rising order. The bounds 5 and 41 expected below hold for this
// count.
const QString Fuenfzehn = QStringLiteral("1,3,5,8,12,17,20,23,27,30,33,38,41,44,49");

// Tips over the given numbers that the exact check accepts.
bool haelt(const QStringList& zeilen, const QString& zahlen, int t, int m) {
    const QStringList liste = zahlen.split(QLatin1Char(','));
    std::vector<std::uint64_t> masken;
    for (const QString& zeile : zeilen) {
        const QStringList tipp = zeile.split(QLatin1Char(','));
        if (tipp.size() != 7) return false;
        std::uint64_t maske = 0;
        for (const QString& z : tipp) {
            // The bit is the number's place in the list, not the number itself: "8" is fourth in
            // Fuenfzehn and sets bit 3. Text is compared, so a number outside the list or one with
            // a blank beside it gives -1 and fails the line.
            const qsizetype i = liste.indexOf(z);
            if (i < 0) return false;
            maske |= std::uint64_t{1} << i;
        }
        masken.push_back(maske);
    }
    // garantieErfuellt takes m before t, the other way round from haelt.
    return garantieErfuellt(static_cast<int>(liste.size()), m, t, masken);
}

TEST(Systemkommando, DruecktAnzahlGrenzeSekundenUndDieTipps) {
    const Lauf l = starten({QStringLiteral("--system"), Fuenfzehn, QStringLiteral("--guarantee"), QStringLiteral("3/4"),
                            QStringLiteral("--seconds"), QStringLiteral("0.5")});
    ASSERT_EQ(l.code, 0) << qPrintable(l.fehler);
    QStringList zeilen = l.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three header lines and at least one tip; the fixed indices below rely on this.
    ASSERT_GE(zeilen.size(), 4);
    const QRegularExpressionMatch anzahl = QRegularExpression(QStringLiteral("^Tips: (\\d+)$")).match(zeilen[0]);
    ASSERT_TRUE(anzahl.hasMatch()) << qPrintable(zeilen[0]);
    // 15 numbers have 1365 subsets of four, and one tip meets 7C3 * 8 + 7C4 = 315 of them in three
    // or more, so 1365 / 315 rounds up to 5.
    EXPECT_EQ(zeilen[1], QStringLiteral("Bound: 5"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Seconds: \\d+\\.\\d$")).match(zeilen[2]).hasMatch()) << qPrintable(zeilen[2]);
    zeilen = zeilen.mid(3);
    EXPECT_EQ(zeilen.size(), anzahl.captured(1).toInt());
    EXPECT_TRUE(haelt(zeilen, Fuenfzehn, 3, 4));
}

TEST(Systemkommando, SchreibtDieTippsInDieDatei) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("system.csv"));
    // Here the values are joined with '=', while the test above passes them as separate arguments;
    // both forms have to work.
    const Lauf l = starten({QStringLiteral("--system=") + Fuenfzehn, QStringLiteral("--guarantee=4/4"),
                            QStringLiteral("--seconds=0.3"), QStringLiteral("--out"), pfad});
    ASSERT_EQ(l.code, 0) << qPrintable(l.fehler);
    const IoValue<QStringList> zeilen = TextFile::readLines(pfad);
    ASSERT_TRUE(zeilen.ok);
    EXPECT_TRUE(l.aus.startsWith(QStringLiteral("Tips: %1\nBound: 41\n").arg(zeilen.value.size()))) << qPrintable(l.aus);
    EXPECT_TRUE(haelt(zeilen.value, Fuenfzehn, 4, 4));
}

struct Falsch {
    QStringList argumente;
    const char* meldung;
};

class SystemkommandoFalsch : public testing::TestWithParam<Falsch> {};

// Bad input: exit 2 and a line that says what is wrong, without a window.
TEST_P(SystemkommandoFalsch, EndetMitZweiUndSagtWarum) {
    const Lauf l = starten(GetParam().argumente);
    EXPECT_EQ(l.code, 2);
    EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(GetParam().meldung))) << qPrintable(l.fehler);
    // Standard output stays empty, so a script reading tips from it never takes an error text for
    // one.
    EXPECT_TRUE(l.aus.isEmpty());
}

const QString g = QStringLiteral("--guarantee");
const QString s = QStringLiteral("--system");

// Each list is meant to break one rule only: the one with 60 has eight numbers, so its count is
// fine and the range is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SystemkommandoFalsch,
    testing::Values(Falsch{{s, QStringLiteral("1,3,5,8,12,17,20,23,27,30,33,38,41,44,44"), g, QStringLiteral("3/4")},
                           "the number 44 is given twice"},
                    Falsch{{s, QStringLiteral("1,3,5,8,12,17,20,60"), g, QStringLiteral("3/4")}, "the number 60 is out of range"},
                    Falsch{{s, Fuenfzehn, g, QStringLiteral("5/4")}, "asks for more right (t) than drawn"},
                    Falsch{{s, QStringLiteral("1,3,5,8,12,17,20"), g, QStringLiteral("3/4")}, "7 numbers given"},
                    Falsch{{s, Fuenfzehn}, "--system needs --guarantee T/M"},
                    Falsch{{s, Fuenfzehn, g, QStringLiteral("3/4"), QStringLiteral("--seconds"), QStringLiteral("soon")},
                           "--seconds takes a number of seconds above 0, not 'soon'"},
                    Falsch{{g, QStringLiteral("3/4")}, "--guarantee, --seconds and --out belong to --system"},
                    Falsch{{s, Fuenfzehn, g}, "'--guarantee' needs a value"}));

}  // namespace
