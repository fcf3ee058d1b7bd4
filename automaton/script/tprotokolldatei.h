#pragma once

#include "automaton/script/tlaufprotokoll.h"
#include "common/ioresult.h"

#include <QFile>
#include <QString>

// A run log on disk: one JSON line per entry, appended and flushed as each
// entry comes, so a run that is killed leaves every line it ran.
class TProtokolldatei {
public:
    // Appends to the file. One that has grown beyond `hoechstens` bytes (0:
    // no limit) is renamed to NAME.1 (replacing an older one) first.
    static IoResult oeffnen(TProtokolldatei& datei, const QString& pfad, qint64 hoechstens = 0);
    // Begins the file anew: the log of one run.
    static IoResult neu(TProtokolldatei& datei, const QString& pfad);

    bool istOffen() const { return m_datei.isOpen(); }
    QString pfad() const { return m_datei.fileName(); }
    // False after a write error; the error string names the file.
    IoResult schreibe(const TLaufEintrag& eintrag);
    void schliessen() { m_datei.close(); }

private:
    IoResult oeffne(const QString& pfad, QIODevice::OpenMode art);

    QFile m_datei;
};
