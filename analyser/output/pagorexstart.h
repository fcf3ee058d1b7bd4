#pragma once

#include "analyser/shell/optionen.h"
#include "common/ioresult.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Finding the executable of Pagorex and starting it with a filled script.
namespace PagorexStart {

inline constexpr const char* Programmname = "Pagorex";

struct TFund {
    QString programm;    // the executable; empty when none was found
    QStringList gesucht; // the folders looked in, in order
};

// The folder of "Path" when it is set; otherwise the analyser's own folder
// (both programs are delivered together), then each folder of the search
// path `suchpfad` (the PATH variable's form).
TFund Finden(const QString& pfadWert, const QString& eigenerOrdner, const QString& suchpfad);

// What is started: START, the script, ZAHL1, TEXT1, ZAHL2 and an empty
// TEXT2 as arguments of their own (nothing goes through a shell, so blanks
// stay inside their argument), the password in the child's environment
// instead of its command line.
struct TAufruf {
    QString programm;
    QStringList argumente;
    QProcessEnvironment umgebung;
};
TAufruf Aufruf(const QString& programm, const QString& skript, const TUebergabeWerte& werte,
               const QProcessEnvironment& basis = QProcessEnvironment::systemEnvironment());

// Starts the program detached; its process id, or why it could not start.
IoValue<qint64> Starten(const TAufruf& aufruf);

}  // namespace PagorexStart
