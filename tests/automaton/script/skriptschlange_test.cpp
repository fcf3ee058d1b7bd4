#include "automaton/script/skriptschlange.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

struct CountCase {
    const char* text;
    int count;
};

class SkriptschlangeCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(SkriptschlangeCount, CountsLinesAsATextFileDoes) {
    QTextDocument document;
    document.setPlainText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(Skriptschlange(&document).count(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Texts, SkriptschlangeCount,
                         ::testing::Values(CountCase{"", 0}, CountCase{"a", 1}, CountCase{"a\n", 1},
                                           CountCase{"a\n\n", 2}, CountCase{"\nb", 2},
                                           CountCase{"a\nb\nc", 3}));

// Lines put into the editor come back as they were, a blank last line
// included: a script file that ends in a blank line holds its run there, and
// the "Test.vks" copy must keep it.
class SkriptschlangeRoundTrip : public ::testing::TestWithParam<QStringList> {};

TEST_P(SkriptschlangeRoundTrip, KeepsEveryLine) {
    QTextDocument document;
    Skriptschlange queue(&document);
    queue.setLines(GetParam());
    EXPECT_EQ(queue.count(), GetParam().size());
    EXPECT_EQ(queue.lines(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lines, SkriptschlangeRoundTrip,
                         ::testing::Values(QStringList{}, QStringList{"a"}, QStringList{"a", "b"},
                                           QStringList{""}, QStringList{"a", ""}, QStringList{"a", "", ""},
                                           QStringList{"", "b"}));

TEST(Skriptschlange, RemovesAndReplacesLines) {
    QTextDocument document;
    Skriptschlange queue(&document);
    queue.setLines({"eins", "zwei", "drei"});
    queue.removeLine(0);
    EXPECT_EQ(queue.lines(), (QStringList{"zwei", "drei"}));
    queue.replaceLine(1, "DREI");
    EXPECT_EQ(queue.lines(), (QStringList{"zwei", "DREI"}));
    queue.removeLine(1);
    EXPECT_EQ(queue.lines(), QStringList{"zwei"});
    queue.removeLine(0);
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.line(0), QString());
}

TEST(Skriptschlange, KeepsAnEmptyLineInTheMiddle) {
    QTextDocument document;
    Skriptschlange queue(&document);
    queue.setLines({"a", "", "b"});
    queue.removeLine(0);
    EXPECT_EQ(queue.lines(), (QStringList{"", "b"}));
    EXPECT_EQ(queue.count(), 2);
}

}  // namespace
