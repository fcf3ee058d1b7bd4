/*
 * Locates a program in a list of folders, composes its call and starts it without waiting for its
 * end. Finden() looks for an executable file, Aufruf() only puts arguments and environment
 * together, and Starten() turns that into a process id or an error text.
 */
#include "analyser/output/pagorexstart.h"

#include "common/handoffenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace PagorexStart {

namespace {

QString inOrdner(const QString& ordner) {
    return QDir(ordner).absoluteFilePath(QString::fromLatin1(Programmname));
}

bool ausfuehrbar(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.isFile() && info.isExecutable();
}

}  // namespace

TFund Finden(const QString& pfadWert, const QString& eigenerOrdner, const QString& suchpfad) {
    TFund fund;
    QStringList ordner;
    // A set path replaces the whole search: when the program is not there, neither the own folder
    // nor the search path is tried.
    if (!pfadWert.isEmpty()) {
        ordner << pfadWert;
    } else {
        ordner << eigenerOrdner;
        for (const QString& o : suchpfad.split(QDir::listSeparator(), Qt::SkipEmptyParts)) ordner << o;
    }
    for (const QString& o : ordner) {
        // Noted before the test, so the list also holds the folder of the hit and, without a hit,
        // every folder tried.
        fund.gesucht << QDir::toNativeSeparators(QDir::cleanPath(o));
        if (ausfuehrbar(inOrdner(o))) {
            fund.programm = inOrdner(o);
            break;
        }
    }
    return fund;
}

TAufruf Aufruf(const QString& programm, const QString& skript, const TUebergabeWerte& werte,
               const QProcessEnvironment& basis) {
    TAufruf a{programm,
              {QStringLiteral("START"), skript, werte.zahl1, werte.text1, werte.zahl2, QString()},
              basis};
    const QString variable = QString::fromLatin1(HandoffEnvironment::Text2Variable);
    // Without a password the variable is removed, since the child would otherwise inherit a value
    // that `basis` already carries.
    if (werte.text2.isEmpty()) a.umgebung.remove(variable);
    else a.umgebung.insert(variable, werte.text2);
    return a;
}

IoValue<qint64> Starten(const TAufruf& aufruf) {
    QProcess prozess;
    prozess.setProgram(aufruf.programm);
    prozess.setArguments(aufruf.argumente);
    prozess.setProcessEnvironment(aufruf.umgebung);
    prozess.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!prozess.startDetached(&pid)) {
        return IoValue<qint64>::failure(QStringLiteral("\"%1\" kann nicht gestartet werden: %2")
                                            .arg(QDir::toNativeSeparators(aufruf.programm), prozess.errorString()));
    }
    return IoValue<qint64>::success(pid);
}

}  // namespace PagorexStart
