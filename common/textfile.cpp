#include "common/textfile.h"

#include "common/atomicfile.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The upper half of Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeCp1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return out;
}

// The mark has been taken off already: a second one is the text's own.
constexpr auto kKeepMark = QStringDecoder::Flag::ConvertInitialBom;

QString decodeUtf16(const QByteArray& bytes, bool littleEndian) {
    QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, kKeepMark);
    return decoder(bytes.mid(2));
}

}  // namespace

namespace TextFile {

QString decode(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringConverter::Utf8, kKeepMark);
        return utf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE")) return decodeUtf16(bytes, true);
    if (bytes.startsWith("\xFE\xFF")) return decodeUtf16(bytes, false);

    QStringDecoder utf8(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return decodeCp1252(bytes);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(current);
            current.clear();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        } else {
            current.append(c);
        }
    }
    // A last line without its line end still counts; a final line end does
    // not start another, empty line.
    if (!current.isEmpty()) lines.append(current);
    return lines;
}

IoValue<QString> readText(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return IoValue<QString>::failure(QStringLiteral("%1: %2").arg(path, file.errorString()));
    }
    // Read one byte past the limit, so a file that grows while it is read
    // (or a device without a size) is caught as well.
    const QByteArray bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return IoValue<QString>::failure(QStringLiteral("%1: %2").arg(path, file.errorString()));
    }
    if (maxBytes >= 0 && bytes.size() > maxBytes) {
        return IoValue<QString>::failure(
            QStringLiteral("%1: Die Datei ist größer als %2 Bytes und wird nicht gelesen.").arg(path).arg(maxBytes));
    }
    return IoValue<QString>::success(decode(bytes));
}

IoValue<QStringList> readLines(const QString& path, qint64 maxBytes) {
    auto text = readText(path, maxBytes);
    if (!text) return IoValue<QStringList>::failure(text.error);
    return IoValue<QStringList>::success(splitLines(text.value));
}

namespace {

// Files are written without a mark, but a text that itself starts with
// U+FEFF would lose it to the reader's mark detection: such a file gets a
// mark of its own in front.
QByteArray keepLeadingMark(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

}  // namespace

QByteArray encodeLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return keepLeadingMark(bytes);
}

IoResult writeText(const QString& path, const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    normalised.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return AtomicFile::write(path, keepLeadingMark(normalised.toUtf8()));
}

IoResult writeLines(const QString& path, const QStringList& lines) {
    return AtomicFile::write(path, encodeLines(lines));
}

}  // namespace TextFile
