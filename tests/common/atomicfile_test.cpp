/*
 * Writes files through AtomicFile and TextFile and checks what is on the disk afterwards. A failed
 * write has to leave the old content, name the file in its error and leave no temporary file
 * behind. A successful one has to keep links and permissions. Each test makes its own temporary
 * folder or small file system.
 */
#include "common/atomicfile.h"
#include "common/textfile.h"
#include "tests/support/fixtures.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
// show.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    // Drops the file type and keeps the permission bits with setuid, setgid and sticky.
    return st.st_mode & 07777;
}

}  // namespace

TEST(AtomicFile, AFullDiskKeepsTheOldFileAndSaysSo) {
    FullFileSystem disk;
    if (!disk.mounted()) GTEST_SKIP() << disk.reason().toStdString();
    const QString file = disk.folder() + QStringLiteral("Adressen.txt");
    ASSERT_TRUE(TextFile::writeLines(file, {QStringLiteral("www.example.com")}));
    const QByteArray before = Fixtures::fileBytes(file);
    // The disk is filled only after the old file is complete, so there is content to lose.
    disk.fill(4096);

    // Larger than what is left, and small enough to sit in a write buffer.
    const IoResult r = TextFile::writeLines(file, QStringList(300, QStringLiteral("www.example.org/a/long/path")));
    // The 300 lines of 27 characters make at least 8100 bytes. Buffered data can fail as late as
    // the flush, so the result has to cover that step too.
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.error.contains(QStringLiteral("Adressen.txt"))) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(QStringLiteral("No space left"))) << r.error.toStdString();
    EXPECT_EQ(Fixtures::fileBytes(file), before);
    EXPECT_EQ(entries(disk.folder()), (QStringList{"Adressen.txt", "filler"})) << "no temporary file left";
}

TEST(AtomicFile, ALinkStaysALinkAndTheFileKeepsItsMode) {
    TempEnvironment env;
    const QString shared = env.path(QStringLiteral("shared.txt"));
    const QString link = env.path(QStringLiteral("link.txt"));
    ASSERT_TRUE(AtomicFile::write(shared, "old"));
    // Differs from the usual 0644, so a replacement with fresh permissions would be noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(shared, link));

    ASSERT_TRUE(AtomicFile::write(link, "new"));
    // Renaming a new file onto the link's own path would turn the link into a plain file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Fixtures::fileBytes(shared), QByteArray("new"));
    EXPECT_EQ(modeOf(shared), 0640u);
}

TEST(AtomicFile, ANewFileGetsTheUsualPermissions) {
    TempEnvironment env;
    // Fixes the result at 0666 without 022, which is 0644. The mask is process-wide and is put
    // back before the first assertion can leave the test.
    const mode_t old = ::umask(022);
    const QString file = env.path(QStringLiteral("neu.txt"));
    const IoResult r = AtomicFile::write(file, "x");
    ::umask(old);
    ASSERT_TRUE(r);
    EXPECT_EQ(modeOf(file), 0644u);
}

TEST(AtomicFile, AMissingFolderIsReportedAndNothingIsCreated) {
    TempEnvironment env;
    const IoResult r = AtomicFile::write(env.path(QStringLiteral("fehlt/tipp.vlt")), "x");
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.error.contains(QStringLiteral("fehlt/tipp.vlt"))) << r.error.toStdString();
    EXPECT_EQ(entries(env.programDir()), QStringList());
}

TEST(TextFile, AFirstLineStartingWithAByteOrderMarkSurvives) {
    TempEnvironment env;
    const QString file = env.path(QStringLiteral("t.txt"));
    // In UTF-8 this first character looks like a file's byte order mark, which a reader may drop.
    const QStringList lines{QStringLiteral("\uFEFFmarked"), QStringLiteral("b")};
    ASSERT_TRUE(TextFile::writeLines(file, lines));
    const auto back = TextFile::readLines(file);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.value, lines);
}
