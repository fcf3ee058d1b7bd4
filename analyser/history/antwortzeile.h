#pragma once

#include "analyser/history/tziehung.h"

#include <QDate>
#include <QStringList>
#include <QStringView>

#include <optional>

// The reply of the update server for one day: each line one draw of that
// day, "<any text>,n1,n2,n3,n4,n5,n6,n7;<further fields>".
namespace Antwortzeile {

// The draw of one reply line for the requested day: the numbers in the
// order of the line, every other field 0. None when the line lacks a
// separator, a field is not a number or a number is not 1 to 49.
std::optional<TZiehung> lesen(QStringView zeile, const QDate& tag);

// The lines of a reply body; a line end after the last line adds none.
QStringList zeilen(const QByteArray& body);

}  // namespace Antwortzeile
