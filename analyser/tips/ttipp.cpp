#include "analyser/tips/ttipp.h"

#include <algorithm>

std::optional<int> TTipp::zahlAusText(const QString& text) {
    // Leading blanks are tolerated, as the original conversion did; trailing
    // ones and anything else make the text no number.
    const QString t = text.trimmed();
    if (t.isEmpty() || text.back().isSpace()) return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return n;
}

TTipp TTipp::ausTexten(const TTippTexte& texte) {
    TTipp tipp;
    for (int i = 0; i < 7; ++i) tipp.zahlen[i] = zahlAusText(texte[i]);
    return tipp;
}

bool TTipp::vollstaendig() const {
    return std::all_of(zahlen.begin(), zahlen.end(), [](const auto& z) { return z.has_value(); });
}

int TTipp::quersumme() const {
    int summe = 0;
    for (const auto& z : zahlen) summe += z.value_or(0);
    return summe;
}

TTippTexte TTipp::texte() const {
    TTippTexte texte;
    for (int i = 0; i < 7; ++i) {
        if (zahlen[i]) texte[i] = QString::number(*zahlen[i]);
    }
    return texte;
}
