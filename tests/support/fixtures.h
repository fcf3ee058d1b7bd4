#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// Fixture files live in tests/fixtures of the source tree.
namespace Fixtures {

QString path(const QString& name);
QByteArray bytes(const QString& name);
QByteArray fileBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// Sets the time of the last change of a file or folder `seconds` back.
void age(const QString& path, int seconds);
// Writes string values into the settings key of `application` (organisation
// "Valdrup") and returns the key's file.
QString writeSettings(const QString& application, const QList<std::pair<QString, QString>>& values);

}  // namespace Fixtures
