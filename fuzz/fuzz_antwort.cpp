// A whole reply of the update server: whatever it sends, what is stored
// for the day is a handful of distinct draws of seven different numbers 1
// to 49, and what the player is shown of it stays short.
#include "analyser/history/antwortzeile.h"

#include <QDate>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Antwortzeile::Antwort antwort = Antwortzeile::auswerten(body, QDate(2020, 1, 4));
    if (antwort.ziehungen.size() > Antwortzeile::MaxZeilen) std::abort();
    if (!antwort.abgelehnt.isEmpty() && !antwort.ziehungen.isEmpty()) std::abort();
    for (qsizetype i = 0; i < antwort.ziehungen.size(); ++i) {
        const TZiehung& z = antwort.ziehungen.at(i);
        if (antwort.ziehungen.indexOf(z) != i) std::abort();
        auto zahlen = z.Zahlen;
        std::sort(zahlen.begin(), zahlen.end());
        if (zahlen.front() < 1 || zahlen.back() > 49) std::abort();
        if (std::adjacent_find(zahlen.begin(), zahlen.end()) != zahlen.end()) std::abort();
    }
    if (Antwortzeile::auszug(body).size() > Antwortzeile::MaxAuszug + 2) std::abort();
    return 0;
}
