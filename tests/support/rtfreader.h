#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// Reads the paragraphs of a rich-text document the way a word processor
// would: skips the header tables, honours groups, escapes, Unicode
// characters with their fallbacks, and ends a paragraph at each \par. No
// value when the document is not well formed (no {\rtf1 header, unbalanced
// groups, a broken escape).
namespace RtfReader {

std::optional<QStringList> paragraphs(const QByteArray& rtf);

}  // namespace RtfReader
