#include "analyser/app/generatorbefehle.h"

#include "analyser/generator/glueckszahl.h"
#include "analyser/shell/ui/berechnungseite.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/statistics/ui/tdiagramm.h"
#include "analyser/statistics/ui/tstatistikbefehle.h"
#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/texte/meldung.h"
#include "common/dialogservice.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>

TGeneratorBefehle::TGeneratorBefehle(TForm1& form, TStatistikBefehle& statistik)
    : QObject(&form),
      TGeneratorAnsicht(form.sitzung()),
      m_form(form),
      m_statistik(statistik),
      m_generator(form.sitzung(), *this, Meldung),
      m_zahlenliste(form.sitzung(), &form) {
    m_takt.setSingleShot(true);
    m_takt.setInterval(16);
    connect(&m_takt, &QTimer::timeout, this, &TGeneratorBefehle::kandidatSchreiben);
    QAbstractButton* berechnen = form.lottotippSeite()->knoepfe().berechnen;
    QAbstractButton* glueck = form.lottotippSeite()->knoepfe().glueckszahl;
    for (QAbstractButton* knopf : {berechnen, glueck}) knopf->setEnabled(true);
    connect(berechnen, &QAbstractButton::clicked, this, &TGeneratorBefehle::TippsBerechnen);
    connect(glueck, &QAbstractButton::clicked, this, &TGeneratorBefehle::Glueckszahl);
    form.berechnenMenu()->setEnabled(true);
    connect(form.berechnenMenu(), &QAction::triggered, this, &TGeneratorBefehle::TippsBerechnen);
    form.installEventFilter(this);
    connect(form.seiten(), &QTabWidget::currentChanged, this, &TGeneratorBefehle::offeneStatistikZeichnen);
}

void TGeneratorBefehle::TippsBerechnen() {
    if (!m_generator.laeuft()) {
        // Tips from an empty history would be mere chance dressed as statistics.
        const auto anzahl = m_form.archiv().anzahl();
        if (!m_form.archiv().Vorhanden() || (anzahl && anzahl.value == 0)) {
            DialogService::current().showMessage(KeineZiehungsdatenText);
            return;
        }
        m_form.sitzung().TippsMerken();
    }
    m_generator.TippsBerechnen();
}

void TGeneratorBefehle::Glueckszahl() { ::Glueckszahl(m_form.sitzung(), Meldung); }

bool TGeneratorBefehle::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A window closed during a run would leave it drawing unseen until its
    // budget ends: closing stops it as a second click does.
    if (objekt == &m_form && ereignis->type() == QEvent::Close && m_generator.laeuft()) m_generator.TippsBerechnen();
    return QObject::eventFilter(objekt, ereignis);
}

void TGeneratorBefehle::status(const QString& text) {
    m_takt.stop();
    m_form.setStatusText(1, text);
}

void TGeneratorBefehle::kandidatZeigen(int zeile, const QString& tipp, const TKandidat& kandidat) {
    m_zeile = zeile;
    // The same word all run long: a copy per attempt would cost a reference
    // count each time.
    if (!m_tippWort.isSharedWith(tipp)) m_tippWort = tipp;
    m_kandidat = kandidat;
    if (!m_takt.isActive()) m_takt.start();
}

void TGeneratorBefehle::kandidatSchreiben() {
    m_form.setStatusText(1, kandidatenText(m_zeile, m_tippWort, m_kandidat));
}

void TGeneratorBefehle::beschriftungSetzen(const QString& text) {
    QAbstractButton* knopf = m_form.lottotippSeite()->knoepfe().berechnen;
    // While a run changes the caption ("Stoppen", and back) the button keeps
    // its size: a button of fixed size tells no layout about its new text,
    // where any other lays the whole page out anew at each change.
    if (!m_knopfGrenzen) {
        m_knopfGrenzen = {knopf->minimumSize(), knopf->maximumSize(), knopf->text()};
        knopf->setFixedSize(knopf->size());
    }
    knopf->setText(text);
    if (text == m_knopfGrenzen->beschriftung) {
        knopf->setMinimumSize(m_knopfGrenzen->minimum);
        knopf->setMaximumSize(m_knopfGrenzen->maximum);
        m_knopfGrenzen.reset();
    }
}

QString TGeneratorBefehle::beschriftung() const { return m_form.lottotippSeite()->knoepfe().berechnen->text(); }

void TGeneratorBefehle::sanduhr(bool an) {
    if (!an) {
        m_sanduhr.reset();
    } else if (!m_sanduhr) {
        m_sanduhr.emplace();
    }
}

// The pool's statistics are inputs of the run, not its result: switching to
// the chart page and back for each of them cost more than the statistic.
void TGeneratorBefehle::diagrammseiteZeigen() {}

void TGeneratorBefehle::hauptseiteZeigen() { m_form.seiten()->setCurrentWidget(m_form.lottotippSeite()); }

void TGeneratorBefehle::statistikZeigen(const TStatistikErgebnis& ergebnis) {
    m_offeneStatistik = ergebnis;
    offeneStatistikZeichnen();
}

void TGeneratorBefehle::offeneStatistikZeichnen() {
    if (!m_offeneStatistik || m_form.seiten()->currentWidget() != m_form.diagrammSeite()) return;
    m_statistik.diagramm().zeichnen(*m_offeneStatistik);
    m_offeneStatistik.reset();
}

void TGeneratorBefehle::paarErzwingenZeigen(bool an) {
    // Only shown: the box's own signal would store the run's choice.
    QCheckBox* box = m_form.berechnungSeite()->paarErzwingen();
    const QSignalBlocker still(box);
    box->setChecked(an);
}

void TGeneratorBefehle::ereignisseVerarbeiten() {
    // Asking the window system for events costs more than ten attempts. A
    // player cannot tell a click handled at the next attempt from one
    // handled a few milliseconds later, and the window still repaints more
    // often than a screen changes.
    // Even the clock is read only every few attempts.
    constexpr qint64 kTaktMs = 8;
    if (!m_ereignisse.isValid()) {
        // Not at the first attempt: it would paint the whole window for
        // what the run changed before it, a frame later is soon enough.
        m_ereignisse.start();
        return;
    }
    if (++m_seitEreignissen % 16 != 0 || !m_ereignisse.hasExpired(kTaktMs)) return;
    QCoreApplication::processEvents();
    m_ereignisse.start();
}

void TGeneratorBefehle::BewertungZumDatum(const QDate& tag) { m_form.BewertungZumDatum(tag); }

int TGeneratorBefehle::Komplettcheck() { return m_form.Komplettcheck(); }

TListenBearbeitung TGeneratorBefehle::Bearbeiten(const Zahlenpool& pool) { return m_zahlenliste.Bearbeiten(pool); }
