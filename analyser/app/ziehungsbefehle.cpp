/*
 * Steps through the stored draws, enters a new one and deletes the current one, each in answer to
 * a button. The arrows set the session's current draw themselves, then show and check it. Entering
 * and deleting first ask historieFrei, write through the archive, emit historieGeaendert on
 * success and leave the new display to the window's BewertungZumDatum.
 */
#include "analyser/app/ziehungsbefehle.h"

#include "analyser/history/aktualisierung.h"
#include "analyser/history/ui/loeingab.h"
#include "analyser/history/ziehungsnavigation.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/spracheladen.h"
#include "analyser/shell/ui/tform1.h"
#include "common/dialogservice.h"
#include "common/hourglass.h"

#include <QAbstractButton>

using namespace ZiehungsNavigation;

TZiehungsBefehle::TZiehungsBefehle(TForm1& form)
    : QObject(&form), m_form(form), m_zeigen([](LoEingab& dialog) { return dialog.exec(); }) {
    const std::pair<QAbstractButton*, void (TZiehungsBefehle::*)()> befehle[] = {
        {form.lottotippSeite()->knoepfe().vorige, &TZiehungsBefehle::VorigeZiehung},
        {form.lottotippSeite()->knoepfe().naechste, &TZiehungsBefehle::NaechsteZiehung},
        {form.datenbankSeite()->knoepfe().eingeben, &TZiehungsBefehle::ZiehungEingeben},
        {form.datenbankSeite()->knoepfe().loeschen, &TZiehungsBefehle::ZiehungLoeschen},
    };
    // Each button is enabled in the same step that connects it. With `this` as the receiver, the
    // connections end together with this object.
    for (const auto& [knopf, befehl] : befehle) {
        knopf->setEnabled(true);
        connect(knopf, &QAbstractButton::clicked, this, befehl);
    }
}

void TZiehungsBefehle::VorigeZiehung() { schritt(-1); }

void TZiehungsBefehle::NaechsteZiehung() { schritt(+1); }

void TZiehungsBefehle::schritt(int richtung) {
    TSitzung& sitzung = m_form.sitzung();
    // The result has two layers: a failed lookup carries an error, while a successful one may
    // still hold no draw.
    const auto fund = Schritt(m_form.archiv(), sitzung.aktuelleZiehung().position, richtung);
    if (!fund) {
        DialogService::current().showError(fund.error);
        return;
    }
    if (!fund.value) return;  // an empty history changes nothing
    // The session takes the draw and its position first, because Komplettcheck below is given no
    // draw as an argument.
    sitzung.setAktuelleZiehung({fund.value->ziehung, fund.value->position});
    m_form.ZiehungAnzeigen(fund.value->ziehung);
    m_form.Komplettcheck();
}

bool TZiehungsBefehle::historieFrei() const {
    if (!m_form.sitzung().aktualisierungLaeuft) return true;
    DialogService::current().showMessage(TAktualisierung::LaeuftHinweis());
    return false;
}

void TZiehungsBefehle::ZiehungEingeben() {
    if (!historieFrei()) return;
    TSitzung& sitzung = m_form.sitzung();
    TZiehungsArchiv archiv = m_form.archiv();
    const auto vorlage = Vorbelegung(archiv, sitzung.endDatum());
    if (!vorlage) {
        DialogService::current().showError(vorlage.error);
        return;
    }
    // Fixed before the dialog opens and used again at the end, whether the dialog was accepted or
    // cancelled and even if saving failed. Only input that ZiehungAusEingabe rejects returns
    // earlier and leaves the end date as it was.
    const QDate vorbelegt = vorlage.value ? vorlage.value->tag() : sitzung.endDatum();

    LoEingab dialog(&m_form);
    // The dialog is built anew for each entry, so this has to run on it every time.
    SpracheNachziehen(&dialog);
    if (vorlage.value) dialog.setEingabe(AusZiehung(*vorlage.value));
    if (m_zeigen(dialog) == QDialog::Accepted) {
        const auto ziehung = ZiehungAusEingabe(dialog.eingabe());
        if (!ziehung) {
            DialogService::current().showError(ziehung.error);
            return;
        }
        const IoResult gespeichert = archiv.Eintragen(ziehung.value);
        if (!gespeichert) DialogService::current().showError(gespeichert.error);
        else emit sitzung.historieGeaendert();
    }
    sitzung.setEndDatum(vorbelegt);
    m_form.BewertungZumDatum(vorbelegt);
}

void TZiehungsBefehle::ZiehungLoeschen() {
    if (!historieFrei()) return;
    TSitzung& sitzung = m_form.sitzung();
    const TZiehungsArchiv archiv = m_form.archiv();
    // Only a count that was read and is 0 ends here silently; if counting fails, the command goes
    // on to the question.
    if (const auto anzahl = archiv.anzahl(); anzahl && anzahl.value == 0) return;  // nothing to delete
    // The day, not the position, tells the archive which draw to remove.
    const QDate tag = sitzung.aktuelleZiehung().ziehung.tag();
    if (!DialogService::current().askBeforeLosing(
            QStringLiteral("Die Ziehung vom %1 aus der Datenbank löschen?")
                .arg(tag.toString(QStringLiteral("dd.MM.yyyy"))),
            QStringLiteral("Ziehung löschen"))) {
        return;
    }
    // Declared outside the block so that the hourglass is destroyed before an error message can
    // open.
    IoResult entfernt;
    {
        Hourglass sanduhr;
        entfernt = TZiehungsArchiv(archiv).Entfernen(tag);
    }
    if (!entfernt) {
        DialogService::current().showError(entfernt.error);
        return;
    }
    emit sitzung.historieGeaendert();
    // Removing does not itself change the session's current draw, so the end date is evaluated
    // again to find a draw to show.
    m_form.BewertungZumDatum(sitzung.endDatum());
}
