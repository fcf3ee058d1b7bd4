#pragma once

#include "analyser/tips/tzahlenlistenansicht.h"

#include <functional>

class QWidget;
class TSitzung;
class Zahlenwahl;

// The generator's number list in a new number selection dialog for each
// call, in list mode, in the language last chosen.
class ZahlenlistenFenster : public TZahlenlistenAnsicht {
public:
    ZahlenlistenFenster(TSitzung& sitzung, QWidget* eltern);

    TListenBearbeitung Bearbeiten(const Zahlenpool& pool) override;

    // Shows the dialog modally and returns its result; tests answer in
    // place of the user.
    using DialogZeigen = std::function<int(Zahlenwahl&)>;
    void setDialogZeigen(DialogZeigen zeigen) { m_zeigen = std::move(zeigen); }

private:
    TSitzung& m_sitzung;
    QWidget* m_eltern;
    DialogZeigen m_zeigen;
};
