/*
 * Turns typed text into a task and decides whether it can be searched. An error comes back as a
 * sentence and success as an empty optional, so a filled result means failure. The two readers
 * check just the form of the text; ranges, duplicates and the size of the system are left to
 * pruefen(), which has to run after them.
 */
#include "analyser/systeme/tsystemaufgabe.h"

#include "analyser/systeme/untergrenze.h"

#include <QStringList>

#include <algorithm>

std::optional<QString> TSystemaufgabe::pruefen() {
    std::sort(zahlen.begin(), zahlen.end());
    for (const int z : zahlen) {
        if (z < 1 || z > HoechsteZahl) return QStringLiteral("the number %1 is out of range 1 to %2").arg(z).arg(HoechsteZahl);
    }
    // Finds equal neighbours, which is enough because of the sort above: 7,3,7 has become 3,7,7.
    const auto doppelt = std::adjacent_find(zahlen.begin(), zahlen.end());
    if (doppelt != zahlen.end()) return QStringLiteral("the number %1 is given twice").arg(*doppelt);
    if (v() < MinZahlen || v() > MaxZahlen) {
        return QStringLiteral("%1 numbers given, a system takes %2 to %3").arg(v()).arg(MinZahlen).arg(MaxZahlen);
    }
    if (t < 1 || m > TippGroesse) return QStringLiteral("the guarantee needs 1 <= t <= m <= %1").arg(TippGroesse);
    if (t > m) return QStringLiteral("the guarantee %1/%2 asks for more right (t) than drawn among the numbers (m)").arg(t).arg(m);
    if (v() < m) return QStringLiteral("fewer numbers (%1) than the guarantee's m (%2)").arg(v()).arg(m);
    // Comes last, when the checks above have confined v, m and t.
    const std::uint64_t mindestens = untergrenze(v(), TippGroesse, m, t);
    if (mindestens > MaxTipps) {
        return QStringLiteral("the guarantee %1/%2 over %3 numbers needs at least %4 tips, more than %5")
            .arg(t).arg(m).arg(v()).arg(mindestens).arg(MaxTipps);
    }
    return std::nullopt;
}

namespace {

std::optional<int> ganzeZahl(const QString& text) {
    bool ok = false;
    const int z = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return z;
}

}  // namespace

std::optional<QString> zahlenLesen(const QString& text, std::vector<int>& zahlen) {
    zahlen.clear();
    // Empty text still splits into one empty item and so is an error. After an error zahlen keeps
    // the items before the bad one: 1,x leaves 1.
    const QStringList teile = text.split(QLatin1Char(','));
    for (const QString& teil : teile) {
        const std::optional<int> z = ganzeZahl(teil);
        if (!z) return QStringLiteral("'%1' is not a number").arg(teil.trimmed());
        zahlen.push_back(*z);
    }
    return std::nullopt;
}

std::optional<QString> garantieLesen(const QString& text, int& t, int& m) {
    const QStringList teile = text.split(QLatin1Char('/'));
    // The size is tested before indexing, since 3 alone gives one part; t and m stay untouched on
    // an error.
    const std::optional<int> a = teile.size() == 2 ? ganzeZahl(teile[0]) : std::nullopt;
    const std::optional<int> b = teile.size() == 2 ? ganzeZahl(teile[1]) : std::nullopt;
    if (!a || !b) return QStringLiteral("the guarantee '%1' is not of the form T/M, for example 3/4").arg(text);
    t = *a;
    m = *b;
    return std::nullopt;
}
