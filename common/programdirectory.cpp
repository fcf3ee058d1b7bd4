#include "common/programdirectory.h"

#include <QCoreApplication>
#include <QDir>

QString programDirectory(const char* overrideVariable) {
    QString dir = qEnvironmentVariable(overrideVariable);
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath();
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}
