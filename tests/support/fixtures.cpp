/*
 * Reads test data below the source tree and prepares files, file times and settings for a test.
 * The reading helpers hand back bytes, while the writing ones report trouble as GoogleTest
 * failures in the running test.
 */
#include "tests/support/fixtures.h"

#include "common/registrykey.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace Fixtures {

QString path(const QString& name) {
    return qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tests/fixtures/") + name;
}

QByteArray fileBytes(const QString& p) {
    QFile file(p);
    // A file that cannot be opened gives the same result as an empty one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QByteArray bytes(const QString& name) { return fileBytes(path(name)); }

void writeBytes(const QString& p, const QByteArray& data) {
    QFile file(p);
    // ASSERT_TRUE returns from this helper only; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << p.toStdString();
    ASSERT_EQ(file.write(data), data.size());
}

void age(const QString& path, int seconds) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::last_write_time(fs::path(QFile::encodeName(path).toStdString()),
                        fs::file_time_type::clock::now() - std::chrono::seconds(seconds), error);
    EXPECT_FALSE(error) << path.toStdString() << ": " << error.message();
}

QString writeSettings(const QString& application, const QList<std::pair<QString, QString>>& values) {
    RegistryKey key(QStringLiteral("Valdrup"), application);
    for (const auto& [name, value] : values) key.writeString(name, value);
    // ASSERT macros need a void function, so this one, which returns a name, uses EXPECT.
    EXPECT_TRUE(key.sync()) << key.writeError().toStdString();
    return key.fileName();
}

}  // namespace Fixtures
