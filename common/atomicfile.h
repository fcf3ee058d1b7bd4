#pragma once

#include "common/ioresult.h"

#include <QByteArray>
#include <QString>

// Replaces the whole content of a file so that the disk holds either the
// old content or the complete new one, never a part: the bytes go into a
// temporary file beside the target, which is flushed and synced before it
// is renamed over the target, and the folder is synced after. A full disk or
// any other failure leaves the old file byte for byte and says why.
//
// A symbolic link stays a link: the file it points to is replaced. The
// replaced file keeps its permissions and group, so a history shared by
// several users stays shared.
namespace AtomicFile {

IoResult write(const QString& path, const QByteArray& bytes);

// The steps of write() for a caller that writes its temporary copy itself
// (the history file, record by record). Each returns 0 or the errno.
// The file a write to `path` replaces: the target of a link.
QString realTarget(const QString& path);
// Gives the open, completely written copy `fd` the permissions and group of
// `target` (or those of a new file) and syncs it to disk.
int prepareCopy(int fd, const QString& target);
// Renames the closed copy over `target` and syncs the folder.
int moveOver(const QString& copy, const QString& target);

}  // namespace AtomicFile
