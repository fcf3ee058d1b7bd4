/*
 * Turns a clock time into a seed that repeats after 2^32 milliseconds, about 49.7 days.
 */
#include "analyser/tips/zufallsgenerator.h"

quint32 Zufallsgenerator::Uhrsaat(const QDateTime& jetzt) {
    return static_cast<quint32>(static_cast<quint64>(jetzt.toMSecsSinceEpoch()));
}
