#pragma once

#include <QByteArray>
#include <QString>

// Fixture files live in tests/fixtures of the source tree.
namespace Fixtures {

QString path(const QString& name);
QByteArray bytes(const QString& name);
QByteArray fileBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

}  // namespace Fixtures
