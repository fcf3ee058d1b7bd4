#pragma once

#include <QString>
#include <QStringList>

// What a crashed run leaves behind: the temporary copies of files it was
// replacing, the scratch folders of its settings. The next start removes
// them, but only its own user's and only those that nothing changed for a
// minute, because a live run (another program, another user of a shared
// folder) finishes such a copy within moments.
namespace Leftovers {

constexpr int kStaleSeconds = 60;

// Removes the files and folders of `folder` whose names match one of the
// wildcard `patterns`.
void remove(const QString& folder, const QStringList& patterns);

}  // namespace Leftovers
