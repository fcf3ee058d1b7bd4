#pragma once

#include <QString>

// The least an import of an exported draw file can cost: the text read in
// one piece, each line parsed where it lies, the history file written in
// one go. Handles exactly what the export writes. Compiled for this
// machine's processor (see CMakeLists.txt).
namespace ImportFloor {

// The draws of `csv` written to `history`; how many there were.
int import(const QString& csv, const QString& history);

}  // namespace ImportFloor
