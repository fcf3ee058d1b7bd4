/*
 * Converts between numbers and the text scripts use. format and parse follow the default locale's
 * decimal sign without group separators, while parseInt and requireInt read plain decimal integers
 * whatever the locale.
 */
#include "automaton/script/zahltext.h"

#include "automaton/script/tickfehler.h"

#include <QLocale>

#include <cmath>

namespace ZahlText {

QString format(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 is written as 0.3 with the
    // locale's decimal sign.
    QString text = locale.toString(value, 'g', 15);
    // Qt writes the exponent as "e+20"; the script files carry "E20".
    const qsizetype e = text.indexOf(locale.exponential(), 0, Qt::CaseInsensitive);
    // "1e+20" splits into "1" and "+20" and becomes "1E20"; "1e-07" becomes "1E-7". The zero
    // stripping keeps at least one digit.
    if (e >= 0) {
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        bool negative = false;
        if (exponent.startsWith(locale.negativeSign())) {
            negative = true;
            exponent.remove(0, locale.negativeSign().size());
        } else if (exponent.startsWith(locale.positiveSign())) {
            exponent.remove(0, locale.positiveSign().size());
        }
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0'))) exponent.remove(0, 1);
        text = mantissa + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    return text;
}

bool parse(const QString& text, double* value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = locale.toDouble(text.trimmed(), &ok);
    // On failure *value is left untouched, so a caller's preset survives.
    if (ok) *value = v;
    return ok;
}

bool parseInt(const QString& text, int* value) {
    bool ok = false;
    // Decimals such as "12,5" and numbers beyond the int range fail here.
    const int v = text.trimmed().toInt(&ok, 10);
    if (ok) *value = v;
    return ok;
}

int requireInt(const QString& text) {
    int value = 0;
    if (!parseInt(text, &value)) throw TickFehler(QStringLiteral("keine Zahl: ") + text);
    return value;
}

}  // namespace ZahlText
