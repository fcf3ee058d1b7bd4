#pragma once

#include <QString>

// Numbers in script text. Script variables and click delays are written and
// read in the user's locale (a German system writes two and a half as 2,5);
// counts and pixel values are plain 32-bit decimal integers.
namespace ZahlText {

// General decimal text: up to 15 significant digits, no exponent unless
// needed ("1E20", "1,5E-7"), the locale's decimal separator, no grouping.
QString format(double value);
// A decimal number with the locale's decimal separator and an optional
// exponent; no grouping separators. Surrounding blanks are allowed.
bool parse(const QString& text, double* value);

// A 32-bit signed decimal integer, surrounding blanks allowed.
bool parseInt(const QString& text, int* value);
// As parseInt, but a text that is not a number is a failing script line.
int requireInt(const QString& text);

}  // namespace ZahlText
