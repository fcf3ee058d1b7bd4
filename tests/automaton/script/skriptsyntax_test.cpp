// What the script editor colours in a line.
#include "automaton/script/skriptsyntax.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this printer through the argument's namespace, so it has to stay outside the
// unnamed namespace below. It shows a failed range as kind, start and length.
inline void PrintTo(const TSyntaxBereich& b, std::ostream* os) {
    *os << "{" << static_cast<int>(b.art) << "," << b.anfang << "," << b.laenge << "}";
}

namespace {

using Art = TSyntaxBereich::Art;

TEST(SkriptSyntax, ColoursWhatTheInterpreterReads) {
    struct Fall {
        const char* zeile;
        QList<TSyntaxBereich> bereiche;
    };
    // Start and length count characters. In "SETTEXT1=[TEXT2] und [ZAHL1]" the command fills 0 to
    // 8, the first placeholder 9 to 15, and the second starts at 21 after the five characters of "
    // und ". A misspelt command such as WARTZEIT: gets no range.
    const QList<Fall> faelle{
        {"", {}},
        {"// ein Kommentar", {{Art::Kommentar, 0, 16}}},
        {"  // eingerueckt", {{Art::Kommentar, 2, 14}}},
        {"WARTEZEIT:10", {{Art::Befehl, 0, 10}}},
        {"BEDINGUNGTEXT:>", {{Art::Befehl, 0, 14}}},
        {"SETTEXT1=[TEXT2] und [ZAHL1]", {{Art::Befehl, 0, 9}, {Art::Platzhalter, 9, 7}, {Art::Platzhalter, 21, 7}}},
        {"INDEX:INDEX,[INDEX<b>x</b>],CLICK", {{Art::Befehl, 0, 6}, {Art::Platzhalter, 12, 15}}},
        {"https://www.example.org/?a=1", {{Art::Adresse, 0, 28}}},
        {"www.example.org", {{Art::Adresse, 0, 15}}},
        {"2,5;[ZAHL1]+10;400", {{Art::Klick, 0, 3}, {Art::Platzhalter, 4, 7}}},
        {"WARTZEIT:10", {}},
        {"[BrowserWidth]", {{Art::Platzhalter, 0, 14}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        EXPECT_EQ(skriptSyntax(QString::fromUtf8(fall.zeile)), fall.bereiche);
    }
}

}  // namespace
