#include "analyser/tips/zufallsgenerator.h"

quint32 Zufallsgenerator::Naechster() {
    // Unsigned arithmetic wraps, which is the modulus.
    m_zustand = m_zustand * 134775813u + 1u;
    return m_zustand;
}

int Zufallsgenerator::Random(int n) {
    const quint32 s = Naechster();
    if (n < 1) return 0;
    return static_cast<int>((static_cast<quint64>(s) * static_cast<quint64>(n)) >> 32);
}

quint32 Zufallsgenerator::Uhrsaat(const QDateTime& jetzt) {
    return static_cast<quint32>(static_cast<quint64>(jetzt.toMSecsSinceEpoch()));
}
