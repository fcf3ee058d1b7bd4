#include "analyser/statistics/ziehungsvergleich.h"
#include "tests/analyser/statistics/statistiktest.h"

#include <map>

namespace {

TZiehung ziehung(const QDate& tag, std::array<std::uint8_t, 7> zahlen) {
    TZiehung z;
    z.setTag(tag);
    z.Zahlen = zahlen;
    return z;
}

// Five draws: the second repeats the first; the others share 0 to 3
// numbers with each other.
std::vector<TZiehung> historie() {
    return {ziehung({2024, 1, 3}, {1, 2, 3, 4, 5, 6, 7}),        ziehung({2024, 1, 6}, {1, 2, 3, 4, 5, 6, 7}),
            ziehung({2024, 1, 10}, {1, 2, 3, 10, 11, 12, 13}),   ziehung({2024, 1, 13}, {20, 21, 22, 23, 24, 25, 26}),
            ziehung({2024, 1, 17}, {1, 2, 20, 21, 30, 31, 32})};
}

using Werte = std::map<int, int>;  // s -> count; others 0

std::array<int, 8> feld(const Werte& w) {
    std::array<int, 8> a{};
    for (const auto& [s, n] : w) a[s] = n;
    return a;
}

struct Fall {
    const char* name;
    int start;
    QDate von;
    int schwelle;
    std::vector<bool> antworten;   // to the questions, in order
    QList<QDate> gefragt;          // the earlier draws asked about
    bool vollstaendig;             // no No ended it
    Werte frueher, naechste, uebernaechste, ueberuebernaechste;
    int erledigt, gesamt;
    int position;                  // the current draw afterwards
    int verglichen;                // the draw in row 1 afterwards
};

}  // namespace

TEST(Ziehungsvergleich, CountsSharedNumbersWithEarlierAndFollowingDraws) {
    const QDate vorher(2024, 1, 1), erste(2024, 1, 3), zweite(2024, 1, 6);
    // From the first draw on, every count: the repeated draw shares 7.
    const Werte frueher{{0, 3}, {3, 2}, {7, 1}}, naechste{{0, 1}, {2, 1}, {3, 1}, {7, 1}},
        uebernaechste{{0, 1}, {2, 1}, {3, 1}}, ueberuebernaechste{{0, 1}, {2, 1}};
    const Fall faelle[] = {
        {"no question above 7", 0, vorher, 8, {}, {}, true, frueher, naechste, uebernaechste, ueberuebernaechste, 4,
         4, 4, 3},
        {"the repeated draw is asked about", 0, vorher, 7, {true}, {erste}, true, frueher, naechste, uebernaechste,
         ueberuebernaechste, 4, 4, 4, 3},
        {"every earlier draw from 0 on", 3, vorher, 0, {true, true, true}, {erste, zweite, QDate(2024, 1, 10)}, true,
         {{0, 3}}, {{2, 1}}, {}, {}, 1, 1, 4, 3},
        {"No ends it", 0, vorher, 6, {false}, {erste}, false, {{7, 1}}, {{7, 1}}, {{3, 1}}, {{0, 1}}, 1, 4, 1, 1},
        // The last but one: a next draw, no second-next, no third-next.
        {"last but one", 3, vorher, 8, {}, {}, true, {{0, 3}}, {{2, 1}}, {}, {}, 1, 1, 4, 3},
        // Two before the last: a next and a second-next draw, then the last
        // but one.
        {"two before the last", 2, vorher, 8, {}, {}, true, {{3, 2}, {0, 3}}, {{0, 1}, {2, 1}}, {{2, 1}}, {}, 2, 2,
         4, 3},
        // The last draw alone: compared with the earlier ones only.
        {"the last", 4, vorher, 8, {}, {}, true, {{2, 4}}, {}, {}, {}, 1, 1, 4, 4},
        // Earlier draws count from the period's start on, the start day too.
        {"period starts at the second draw", 2, zweite, 8, {}, {}, true, {{3, 1}, {0, 2}}, {{0, 1}, {2, 1}}, {{2, 1}},
         {}, 2, 2, 4, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TZiehungsvergleich v(historie(), f.start, f.von, f.schwelle);
        EXPECT_EQ(v.gesamt(), f.gesamt);
        QList<QDate> gefragt;
        std::size_t antwort = 0;
        const auto frage = [&](const TZiehung& z) {
            gefragt << z.tag();
            return antwort < f.antworten.size() && f.antworten[antwort++];
        };
        bool vollstaendig = true;
        int schritte = 0;
        while (!v.fertig() && schritte++ < 10) vollstaendig = v.Vergleichen(frage) && vollstaendig;
        EXPECT_TRUE(v.fertig());
        EXPECT_EQ(vollstaendig, f.vollstaendig);
        EXPECT_EQ(gefragt, f.gefragt);
        EXPECT_EQ(v.tabelle().frueher, feld(f.frueher));
        EXPECT_EQ(v.tabelle().naechste, feld(f.naechste));
        EXPECT_EQ(v.tabelle().uebernaechste, feld(f.uebernaechste));
        EXPECT_EQ(v.tabelle().ueberuebernaechste, feld(f.ueberuebernaechste));
        EXPECT_EQ(v.erledigt(), f.erledigt);
        EXPECT_EQ(v.position(), f.position);
        EXPECT_EQ(v.verglichene().tag(), historie()[f.verglichen].tag());
    }
}

TEST(Ziehungsvergleich, ANumberStandingTwiceCountsOncePerEqualField) {
    // A damaged record: as the first tip row, its 1 meets the drawn 1 twice.
    std::vector<TZiehung> h{ziehung({2024, 1, 3}, {1, 2, 3, 4, 5, 6, 7}), ziehung({2024, 1, 6}, {1, 1, 2, 3, 4, 5, 6})};
    TZiehungsvergleich v(std::move(h), 1, {}, 8);
    ASSERT_TRUE(v.Vergleichen([](const TZiehung&) { return true; }));
    EXPECT_EQ(v.tabelle().frueher, feld({{7, 1}}));
}

TEST(Ziehungsvergleich, TheReportHasOneLinePerCountUnderEachHeading) {
    TVergleichstabelle t;
    t.frueher = feld({{0, 3}, {7, 1}});
    t.naechste = feld({{2, 12}});
    t.ueberuebernaechste = feld({{1, 5}});
    QStringList soll{QStringLiteral("Treffer von Ziehungen in der Datenbank")};
    const auto block = [&](const std::array<int, 8>& werte) {
        for (int s = 0; s <= 7; ++s) soll << QStringLiteral("%1x    =>%2").arg(s).arg(werte[s]);
    };
    block(t.frueher);
    for (const auto& [titel, werte] :
         {std::pair{"Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen", t.naechste},
          std::pair{"Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen", t.uebernaechste},
          std::pair{"Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen", t.ueberuebernaechste}}) {
        soll << QStringLiteral(" ") << QString::fromUtf8(titel);
        block(werte);
    }
    ASSERT_EQ(soll.size(), 39);
    EXPECT_EQ(soll[1], QStringLiteral("0x    =>3"));
    EXPECT_EQ(TZiehungsvergleich::Bericht(t, deutscheMeldung), soll);
}
