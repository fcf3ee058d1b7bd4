/*
 * Creates the tip rows, the tip check and the tip commands, then ties the check to the window's
 * entry point and the rating button. The rows come first because the other two take a reference to
 * them.
 */
#include "analyser/evaluation/ui/tippsanschliessen.h"

#include "analyser/evaluation/ui/tipppruefung.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/tips/ui/tippbefehle.h"
#include "analyser/tips/ui/tippreihen.h"

#include <QAbstractButton>

TippAnschluss TippsAnschliessen(TForm1& form) {
    TippAnschluss a;
    a.reihen = new TippReihen(form.lottotippSeite(), form.sitzung(), &form);
    a.pruefung = new TippPruefung(form, *a.reihen, &form);
    a.befehle = new TippBefehle(form, *a.reihen, &form);

    // Captured as a plain pointer by value, since the local struct is gone when the window calls
    // the lambda.
    TippPruefung* pruefung = a.pruefung;
    form.setKomplettcheck([pruefung] { return pruefung->Komplettcheck(); });

    QAbstractButton* knopf = form.datenbankSeite()->knoepfe().bewertung;
    knopf->setEnabled(true);
    // The end date is read at each click, so a later change of it counts.
    QObject::connect(knopf, &QAbstractButton::clicked, &form,
                     [&form] { form.BewertungZumDatum(form.sitzung().endDatum()); });
    return a;
}
