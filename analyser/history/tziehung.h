#pragma once

#include <QByteArray>
#include <QDate>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

// One draw of the 7-of-49 lottery, as one 32-byte record of the history file.
struct TZiehung {
    static constexpr int RecordSize = 32;

    double Datum = 0;                      // days since 30.12.1899, whole day
    std::array<std::uint8_t, 7> Zahlen{};  // the seventh is the bonus number
    std::uint8_t Superzahl = 0;            // 0 when the draw has none
    std::array<std::uint8_t, 7> Spiel77{};
    std::array<std::uint8_t, 6> Super6{};

    QDate tag() const;
    // tag().toJulianDay() and tag().dayOfWeek() without building the date:
    // passes over the whole history ask them of every record.
    qint64 julianischerTag() const;
    int wochentag() const;
    // Whole days since 30 December 1899 as tag() counts them.
    qint64 tageSeitEpoche() const;
    void setTag(const QDate& day);
    // The plain sum of the seven numbers, bonus included.
    int quersumme() const {
        int summe = 0;
        for (const int n : Zahlen) summe += n;
        return summe;
    }
    bool hatSpiel77() const;
    bool hatSuper6() const;

    // Little-endian image, byte by byte; reserved bytes 29 to 31 are 0.
    QByteArray toRecord() const;
    // The same image into 32 bytes of a larger buffer.
    void inRecord(char* record) const;
    static TZiehung fromRecord(const char* record);
    // Only the date of a record, as fromRecord reads it.
    static double datumAusRecord(const char* record);

    bool operator==(const TZiehung&) const = default;
};

// Inline, since every pass over the history runs them for every record.

inline qint64 TZiehung::tageSeitEpoche() const {
    // The day tag() makes of a damaged date too: clamped where it clamps.
    constexpr double kFarthest = 1e9;
    if (std::isnan(Datum)) return 0;
    const double begrenzt = std::clamp(Datum, -kFarthest, kFarthest);
    const auto ganz = static_cast<qint64>(begrenzt);  // towards zero; the floor below
    return ganz - (static_cast<double>(ganz) > begrenzt ? 1 : 0);
}

inline qint64 TZiehung::julianischerTag() const {
    constexpr qint64 kEpoche = 2415019;  // 30 December 1899
    return kEpoche + tageSeitEpoche();
}

inline int TZiehung::wochentag() const {
    // Shifted by whole weeks into unsigned 32 bits, where the remainder is
    // cheap; day 0 was a Saturday.
    constexpr qint64 kWochen = 7 * 200000000;
    const auto tag = static_cast<std::uint32_t>(tageSeitEpoche() + kWochen);
    return static_cast<int>((tag % 7 + Qt::Saturday - 1) % 7) + 1;
}

inline double TZiehung::datumAusRecord(const char* record) {
    const quint64 bits = qFromLittleEndian<quint64>(record);
    double datum = 0;
    std::memcpy(&datum, &bits, sizeof bits);
    // A damaged date (not finite) reads as 0 rather than poisoning comparisons.
    return std::isfinite(datum) ? datum : 0;
}

inline TZiehung TZiehung::fromRecord(const char* record) {
    TZiehung z;
    // Decoded in place, nothing allocated.
    z.Datum = datumAusRecord(record);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(record);
    std::memcpy(z.Zahlen.data(), bytes + 8, 7);
    z.Superzahl = bytes[15];
    std::memcpy(z.Spiel77.data(), bytes + 16, 7);
    std::memcpy(z.Super6.data(), bytes + 23, 6);
    return z;
}
