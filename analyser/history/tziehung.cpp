#include "analyser/history/tziehung.h"

#include "common/tdatetime.h"

#include <algorithm>

QDate TZiehung::tag() const { return TDateTime::toDate(Datum); }

void TZiehung::setTag(const QDate& day) { Datum = TDateTime::fromDate(day); }

bool TZiehung::hatSpiel77() const {
    return std::any_of(Spiel77.begin(), Spiel77.end(), [](auto d) { return d != 0; });
}

bool TZiehung::hatSuper6() const {
    return std::any_of(Super6.begin(), Super6.end(), [](auto d) { return d != 0; });
}

QByteArray TZiehung::toRecord() const {
    QByteArray record = TDateTime::toBytes(Datum);
    record.reserve(RecordSize);
    for (auto n : Zahlen) record.append(static_cast<char>(n));
    record.append(static_cast<char>(Superzahl));
    for (auto d : Spiel77) record.append(static_cast<char>(d));
    for (auto d : Super6) record.append(static_cast<char>(d));
    record.append(3, '\0');
    return record;
}
