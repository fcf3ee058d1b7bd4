/*
 * Carries out the commands that clear, save, load and restore the tip rows, and starts the check
 * when a number field is left. Clearing by command and loading keep one order: TippsMerken stores
 * the present rows, TippsLeeren empties them, and only then is anything new written. Rows are
 * reached through TippReihen, while the undo store and losnummer belong to the session.
 */
#include "analyser/tips/ui/tippbefehle.h"

#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/texte/meldung.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/tips/tippdatei.h"
#include "analyser/tips/ui/tippreihen.h"
#include "common/dialogservice.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>

TippBefehle::TippBefehle(TForm1& form, TippReihen& reihen, QObject* parent)
    : QObject(parent), m_form(form), m_reihen(reihen) {
    connect(&m_reihen, &TippReihen::feldVerlassen, this, &TippBefehle::feldVerlassen);
    const LottotippSeite::Knoepfe& k = m_reihen.seite()->knoepfe();
    const std::pair<QAbstractButton*, void (TippBefehle::*)()> knoepfe[] = {
        {k.loeschen, &TippBefehle::Loeschendertipp},
        {k.speichern, &TippBefehle::TippsSpeichern},
        {k.laden, &TippBefehle::TippsLaden},
    };
    for (const auto& [knopf, befehl] : knoepfe) {
        knopf->setEnabled(true);
        connect(knopf, &QAbstractButton::clicked, this, befehl);
    }
    QAction* zurueck = m_form.zurueckholenMenu();
    // The signal connected below only reports later changes, so the state at start is set by hand.
    zurueck->setEnabled(m_form.sitzung().kannZurueckholen());
    connect(&m_form.sitzung(), &TSitzung::zurueckholenMoeglich, zurueck, &QAction::setEnabled);
    connect(zurueck, &QAction::triggered, this, &TippBefehle::TippsZurueckholen);
}

void TippBefehle::feldVerlassen() {
    // The check itself does nothing but reset its tally while checks are
    // not allowed.
    m_form.Komplettcheck();
}

void TippBefehle::Loeschendertipp() {
    if (!DialogService::current().askBeforeLosing(Meldung(50), Meldung(51))) return;
    // This must precede the clearing, or undo would bring back rows that are already empty.
    m_form.sitzung().TippsMerken();
    TippsLeeren();
}

void TippBefehle::TippsZurueckholen() {
    TSitzung& sitzung = m_form.sitzung();
    if (!sitzung.TippsZurueckholen()) return;
    // Checks are switched on for this one call and then put back, so a session that had them off
    // gets its restored rows checked and still has them off afterwards.
    const bool merk = sitzung.PruefungAktiv;
    sitzung.PruefungAktiv = true;
    m_form.Komplettcheck();
    sitzung.PruefungAktiv = merk;
}

void TippBefehle::TippsLeeren() {
    m_reihen.TippsLeeren();
    TSitzung& sitzung = m_form.sitzung();
    const bool merk = sitzung.PruefungAktiv;
    sitzung.PruefungAktiv = true;
    m_form.Komplettcheck();
    sitzung.PruefungAktiv = merk;
}

void TippBefehle::TippsSpeichern() {
    const QString vorschlag = m_form.programmverzeichnis() +
                              TippDatei::vorgeschlagenerName(m_form.sitzung().heute(), m_form.sitzung().endDatum());
    const QString datei =
        DialogService::current().saveFileName(TippDatei::Filter, TippDatei::Endung, vorschlag);
    if (datei.isEmpty()) return;
    const IoResult r = TippDatei::schreiben(datei, m_reihen.lesen(), m_form.sitzung().losnummer());
    if (!r) DialogService::current().showError(r.error);
}

void TippBefehle::TippsLaden() {
    const QString datei =
        DialogService::current().openFileName(TippDatei::Filter, m_form.programmverzeichnis());
    if (!datei.isEmpty()) {
        Textladen(datei);
        return;
    }
    // Without a chosen file only the evaluation runs; after a successful read Textladen runs it
    // itself.
    m_form.BewertungZumDatum(m_form.sitzung().endDatum());
}

void TippBefehle::Textladen(const QString& dateiname) {
    // The rows change only once the file was read: a file that cannot be
    // read leaves the player's tips as they are.
    const auto inhalt = TippDatei::lesen(dateiname);
    if (!inhalt) {
        DialogService::current().showError(inhalt.error);
        return;
    }
    // One snapshot covers the whole load. It is taken here and not in TippsLeeren, so undo returns
    // to the rows before the load and not to the emptied ones in between.
    m_form.sitzung().TippsMerken();
    TippsLeeren();
    for (size_t i = 0; i < inhalt.value.reihen.size(); ++i) {
        // Rows count from 1, so reihen[0] goes into row 1.
        m_reihen.felderSchreiben(static_cast<int>(i) + 1, inhalt.value.reihen[i]);
    }
    // A file without a losnummer leaves the session's present one in place.
    if (inhalt.value.losnummer) m_form.sitzung().setLosnummer(*inhalt.value.losnummer);
    // The evaluation comes last, when the rows and the losnummer are both in the session.
    m_form.BewertungZumDatum(m_form.sitzung().endDatum());
    m_form.setStatusText(1, QStringLiteral("Tipps aus „%1“ geladen; „Tipps zurückholen“ (Strg+Z) bringt die "
                                           "vorigen zurück.")
                                .arg(QFileInfo(dateiname).fileName()));
}
