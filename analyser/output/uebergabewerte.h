#pragma once

#include "analyser/shell/optionen.h"
#include "common/ioresult.h"

// What the analyser keeps in Pagorex's settings key, sub-key "Settings":
// the folder of the installed Pagorex ("Path", written by the installation,
// only read here) and the five values of the script chooser.
// "Tirelo7Text2" holds the shop password and is stored protected for the
// current user; a plain value written earlier is read as it stands and
// replaced by the protected form at the next save.
namespace UebergabeWerte {

inline constexpr const char* Organisation = "Valdrup";
inline constexpr const char* Anwendung = "Wevrin";
inline constexpr const char* Unterschluessel = "Settings";

// A missing value gives an empty field. A protected password that no
// longer opens (the user's key is gone) gives an empty field and the reason
// in `fehler`.
TUebergabeWerte lesen(QString* fehler = nullptr);

// Writes the five values (never "Path"), the password always protected.
// When it cannot be protected, the other values are still written, the
// stored password stays as it was and the result says why.
IoResult schreiben(const TUebergabeWerte& werte);

}  // namespace UebergabeWerte
