#include "analyser/app/ziehungsbefehle.h"

#include "analyser/history/ui/loeingab.h"
#include "analyser/history/ziehungsnavigation.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/spracheladen.h"
#include "analyser/shell/ui/tform1.h"
#include "common/dialogservice.h"
#include "common/hourglass.h"

#include <QAbstractButton>
#include <QDateEdit>

using namespace ZiehungsNavigation;

TZiehungsBefehle::TZiehungsBefehle(TForm1& form)
    : QObject(&form), m_form(form), m_zeigen([](LoEingab& dialog) { return dialog.exec(); }) {
    const std::pair<const char*, void (TZiehungsBefehle::*)()> befehle[] = {
        {"VorigeButton", &TZiehungsBefehle::VorigeZiehung},
        {"NaechsteButton", &TZiehungsBefehle::NaechsteZiehung},
        {"EingebenButton", &TZiehungsBefehle::ZiehungEingeben},
        {"ZiehungLoeschenButton", &TZiehungsBefehle::ZiehungLoeschen},
    };
    for (const auto& [name, befehl] : befehle) {
        auto* knopf = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
        knopf->setEnabled(true);
        connect(knopf, &QAbstractButton::clicked, this, befehl);
    }
}

void TZiehungsBefehle::VorigeZiehung() { schritt(-1); }

void TZiehungsBefehle::NaechsteZiehung() { schritt(+1); }

void TZiehungsBefehle::schritt(int richtung) {
    const auto fund = Schritt(m_form.archiv(), m_form.aktuelleZiehung().position, richtung);
    if (!fund) {
        DialogService::current().showMessage(fund.error);
        return;
    }
    if (!fund.value) return;  // an empty history changes nothing
    m_form.aktuelleZiehung() = {fund.value->ziehung, fund.value->position};
    m_form.ZiehungAnzeigen(fund.value->ziehung);
    m_form.Komplettcheck();
}

void TZiehungsBefehle::ZiehungEingeben() {
    TZiehungsArchiv archiv = m_form.archiv();
    const auto vorlage = Vorbelegung(archiv, m_form.endDatum());
    if (!vorlage) {
        DialogService::current().showMessage(vorlage.error);
        return;
    }
    const QDate vorbelegt = vorlage.value ? vorlage.value->tag() : m_form.endDatum();

    LoEingab dialog(&m_form);
    SpracheNachziehen(&dialog);
    if (vorlage.value) dialog.setEingabe(AusZiehung(*vorlage.value));
    if (m_zeigen(dialog) == QDialog::Accepted) {
        const auto ziehung = ZiehungAusEingabe(dialog.eingabe());
        if (!ziehung) {
            DialogService::current().showMessage(ziehung.error);
            return;
        }
        const IoResult gespeichert = archiv.Eintragen(ziehung.value);
        if (!gespeichert) DialogService::current().showMessage(gespeichert.error);
    }
    m_form.datenbankSeite()->endDatum()->setDate(vorbelegt);
    m_form.BewertungZumDatum(vorbelegt);
}

void TZiehungsBefehle::ZiehungLoeschen() {
    IoResult entfernt;
    {
        Hourglass sanduhr;
        TZiehungsArchiv archiv = m_form.archiv();
        entfernt = archiv.Entfernen(m_form.aktuelleZiehung().ziehung.tag());
    }
    if (!entfernt) {
        DialogService::current().showMessage(entfernt.error);
        return;
    }
    m_form.BewertungZumDatum(m_form.endDatum());
}
