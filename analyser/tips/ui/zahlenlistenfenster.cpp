/*
 * Runs a fresh number selection dialog on a pool and returns the user's answer with the resulting
 * boxes.
 */
#include "analyser/tips/ui/zahlenlistenfenster.h"

#include "analyser/shell/ui/spracheladen.h"
#include "analyser/tips/ui/zahlenwahl.h"

ZahlenlistenFenster::ZahlenlistenFenster(TSitzung& sitzung, QWidget* eltern)
    : m_sitzung(sitzung), m_eltern(eltern), m_zeigen([](Zahlenwahl& dialog) { return dialog.exec(); }) {}

TListenBearbeitung ZahlenlistenFenster::Bearbeiten(const Zahlenpool& pool) {
    Zahlenwahl dialog(m_sitzung, m_eltern);
    SpracheNachziehen(&dialog);
    dialog.setModus(Zahlenwahl::Modus::Liste);
    dialog.poolZeigen(pool);
    const int ergebnis = m_zeigen(dialog);
    TListenBearbeitung b;
    b.wahl = dialog.wahl();
    // Results other than Accepted and Rechnen count as Abbrechen, closing the window included. The
    // boxes are handed back in that case too.
    b.antwort = ergebnis == QDialog::Accepted      ? TListenAntwort::OK
                : ergebnis == Zahlenwahl::Rechnen ? TListenAntwort::Rechnen
                                                  : TListenAntwort::Abbrechen;
    return b;
}
