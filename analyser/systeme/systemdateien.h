#pragma once

#include "analyser/systeme/tsystemsuche.h"
#include "analyser/tips/ttippsatz.h"
#include "common/ioresult.h"

#include <QString>
#include <QStringList>

#include <vector>

// A system's tips as the files the player keeps: CSV with one tip a line,
// and tip files of twelve rows each.
namespace Systemdateien {

// "3,11,17,25,30,41,46", one line per tip.
QStringList csvZeilen(const TVerkuerztesSystem& system);
IoResult csvSchreiben(const QString& pfad, const TVerkuerztesSystem& system);

// The tips in rows of twelve: the first set holds tips 1 to 12, and so on.
std::vector<TTippSatz> tippsaetze(const TVerkuerztesSystem& system);

// Writes "<basis>_1.vlt", "<basis>_2.vlt", ... into `ordner`, twelve tips
// each, and gives their paths. A failure keeps the files written before it.
IoValue<QStringList> tippdateienSchreiben(const QString& ordner, const QString& basis,
                                          const TVerkuerztesSystem& system, const QString& losnummer);

}  // namespace Systemdateien
