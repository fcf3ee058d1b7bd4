#include "analyser/evaluation/ui/tippsanschliessen.h"

#include "analyser/evaluation/ui/tipppruefung.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/tips/ui/tippbefehle.h"
#include "analyser/tips/ui/tippreihen.h"

#include <QAbstractButton>

TippAnschluss TippsAnschliessen(TForm1& form) {
    TippAnschluss a;
    a.reihen = new TippReihen(form.lottotippSeite(), &form);
    a.pruefung = new TippPruefung(form, *a.reihen, &form);
    a.befehle = new TippBefehle(form, *a.reihen, &form);

    TippPruefung* pruefung = a.pruefung;
    form.setKomplettcheck([pruefung] { return pruefung->Komplettcheck(); });
    form.setBewertungZumDatum([pruefung](const QDate& tag) { pruefung->BewertungZumDatum(tag); });

    if (auto* knopf = form.datenbankSeite()->findChild<QAbstractButton*>(QStringLiteral("BewertungButton"))) {
        knopf->setEnabled(true);
        QObject::connect(knopf, &QAbstractButton::clicked, &form,
                         [&form] { form.BewertungZumDatum(form.endDatum()); });
    }
    return a;
}
