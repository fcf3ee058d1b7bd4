/*
 * Scans rich text once from left to right and collects the visible text paragraph by paragraph. A
 * stack of open groups carries the skip flag and the fallback count, so a setting made inside
 * braces ends with them. Text characters pass through one lambda, which drops fallbacks and hidden
 * text. The scan must end with the stack empty again, or there is no result.
 */
#include "tests/support/rtfreader.h"

#include <QList>

#include <cctype>

namespace RtfReader {

std::optional<QStringList> paragraphs(const QByteArray& rtf) {
    if (!rtf.startsWith("{\\rtf1")) return std::nullopt;
    struct Gruppe {
        bool skip = false;
        int uc = 1;
    };
    QList<Gruppe> gruppen;
    QStringList absaetze;
    QString absatz;
    int auslassen = 0;  // fallback characters still to skip after \uN
    bool fertig = false;
    // Needs an open group, because it reads gruppen.last(); the loop rejects text outside groups
    // before calling it.
    const auto text = [&](QChar c) {
        if (auslassen > 0) {
            --auslassen;
            return;
        }
        if (!gruppen.last().skip) absatz += c;
    };
    qsizetype i = 0;
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (fertig && c != '\r' && c != '\n') return std::nullopt;  // text after the document's last group
        if (c == '{') {
            // A nested group starts as a copy of its parent, so everything inside a skipped table
            // stays skipped at any depth.
            gruppen << (gruppen.isEmpty() ? Gruppe{} : gruppen.last());
            ++i;
            // A destination the reader does not show: its whole group.
            if (rtf.mid(i, 2) == "\\*") gruppen.last().skip = true;
            for (const char* ziel : {"\\fonttbl", "\\colortbl", "\\stylesheet", "\\info"}) {
                if (rtf.mid(i).startsWith(ziel)) gruppen.last().skip = true;
            }
            // i still points at the destination word, which the next passes read as ordinary
            // control input of the marked group.
            continue;
        }
        if (c == '}') {
            if (gruppen.isEmpty()) return std::nullopt;
            gruppen.removeLast();
            if (gruppen.isEmpty()) fertig = true;
            ++i;
            continue;
        }
        if (gruppen.isEmpty()) {
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            return std::nullopt;
        }
        // Raw line breaks only lay out the source; paragraphs end at \par.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            text(QLatin1Char(c));
            ++i;
            continue;
        }
        ++i;
        if (i >= rtf.size()) return std::nullopt;
        const char n = rtf[i];
        if (n == '\\' || n == '{' || n == '}') {
            text(QLatin1Char(n));
            ++i;
            continue;
        }
        if (n == '\'') {
            bool ok = false;
            const int wert = rtf.mid(i + 1, 2).toInt(&ok, 16);
            // At the end of the input mid() can return a single digit, which toInt accepts, so the
            // length is checked as well.
            if (!ok || rtf.mid(i + 1, 2).size() != 2) return std::nullopt;
            // The byte is used directly as the code point: \'e4 becomes 0xE4, an ä.
            text(QChar(wert));
            i += 3;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(n))) {
            ++i;  // a control symbol such as \~ or \*
            continue;
        }
        QByteArray wort;
        while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) wort += rtf[i++];
        QByteArray zahl;
        if (i < rtf.size() && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) {
            zahl += rtf[i++];
            while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i]))) zahl += rtf[i++];
        }
        // One space after a control word is its delimiter; a second one is text.
        if (i < rtf.size() && rtf[i] == ' ') ++i;
        if (gruppen.last().skip) continue;
        if (wort == "par") {
            absaetze << absatz;
            absatz.clear();
        } else if (wort == "tab") {
            text(QLatin1Char('\t'));
        } else if (wort == "uc") {
            gruppen.last().uc = zahl.toInt();
        } else if (wort == "u") {
            bool ok = false;
            int wert = zahl.toInt(&ok);
            if (!ok) return std::nullopt;
            if (wert < 0) wert += 65536;
            text(QChar(static_cast<char16_t>(wert)));
            auslassen = gruppen.last().uc;
        }
    }
    if (!gruppen.isEmpty() || !fertig) return std::nullopt;
    // Text after the last \par still forms a paragraph, but an empty rest adds none.
    if (!absatz.isEmpty()) absaetze << absatz;
    return absaetze;
}

}  // namespace RtfReader
