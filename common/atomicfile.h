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

}  // namespace AtomicFile
