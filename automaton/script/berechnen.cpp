#include "automaton/script/berechnen.h"

#include "automaton/script/zahltext.h"

#include <QList>

#include <cstdint>
#include <limits>

namespace {

struct Operand {
    QChar operatorZeichen;  // how it joins the value so far; '+' for the first
    QString text;
};

const QString kOperatoren = QStringLiteral("?+-/*");

// Position of the operator that ends the next operand, or -1 when the rest
// is the last operand. Only the first occurrence of each operator character
// is looked at; one at position 0 is the operand's sign.
qsizetype naechsterOperator(const QString& rest) {
    qsizetype best = -1;
    for (const QChar zeichen : kOperatoren) {
        const qsizetype p = rest.indexOf(zeichen);
        if (p >= 1 && (best < 0 || p < best)) best = p;
    }
    return best;
}

QList<Operand> zerlegen(const QString& ausdruck) {
    QList<Operand> operanden;
    QString rest = ausdruck;
    QChar operatorZeichen = QLatin1Char('+');
    while (!rest.isEmpty()) {
        const qsizetype p = naechsterOperator(rest);
        if (p < 0) {
            operanden.append({operatorZeichen, rest});
            break;
        }
        operanden.append({operatorZeichen, rest.left(p)});
        operatorZeichen = rest.at(p);
        rest = rest.mid(p + 1);
    }
    return operanden;
}

// A 32-bit signed decimal integer with an optional sign; blanks around it
// are allowed ("2 + 3" is 5).
bool operandWert(const QString& text, qint64* wert) {
    int v = 0;
    if (!ZahlText::parseInt(text, &v)) return false;
    *wert = v;
    return true;
}

}  // namespace

QString Berechnen(const QString& ausdruck) {
    const QList<Operand> operanden = zerlegen(ausdruck.trimmed());

    // All operands must be numbers before anything is computed.
    QList<qint64> werte;
    for (const Operand& operand : operanden) {
        qint64 wert = 0;
        if (!operandWert(operand.text, &wert)) return QStringLiteral("0");
        werte.append(wert);
    }

    qint64 ergebnis = 0;
    for (qsizetype i = 0; i < operanden.size(); ++i) {
        const qint64 b = werte.at(i);
        qint64 neu = 0;
        switch (operanden.at(i).operatorZeichen.toLatin1()) {
        case '+': neu = ergebnis + b; break;
        case '-': neu = ergebnis - b; break;
        case '*': neu = ergebnis * b; break;
        case '/':
            if (b == 0) return QString::number(ergebnis);
            neu = ergebnis / b;  // C++ truncates toward zero
            break;
        case '?':
            if (b == 0) return QString::number(ergebnis);
            neu = ergebnis % b;  // sign of the dividend
            break;
        }
        // Both sides are 32-bit, so the 64-bit step itself cannot overflow.
        if (neu < std::numeric_limits<qint32>::min() || neu > std::numeric_limits<qint32>::max()) {
            return QString::number(ergebnis);
        }
        ergebnis = neu;
    }
    return QString::number(ergebnis);
}
