#pragma once

#include <QByteArray>
#include <QDate>

#include <array>
#include <cstdint>

// One draw of the 7-of-49 lottery, as one 32-byte record of the history file.
struct TZiehung {
    static constexpr int RecordSize = 32;

    double Datum = 0;                      // days since 30.12.1899, whole day
    std::array<std::uint8_t, 7> Zahlen{};  // the seventh is the bonus number
    std::uint8_t Superzahl = 0;            // 0 when the draw has none
    std::array<std::uint8_t, 7> Spiel77{};
    std::array<std::uint8_t, 6> Super6{};

    QDate tag() const;
    void setTag(const QDate& day);
    // The plain sum of the seven numbers, bonus included.
    int quersumme() const;
    bool hatSpiel77() const;
    bool hatSuper6() const;

    // Little-endian image, byte by byte; reserved bytes 29 to 31 are 0.
    QByteArray toRecord() const;
    static TZiehung fromRecord(const char* record);

    bool operator==(const TZiehung&) const = default;
};
