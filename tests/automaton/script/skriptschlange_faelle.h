#pragma once

// The script queue's cases, run on every editor it works on: typed tests
// over the editor, instantiated by each test program for its editors.
#include "automaton/script/skriptschlange.h"

#include <QStringList>

#include <gtest/gtest.h>

template <typename Editor>
class SkriptschlangeTest : public ::testing::Test {
protected:
    Editor editor;
};

TYPED_TEST_SUITE_P(SkriptschlangeTest);

TYPED_TEST_P(SkriptschlangeTest, CountsLinesAsATextFileDoes) {
    const std::pair<const char*, int> faelle[] = {{"", 0},     {"a", 1},   {"a\n", 1},
                                                  {"a\n\n", 2}, {"\nb", 2}, {"a\nb\nc", 3}};
    for (const auto& [text, anzahl] : faelle) {
        this->editor.setText(QString::fromUtf8(text));
        EXPECT_EQ(Skriptschlange(this->editor).count(), anzahl) << text;
    }
}

// Lines put into the editor come back as they were, a blank last line
// included: a script file that ends in a blank line holds its run there, and
// the "Test.vks" copy must keep it.
TYPED_TEST_P(SkriptschlangeTest, KeepsEveryLine) {
    const QStringList faelle[] = {{}, {"a"}, {"a", "b"}, {""}, {"a", ""}, {"a", "", ""}, {"", "b"}};
    for (const QStringList& zeilen : faelle) {
        Skriptschlange queue(this->editor);
        queue.setLines(zeilen);
        EXPECT_EQ(queue.count(), zeilen.size()) << zeilen.join('|').toStdString();
        EXPECT_EQ(queue.lines(), zeilen) << zeilen.join('|').toStdString();
    }
}

TYPED_TEST_P(SkriptschlangeTest, RemovesAndReplacesLines) {
    Skriptschlange queue(this->editor);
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

TYPED_TEST_P(SkriptschlangeTest, KeepsAnEmptyLineInTheMiddle) {
    Skriptschlange queue(this->editor);
    queue.setLines({"a", "", "b"});
    queue.removeLine(0);
    EXPECT_EQ(queue.lines(), (QStringList{"", "b"}));
    EXPECT_EQ(queue.count(), 2);
}

// A line break at the end stays where it is when the lines before it go.
TYPED_TEST_P(SkriptschlangeTest, RemovingTheLastLineTakesTheBreakBeforeIt) {
    Skriptschlange queue(this->editor);
    this->editor.setText(QStringLiteral("a\nb\n"));
    queue.removeLine(1);
    EXPECT_EQ(this->editor.text(), QStringLiteral("a\n"));
    this->editor.setText(QStringLiteral("a\nb"));
    queue.removeLine(1);
    EXPECT_EQ(this->editor.text(), QStringLiteral("a"));
    queue.removeLine(0);
    EXPECT_EQ(this->editor.text(), QString());
    queue.removeLine(0);
    EXPECT_EQ(this->editor.text(), QString());
}

// Every line keeps its number in the script while the lines around it go,
// so a failure names the line of the file.
TYPED_TEST_P(SkriptschlangeTest, LinesKeepTheirNumberInTheScript) {
    Skriptschlange queue(this->editor);
    queue.setLines({"a", "b", "c", "d", "e"});
    const int vorher = queue.headGeneration();
    queue.replaceLine(0, "a2");
    EXPECT_EQ(queue.headGeneration(), vorher);
    queue.removeLine(2);  // c
    queue.removeLine(0);  // a2
    EXPECT_NE(queue.headGeneration(), vorher);
    queue.removeLine(2);  // e, the last
    EXPECT_EQ(queue.lines(), (QStringList{"b", "d"}));
    EXPECT_EQ(queue.origin(0), 2);
    EXPECT_EQ(queue.origin(1), 4);
    EXPECT_EQ(queue.origin(2), 0);
    queue.replaceLine(1, "x\ny");
    EXPECT_EQ(queue.origin(1), 4);
    EXPECT_EQ(queue.origin(2), 4);
    queue.removeLine(0);
    queue.removeLine(0);
    queue.removeLine(0);
    EXPECT_EQ(queue.origin(0), 0);
    queue.setLines({"neu"});
    EXPECT_EQ(queue.origin(0), 1);
    this->editor.setText("getippt");
    EXPECT_EQ(queue.origin(0), 0);
}

REGISTER_TYPED_TEST_SUITE_P(SkriptschlangeTest, CountsLinesAsATextFileDoes, KeepsEveryLine, RemovesAndReplacesLines,
                            KeepsAnEmptyLineInTheMiddle, RemovingTheLastLineTakesTheBreakBeforeIt,
                            LinesKeepTheirNumberInTheScript);
