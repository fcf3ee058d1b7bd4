#pragma once

#include "analyser/shell/optionen.h"
#include "common/ioresult.h"

#include <QString>

// The mail window's settings file beside the program: INI text, section
// "SMTP" with "Host", "User" and "Pass", section "MAIL" with "From", "To" and
// "CC". Sections and keys are matched without regard to case, as the
// Windows profile functions do; lines the analyser does not own are kept.
namespace MailEinstellungsdatei {

// A missing file or key gives an empty field. "Pass" may be protected or a
// plain password written earlier; both give the password. One that no
// longer opens (the user's key is gone) gives an empty field and the reason
// in `fehler`.
TMailEinstellungen lesen(const QString& pfad, QString* fehler = nullptr);

// Writes the six keys, the password always protected. When it cannot be
// protected, the other keys are still written, the old "Pass" line stays
// as it was and the result says why: the password never reaches the file
// in the clear.
IoResult schreiben(const QString& pfad, const TMailEinstellungen& werte);

}  // namespace MailEinstellungsdatei
