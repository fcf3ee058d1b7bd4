/*
 * Checks a history of tip sets that works as a stack of limited depth: merken puts a set on top
 * and zurueck takes the newest one off.
 */
#include "analyser/tips/ttippverlauf.h"

#include <gtest/gtest.h>

namespace {

TTippSatz satzMit(const QString& erste, bool gesperrt = false) {
    TTippSatz satz;
    satz.zeile(1).felder[0] = erste;
    satz.zeile(1).Gesperrt = gesperrt;
    satz.zeile(1).treffer = QStringLiteral("3");  // a check's result, not a tip
    return satz;
}

TEST(TTippVerlauf, GivesTheSetsBackNewestFirstWithoutTheCheckResults) {
    TTippVerlauf verlauf;
    EXPECT_TRUE(verlauf.leer());
    verlauf.merken(satzMit(QStringLiteral("1")));
    verlauf.merken(satzMit(QStringLiteral("2"), true));
    const TTippSatz neuester = verlauf.zurueck();
    EXPECT_EQ(neuester.zeile(1).felder[0], QStringLiteral("2"));
    EXPECT_TRUE(neuester.zeile(1).Gesperrt);
    EXPECT_EQ(neuester.zeile(1).treffer, QString());
    EXPECT_EQ(verlauf.zurueck().zeile(1).felder[0], QStringLiteral("1"));
    EXPECT_TRUE(verlauf.leer());
    // Taking from an empty history gives a default set instead of failing.
    EXPECT_EQ(verlauf.zurueck(), TTippSatz());
}

// Remembering an equal set again adds nothing, so a single zurueck empties the history. The loop
// then stores Tiefe + 1 different sets, one more than fit, and reading back ends at set 1.
TEST(TTippVerlauf, KeepsAnUnchangedSetOnceAndForgetsTheOldestBeyondItsDepth) {
    TTippVerlauf verlauf;
    verlauf.merken(satzMit(QStringLiteral("7")));
    verlauf.merken(satzMit(QStringLiteral("7")));
    verlauf.zurueck();
    EXPECT_TRUE(verlauf.leer());
    for (int i = 0; i <= TTippVerlauf::Tiefe; ++i) verlauf.merken(satzMit(QString::number(i)));
    for (int i = TTippVerlauf::Tiefe; i >= 1; --i) EXPECT_EQ(verlauf.zurueck().zeile(1).felder[0], QString::number(i));
    EXPECT_TRUE(verlauf.leer());  // set 0 went at the depth
}

}  // namespace
