#pragma once

#include "common/ioresult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Rich-text documents that any word processor opens: one paragraph per
// line in one plain font. The document itself is 7-bit text: characters
// beyond ASCII are written as escapes, so neither the code page of the
// reader nor of the writer matters. Written like every other file, whole or
// not at all.
namespace RichTextFile {

QByteArray encodeParagraphs(const QStringList& paragraphs);
IoResult writeParagraphs(const QString& path, const QStringList& paragraphs);

}  // namespace RichTextFile
