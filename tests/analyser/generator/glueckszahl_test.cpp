// "Glückszahl setzen" with scripted answers.
#include "analyser/generator/glueckszahl.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/texte/meldung.h"
#include "analyser/tips/zufallsgenerator.h"
#include "tests/support/scripteddialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(Glueckszahl, AnswerBecomesTheState) {
    const quint32 start = 123456789u;
    quint32 vorgeschlagen = start;
    // The expected proposal comes from a second generator started at the same state. Drawing it
    // moves vorgeschlagen on by one step, and that is the state expected to remain when the answer
    // is refused or cancelled.
    Zufallsgenerator vorschlag(vorgeschlagen);
    const int proposal = vorschlag.Random(99999);
    // A negative answer wraps into the unsigned state, so -1 becomes 0xFFFFFFFF, while
    // 123456789012 does not fit into 32 bits and is refused like "47a".
    const struct {
        std::optional<QString> antwort;
        quint32 zustand;
        bool meldung34;
    } faelle[] = {
        {QStringLiteral("4711"), 4711u, false},
        {QStringLiteral("-1"), 0xFFFFFFFFu, false},
        {QStringLiteral("123456789012"), vorgeschlagen, true},
        {QStringLiteral("47a"), vorgeschlagen, true},
        {std::nullopt, vorgeschlagen, false},  // cancelled
    };
    for (const auto& f : faelle) {
        ScriptedDialogs dialoge;
        dialoge.answerInput(f.antwort);
        TSitzung sitzung;
        sitzung.zufallszustand = start;
        Glueckszahl(sitzung, Meldung);
        EXPECT_EQ(sitzung.zufallszustand, f.zustand) << f.antwort.value_or("-").toStdString();
        EXPECT_EQ(dialoge.messages.contains(Meldung(34)), f.meldung34);
        // The log holds the question and, after a refused answer, the message as well. The check
        // is fatal because first() below needs an entry.
        ASSERT_EQ(dialoge.log.size(), f.meldung34 ? 2 : 1);
        EXPECT_TRUE(dialoge.log.first().contains(Meldung(30) + QStringLiteral(" (1-99999999)?")));
        EXPECT_TRUE(dialoge.log.first().contains(Meldung(31)));
        EXPECT_TRUE(dialoge.log.first().contains(QString::number(proposal)));
    }
}

}  // namespace
