/*
 * Gives the statistics tests a common fixture: a history file in a temporary folder, an archive
 * object on that same file, and short ways to build a period and read the bars of a result. A test
 * writes its draws with schreiben and then hands the archive, the period and deutscheMeldung to
 * the statistic it checks. The message function supplies fixed texts, so captions can be compared
 * word for word.
 */
#pragma once

#include "analyser/history/tziehungsarchiv.h"
#include "analyser/statistics/meldungsquelle.h"
#include "analyser/statistics/tauswertungszeitraum.h"
#include "analyser/statistics/tstatistikergebnis.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/tempenvironment.h"

#include <QList>

#include <gtest/gtest.h>

#include <map>

// The German messages the statistics put into their captions.
inline QString deutscheMeldung(int i) {
    // Built on the first call and kept for later ones.
    static const std::map<int, QString> texte = {
        {0, QStringLiteral("Zahlenverteilung")},
        {1, QStringLiteral("Ziehungen")},
        {2, QStringLiteral("Quersumme")},
        {3, QStringLiteral("Wie oft wurden die einzelnen Superzahlen gezogen?")},
        {9, QStringLiteral("Paare")},
        {10, QStringLiteral("gefunden")},
        {11, QStringLiteral("Dreier")},
        {13, QStringLiteral("Quersummenverteilung")},
        {14, QStringLiteral("Quersumme")},
        {15, QStringLiteral("Vierer")},
        {28, QStringLiteral("Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht "
                            "gezogen?")},
        {29, QStringLiteral("Zahlenverteilung des Tippes")},
        {38, QStringLiteral("Welche Superzahl wurde am längsten nicht gezogen?")},
        {40, QStringLiteral("Treffer von Ziehungen in der Datenbank")},
        {41, QStringLiteral("Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen")},
        {42, QStringLiteral("Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen")},
        {43, QStringLiteral("Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen")},
        {44, QStringLiteral("Anzahl der Primzahlen pro Tipp bei")},
        {45, QStringLiteral("waren Primzahlen")},
        {46, QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei")},
        {47, QStringLiteral("waren Ungerade")},
        {48, QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei")},
        {49, QStringLiteral("waren Gerade")},
    };
    const auto it = texte.find(i);
    // A number without a text comes back in angle brackets, for example <7>, so it shows up in the
    // caption instead of leaving a gap.
    return it == texte.end() ? QStringLiteral("<%1>").arg(i) : it->second;
}

// A history file in a throw-away program folder.
class StatistikTest : public ::testing::Test {
protected:
    void schreiben(std::initializer_list<Fixtures::Draw> ziehungen) {
        // Can be called again in the same test; archiv stays bound to this path.
        Fixtures::writeHistory(datei(), ziehungen);
    }
    QString datei() const { return env.path(QStringLiteral("ZahlenTir7.dat")); }
    static TAuswertungszeitraum zeitraum(QDate start, QDate ende, bool samstag = true,
                                         bool mittwoch = true) {
        // Both weekday boxes are on unless a test says otherwise.
        return {start, ende, Wochentagsfilter{samstag, mittwoch}};
    }
    // The values of the bars in position order.
    static QList<int> werte(const TStatistikErgebnis& e) {
        // Follows the stored order of the bars without sorting, so a comparison also notices bars
        // in the wrong order.
        QList<int> w;
        for (const TBalken& b : e.balken) w << b.wert;
        return w;
    }
    static QList<int> positionen(const TStatistikErgebnis& e) {
        QList<int> p;
        for (const TBalken& b : e.balken) p << b.position;
        return p;
    }

    // Has to stand before archiv, whose initialiser already asks it for the path; members are
    // built in the order of their declaration.
    TempEnvironment env;
    TZiehungsArchiv archiv{env.path(QStringLiteral("ZahlenTir7.dat"))};
};
