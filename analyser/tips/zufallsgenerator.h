#pragma once

#include <QDateTime>
#include <QtGlobal>

// The analyser's one pseudo-random generator: a 32-bit linear congruential
// generator whose state is the session's (TSitzung::zufallszustand), so the
// tip generator, the number selection dialog and the back-test all advance
// the same sequence. With the same seed they draw the same numbers.
class Zufallsgenerator {
public:
    explicit Zufallsgenerator(quint32& zustand) : m_zustand(zustand) {}

    // S := S * 134775813 + 1 (mod 2^32); the new state.
    quint32 Naechster();
    // An integer from 0 to n - 1: the upper 32 bits of the advanced state
    // times n. n below 1 gives 0 (the state still advances).
    int Random(int n);

    quint32 zustand() const { return m_zustand; }
    // A number the user enters is taken as its 32-bit two's-complement
    // pattern.
    void setZustand(qint32 zahl) { m_zustand = static_cast<quint32>(zahl); }

    // The seed taken from the clock when the main window is first shown:
    // the low 32 bits of the milliseconds since the epoch.
    static quint32 Uhrsaat(const QDateTime& jetzt);

private:
    quint32& m_zustand;
};

// Inline: the tip generator draws seven or more numbers per attempt.

inline quint32 Zufallsgenerator::Naechster() {
    // Unsigned arithmetic wraps, which is the modulus.
    m_zustand = m_zustand * 134775813u + 1u;
    return m_zustand;
}

inline int Zufallsgenerator::Random(int n) {
    const quint32 s = Naechster();
    if (n < 1) return 0;
    return static_cast<int>((static_cast<quint64>(s) * static_cast<quint64>(n)) >> 32);
}
