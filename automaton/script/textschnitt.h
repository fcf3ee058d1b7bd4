#pragma once

#include <QString>

// Script lines and values are trimmed of blanks and control characters (any
// character up to U+0020), as the original script language does; QString's
// own trimmed() knows other white space and would let control characters stay.
inline QString skriptTrim(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= 0x20) ++start;
    while (end > start && text.at(end - 1).unicode() <= 0x20) --end;
    return text.mid(start, end - start);
}
