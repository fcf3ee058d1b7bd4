#pragma once

#include <QString>

// The integer expression evaluator of click lines and "SETZAHL1=" /
// "SETZAHL2=": decimal integers with an optional leading sign, joined by
// "+", "-", "*", "/" (division truncating toward zero) and "?" (remainder
// with the sign of the dividend), evaluated strictly from left to right.
//
// The expression is split at the leftmost of the *first* occurrences of the
// five operator characters that stands after the first character (a first
// character is a sign). So "5*-3" is -15 and "10+-3" is 7, while "-5-3"
// cannot be split and is not a number. Scripts in the field rely on this.
//
// Results:
// - an operand that is not a 32-bit integer makes the result "0";
// - a division or remainder by zero, or a step whose result leaves the
//   32-bit range, ends the evaluation with the value reached before it;
// - any number of operands is evaluated the same way.
QString Berechnen(const QString& ausdruck);
