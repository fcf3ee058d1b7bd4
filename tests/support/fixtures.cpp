#include "tests/support/fixtures.h"

#include "common/tdatetime.h"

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

QByteArray historyBytes(std::initializer_list<Draw> draws) {
    QByteArray out;
    for (const Draw& d : draws) {
        QByteArray record = TDateTime::toBytes(TDateTime::fromDate(d.date));
        for (int i = 0; i < 7; ++i) record.append(static_cast<char>(d.numbers.at(i)));
        record.append(static_cast<char>(d.numbers.size() > 7 ? d.numbers[7] : 0));
        record.append(16, '\0');
        out += record;
    }
    return out;
}

void writeHistory(const QString& p, std::initializer_list<Draw> draws) {
    writeBytes(p, historyBytes(draws));
}

}  // namespace Fixtures
