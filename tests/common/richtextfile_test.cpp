/*
 * Encodes paragraphs as RTF and has the RtfReader of the test support parse them back, so a text
 * passes when it survives the round trip unchanged. The reader is the judge here, so the last test
 * makes sure it refuses malformed documents.
 */
#include "common/richtextfile.h"
#include "tests/support/rtfreader.h"
#include "tests/support/tempenvironment.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(RichTextFile, EveryLineIsOneParagraphAsWritten) {
    // The texts cover what RTF makes awkward: braces and backslashes are its own syntax, leading
    // blanks and empty paragraphs are easily lost, and the emoji takes two UTF-16 units.
    const QStringList faelle[] = {
        {QStringLiteral("Treffer von Ziehungen in der Datenbank"), QStringLiteral("0x    =>12"), QStringLiteral(" ")},
        {QStringLiteral("Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen"), QStringLiteral("ß€")},
        {QStringLiteral("{Klammern} und \\ Rückstrich"), QStringLiteral("Tab\tda"), QString()},
        {QStringLiteral("Как часто в следующем тираже"), QStringLiteral("Jak často 😀")},
        {QStringLiteral("  zwei Blanke vorn"), QStringLiteral("?")},
    };
    for (const QStringList& absaetze : faelle) {
        SCOPED_TRACE(absaetze.join(u'|').toStdString());
        const QByteArray rtf = RichTextFile::encodeParagraphs(absaetze);
        // Where char is signed, a byte such as 0xFC is negative and would pass as less than 0x80
        // without the cast.
        for (const char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
        EXPECT_EQ(RtfReader::paragraphs(rtf), absaetze);
    }
}

TEST(RichTextFile, ReplacesTheFile) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("Test.rtf"));
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt und lang genug, um nicht zu bleiben");
    alt.close();
    ASSERT_TRUE(RichTextFile::writeParagraphs(pfad, {QStringLiteral("neu")}).ok);
    QFile neu(pfad);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    EXPECT_EQ(RtfReader::paragraphs(neu.readAll()), QStringList{QStringLiteral("neu")});
}

TEST(RichTextFile, TheReaderRefusesBrokenDocuments) {
    // In order: a group never closed, text with no opening group, one closing brace too many, and
    // a hex escape without hex digits.
    for (const char* kaputt : {"{\\rtf1 offen\\par", "kein rtf\\par}", "{\\rtf1 a\\par}}", "{\\rtf1 \\'zz\\par}"}) {
        EXPECT_FALSE(RtfReader::paragraphs(kaputt).has_value()) << kaputt;
    }
}
