/*
 * Converts a draw's date to and from its day number and writes the draw as its 32-byte record, the
 * counterpart of fromRecord.
 */
#include "analyser/history/tziehung.h"

#include "common/tdatetime.h"

#include <algorithm>

QDate TZiehung::tag() const { return TDateTime::toDate(Datum); }

void TZiehung::setTag(const QDate& day) { Datum = TDateTime::fromDate(day); }

// Seven zeros stand for "none", so a drawn 0000000 could not be told apart from it.
bool TZiehung::hatSpiel77() const {
    return std::any_of(Spiel77.begin(), Spiel77.end(), [](auto d) { return d != 0; });
}

bool TZiehung::hatSuper6() const {
    return std::any_of(Super6.begin(), Super6.end(), [](auto d) { return d != 0; });
}

QByteArray TZiehung::toRecord() const {
    QByteArray record(RecordSize, Qt::Uninitialized);
    inRecord(record.data());
    return record;
}

void TZiehung::inRecord(char* record) const {
    quint64 bits = 0;
    std::memcpy(&bits, &Datum, sizeof bits);
    qToLittleEndian(bits, record);
    auto* bytes = reinterpret_cast<std::uint8_t*>(record);
    std::memcpy(bytes + 8, Zahlen.data(), 7);
    bytes[15] = Superzahl;
    std::memcpy(bytes + 16, Spiel77.data(), 7);
    std::memcpy(bytes + 23, Super6.data(), 6);
    // toRecord hands over uninitialized memory, so these bytes must be written too.
    std::memset(bytes + 29, 0, 3);
}
