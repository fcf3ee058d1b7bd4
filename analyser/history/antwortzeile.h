#pragma once

#include "analyser/history/tziehung.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QStringView>

#include <optional>

// The reply of the update server for one day: each line one draw of that
// day, "<any text>,n1,n2,n3,n4,n5,n6,n7;<further fields>".
namespace Antwortzeile {

// The draw of one reply line for the requested day: the numbers in the
// order of the line, every other field 0. None when the line lacks a
// separator, a field is not a number, a number is not 1 to 49 or comes twice.
std::optional<TZiehung> lesen(QStringView zeile, const QDate& tag);

// The lines of a reply body; a line end after the last line adds none.
QStringList zeilen(const QByteArray& body);

// A day has one draw and a reply line some 30 bytes: a reply beyond these
// is not an answer of the update server.
inline constexpr qint64 MaxBytes = 4096;
inline constexpr int MaxZeilen = 5;
inline constexpr int MaxAuszug = 300;  // characters of a bad reply shown

// The start of a reply as the player is shown it: plain text, at most
// MaxAuszug characters.
QString auszug(const QByteArray& body);

// What a whole reply of the requested day holds: its draws in line order,
// each once, up to the first line that cannot be read. A reply beyond the
// bounds above is refused as a whole: no draws, `abgelehnt` says why.
struct Antwort {
    QList<TZiehung> ziehungen;
    bool unlesbareZeile = false;
    QString abgelehnt;
};
Antwort auswerten(const QByteArray& body, const QDate& tag);

}  // namespace Antwortzeile
