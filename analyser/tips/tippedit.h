#pragma once

#include "analyser/tips/ttipp.h"

#include <vector>

// Editing one tip row through the number selection dialog.
namespace TippEdit {

// The numbers of the row's fields from the first on, up to the first field
// that holds no number: these boxes are checked and marked.
std::vector<int> Markierungen(const TTippTexte& felder);

// The row after OK: the checked numbers in ascending order from the first
// field on, at most seven; fields beyond the last checked number keep
// their text.
TTippTexte Uebernehmen(const TTippTexte& felder, const std::vector<int>& gepruefte);

}  // namespace TippEdit
