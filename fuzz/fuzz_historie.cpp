// The history file: any bytes, damaged or not, are read, searched and
// walked without harm.
#include "analyser/history/tziehungsarchiv.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ZahlenTir7.dat"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    // Only a crash or a hang counts here; what each call returns does not.
    const TZiehungsArchiv historie(path);
    (void)historie.anzahl();
    (void)historie.LetzteZiehung();
    (void)historie.ZiehungAnPosition(1);
    (void)historie.ErsteZiehungAb(QDate(2011, 5, 22));
    TZeitraum zeitraum;
    zeitraum.von = QDate(1955, 1, 1);
    zeitraum.bis = QDate(2100, 1, 1);
    (void)historie.Durchlaufen(zeitraum, [](const TZiehung& ziehung) { ziehung.tag(); });
    (void)historie.lesen([](const TZiehung& ziehung, int) {
        TZiehung::fromRecord(ziehung.toRecord().constData());
        return true;
    });

    // The rewrites refuse a damaged file and keep a sound one sound.
    TZiehungsArchiv schreibbar(path);
    TZiehung neu;
    neu.setTag(QDate(2020, 1, 4));
    for (int k = 0; k < 7; ++k) neu.Zahlen[k] = static_cast<std::uint8_t>(k + 1);
    (void)schreibbar.Eintragen(neu);
    (void)schreibbar.Entfernen(QDate(2020, 1, 8));
    return 0;
}
