#pragma once

#include "common/ioresult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every text file of both programs goes through here, so that files written
// by the Windows originals (ANSI code page) and by us (UTF-8) read alike.
//
// Reading: a byte-order mark decides (UTF-8, UTF-16 LE/BE); without one,
// valid UTF-8 is UTF-8, anything else is Windows-1252. CR, LF and CR LF all
// end a line. Writing: UTF-8 without mark, every line ended by CR LF.
namespace TextFile {

QString decode(const QByteArray& bytes);
QStringList splitLines(const QString& text);

// With a limit, a file of more than `maxBytes` bytes is not read at all:
// a reading fails with a message that says so.
IoValue<QStringList> readLines(const QString& path, qint64 maxBytes = -1);
IoValue<QString> readText(const QString& path, qint64 maxBytes = -1);

// Writes each line followed by CR LF.
IoResult writeLines(const QString& path, const QStringList& lines);
// Writes the text as it stands after turning every line end into CR LF.
IoResult writeText(const QString& path, const QString& text);
QByteArray encodeLines(const QStringList& lines);

}  // namespace TextFile
