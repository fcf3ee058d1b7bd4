#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>

// Dates as the original file formats keep them: a double counting days since
// 30 December 1899, the fraction being the time of day.
namespace TDateTime {

QDate epoch();
double fromDate(const QDate& date);
QDate toDate(double value);  // the whole day; the time part is dropped
double fromDateTime(const QDateTime& dateTime);
QDateTime toDateTime(double value);

// The 8-byte little-endian image of the double, as stored in the settings.
QByteArray toBytes(double value);
bool fromBytes(const QByteArray& bytes, double* value);

}  // namespace TDateTime
