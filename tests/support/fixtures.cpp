#include "tests/support/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

namespace Fixtures {

QString path(const QString& name) {
    return qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tests/fixtures/") + name;
}

QByteArray fileBytes(const QString& p) {
    QFile file(p);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QByteArray bytes(const QString& name) { return fileBytes(path(name)); }

void writeBytes(const QString& p, const QByteArray& data) {
    QFile file(p);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << p.toStdString();
    ASSERT_EQ(file.write(data), data.size());
}

}  // namespace Fixtures
