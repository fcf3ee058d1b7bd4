#include "common/richtextfile.h"

#include "common/atomicfile.h"

namespace {

void escape(QByteArray& out, const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            out += static_cast<char>(u);
        } else if (u >= 0xA0 && u <= 0xFF) {
            // Latin-1 is the upper half of the declared code page, so even
            // readers without Unicode escapes show these right.
            out += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
        } else if (u >= 0x80) {
            // A signed 16-bit code unit (surrogates one by one), then a "?"
            // for readers that know no Unicode.
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
        // Other control characters have no place in a paragraph.
    }
}

}  // namespace

namespace RichTextFile {

QByteArray encodeParagraphs(const QStringList& paragraphs) {
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                     "\\pard\\f0\\fs20 ";
    for (const QString& p : paragraphs) {
        escape(out, p);
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

IoResult writeParagraphs(const QString& path, const QStringList& paragraphs) {
    return AtomicFile::write(path, encodeParagraphs(paragraphs));
}

}  // namespace RichTextFile
