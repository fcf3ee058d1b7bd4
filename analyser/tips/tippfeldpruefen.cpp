/*
 * Normalises a tip field through TTipp::zahlAusText, so " 7" becomes "7" but "7 " becomes empty.
 */
#include "analyser/tips/tippfeldpruefen.h"

#include "analyser/tips/ttipp.h"

QString TippFeldPruefen(const QString& text) {
    const auto zahl = TTipp::zahlAusText(text);
    if (!zahl || *zahl <= 0 || *zahl >= 50) return {};
    return QString::number(*zahl);
}
