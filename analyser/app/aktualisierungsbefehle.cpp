/*
 * Connects the main window's update controls to a TAktualisierung and carries its reports back to
 * the window. A start locks those controls, replaces the previous run's object, connects the new
 * one's signals and only then starts it. Draws are counted and displayed as they arrive. The end
 * signal frees the controls first, then evaluates and reports according to how the run ended.
 */
#include "analyser/app/aktualisierungsbefehle.h"

#include "analyser/history/aktualisierung.h"
#include "analyser/shell/optionen.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "common/dialogservice.h"

#include <QAbstractButton>
#include <QAction>

TAktualisierungsBefehle::TAktualisierungsBefehle(TForm1& form) : QObject(&form), m_form(form) {
    for (QAbstractButton* knopf :
         {form.datenbankSeite()->knoepfe().aktualisieren, form.lottotippSeite()->knoepfe().aktualisieren}) {
        connect(knopf, &QAbstractButton::clicked, this, &TAktualisierungsBefehle::Aktualisieren);
    }
    connect(form.aktualisierenMenu(), &QAction::triggered, this, &TAktualisierungsBefehle::Aktualisieren);
    connect(form.lottotippSeite()->knoepfe().stopp, &QAbstractButton::clicked, this,
            &TAktualisierungsBefehle::Stoppen);
    knoepfeFreigeben(true);
}

bool TAktualisierungsBefehle::laeuft() const { return m_aktualisierung && m_aktualisierung->laeuft(); }

// frei means that no update is running: the stop button appears when the update controls are
// locked and goes when they are freed. TAustauschBefehle::historieFrei reads the session flag set
// here and refuses an import while it is true.
void TAktualisierungsBefehle::knoepfeFreigeben(bool frei) {
    m_form.datenbankSeite()->knoepfe().aktualisieren->setEnabled(frei);
    m_form.lottotippSeite()->knoepfe().aktualisieren->setEnabled(frei);
    m_form.aktualisierenMenu()->setEnabled(frei);
    m_form.lottotippSeite()->knoepfe().stopp->setVisible(!frei);
    m_form.sitzung().aktualisierungLaeuft = !frei;
}

void TAktualisierungsBefehle::Aktualisieren() {
    if (laeuft()) return;
    TSitzung& sitzung = m_form.sitzung();
    const TProxyEinstellungen internet = TProxyEinstellungen::aus(sitzung);
    // Checked before the controls are locked, since no end signal would come to free them again.
    // An address of blanks alone counts as none.
    if (internet.aktualisierungsServer.trimmed().isEmpty()) {
        DialogService::current().showMessage(
            QStringLiteral("Es ist kein Aktualisierungsserver eingetragen. Tragen Sie seine Adresse auf der "
                           "Seite \"Internet-Optionen\" ein."));
        return;
    }
    knoepfeFreigeben(false);
    // The last run's object is kept until the next start: beendet is called from its signal, and
    // deleting it there would destroy the sender in the middle of emitting.
    delete m_aktualisierung;
    m_aktualisierung = new TAktualisierung(m_form.archiv(), this);
    connect(m_aktualisierung, &TAktualisierung::statusText, &m_form, &TForm1::setStatusText);
    connect(m_aktualisierung, &TAktualisierung::tagAngefragt, this, [this](const QDate& tag) {
        if (tag >= TSitzung::ErstesEnddatum()) m_form.sitzung().setEndDatum(tag);
    });
    m_empfangen = 0;
    connect(m_aktualisierung, &TAktualisierung::ziehungEmpfangen, this, [this](const TZiehung& z) {
        ++m_empfangen;
        m_letzteEmpfangen = z.tag();
        m_form.ZiehungAnzeigen(z, 3);
    });
    connect(m_aktualisierung, &TAktualisierung::beendet, this, &TAktualisierungsBefehle::beendet);
    m_aktualisierung->starten({internet.aktualisierungsServer, internet.host, internet.port, m_form.sitzung().heute()});
}

void TAktualisierungsBefehle::Stoppen() {
    // Only this button goes at once; the update controls stay locked until beendet is called.
    m_form.lottotippSeite()->knoepfe().stopp->hide();
    if (m_aktualisierung) m_aktualisierung->stoppen();
}

void TAktualisierungsBefehle::beendet(const TAktualisierungsEnde& ende) {
    knoepfeFreigeben(true);
    if (ende.art != TAktualisierungsEnde::Fertig) DialogService::current().showMessage(ende.text);
    // Ends other than these two still evaluate the session's end date, which the requested days
    // may have moved. Only Fertig adds the full check and the summary.
    if (ende.art == TAktualisierungsEnde::Proxyfehler || ende.art == TAktualisierungsEnde::Dateifehler) return;
    m_form.BewertungZumDatum(m_form.sitzung().endDatum());
    if (m_empfangen > 0) emit m_form.sitzung().historieGeaendert();
    if (ende.art == TAktualisierungsEnde::Fertig) {
        m_form.Komplettcheck();
        DialogService::current().showMessage(TAktualisierung::Zusammenfassung(m_empfangen, m_letzteEmpfangen));
    }
}
