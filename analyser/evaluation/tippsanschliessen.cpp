/*
 * Builds the tip rows, their check and their commands, and gives the window its check and
 * evaluation as callbacks. The rows come first, as the other two take them by reference.
 */
#include "analyser/evaluation/tippsanschliessen.h"

#include "analyser/evaluation/tipppruefung.h"
#include "analyser/shell/datenbankseite.h"
#include "analyser/shell/tform1.h"
#include "analyser/tips/tippbefehle.h"
#include "analyser/tips/tippreihen.h"

#include <QAbstractButton>

TippAnschluss TippsAnschliessen(TForm1& form) {
    TippAnschluss a;
    a.reihen = new TippReihen(form.lottotippSeite(), &form);
    a.pruefung = new TippPruefung(form, *a.reihen, &form);
    a.befehle = new TippBefehle(form, *a.reihen, &form);

    // The callbacks copy this pointer, because `a` is gone when they run.
    TippPruefung* pruefung = a.pruefung;
    form.setKomplettcheck([pruefung] { return pruefung->Komplettcheck(); });
    form.setBewertungZumDatum([pruefung](const QDate& tag) { pruefung->BewertungZumDatum(tag); });

    // Found by object name; without a match the button stays unconnected, with no message.
    if (auto* knopf = form.datenbankSeite()->findChild<QAbstractButton*>(QStringLiteral("BewertungButton"))) {
        knopf->setEnabled(true);
        QObject::connect(knopf, &QAbstractButton::clicked, &form,
                         [&form] { form.BewertungZumDatum(form.endDatum()); });
    }
    return a;
}
