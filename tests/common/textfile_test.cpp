/*
 * Checks how bytes become text, how text becomes lines, and that lines written to a file come back
 * equal. Reading accepts several encodings and line ends, while writing produces just one form,
 * UTF-8 with CR LF.
 */
#include "common/textfile.h"
#include "tests/support/fixtures.h"
#include "tests/support/tempenvironment.h"

#include <gtest/gtest.h>

TEST(TextFile, DecodesByMarkThenUtf8ThenWindows1252) {
    // The literals are split because a hex escape swallows following hex digits: "\x9F" directly
    // before an e would read as \x9Fe. The UTF-16 cases contain zero bytes and need their length
    // given. In the last case 0xFC is not valid UTF-8, so the whole text is taken as Windows-1252,
    // where 0x80 is the euro sign.
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"\xEF\xBB\xBF" "Gr\xC3\xBC\xC3\x9F" "e", QStringLiteral("Grüße")},
        {QByteArray("\xFF\xFE" "a\0\xFC\0", 6), QStringLiteral("aü")},
        {QByteArray("\xFE\xFF\0a\0\xFC", 6), QStringLiteral("aü")},
        {"Gr\xC3\xBC\xC3\x9F" "e", QStringLiteral("Grüße")},
        {"Gr\xFC\xDF" "e \x80 \x93x\x94", QStringLiteral("Grüße € “x”")},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFile::decode(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST(TextFile, EveryLineEndEndsALine) {
    EXPECT_EQ(TextFile::splitLines(QStringLiteral("a\r\nb\nc\rd")),
              (QStringList{"a", "b", "c", "d"}));
    // CR LF is one end, not two, and a line end at the very end of the text opens no further line.
    EXPECT_EQ(TextFile::splitLines(QStringLiteral("a\r\n\r\nb\r\n")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(TextFile::splitLines(QString()), QStringList());
}

TEST(TextFile, WritesUtf8WithCrLfAndReadsItBack) {
    TempEnvironment env;
    const QString file = env.path(QStringLiteral("t.txt"));
    ASSERT_TRUE(TextFile::writeLines(file, {QStringLiteral("Übung"), QString(), QStringLiteral("3")}));
    // The last line gets its CR LF too, and the empty line is a CR LF alone.
    EXPECT_EQ(Fixtures::fileBytes(file), QByteArray("\xC3\x9C" "bung\r\n\r\n3\r\n"));
    const auto back = TextFile::readLines(file);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.value, (QStringList{"Übung", "", "3"}));
}

TEST(TextFile, ReportsTheFileThatCannotBeRead) {
    const auto r = TextFile::readLines(QStringLiteral("/nonexistent/x.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("/nonexistent/x.txt")));
}
