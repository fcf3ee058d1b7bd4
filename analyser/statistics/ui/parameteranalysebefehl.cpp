#include "analyser/statistics/ui/parameteranalysebefehl.h"

#include "analyser/analysis/tparameteranalyse.h"
#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/shell/tippsersetzen.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/statistics/ui/commandprogress.h"
#include "analyser/texte/meldung.h"
#include "analyser/tips/ttipp.h"
#include "analyser/tips/zufallsgenerator.h"
#include "common/dialogservice.h"
#include "common/textfile.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>

namespace {

// How often a run inside the back-test lets the window handle its events
// and shows its latest candidate: well within a screen frame, so a click or
// a screen reader's question is answered before the next frame, as the
// generator's own runs do, and still seldom enough to cost nothing next to
// the attempts.
constexpr int kEreignisseMs = 8;

}  // namespace

// The back-test's runs and checks, shown on the window: the draw and the
// tips' hits after each check, the generator's texts in the status bar.
class TFensterAnalyseAnsicht : public TAnalyseAnsicht {
public:
    TFensterAnalyseAnsicht(TForm1& form) : TAnalyseAnsicht(form.sitzung()), m_form(form) { m_uhr.start(); }

    void status(const QString& text) override { m_form.setStatusText(1, text); }
    void kandidatZeigen(int zeile, const QString& tipp, const TKandidat& kandidat) override {
        if (m_uhr.elapsed() >= kEreignisseMs) status(kandidatenText(zeile, tipp, kandidat));
    }
    void ereignisseVerarbeiten() override {
        if (m_uhr.elapsed() < kEreignisseMs) return;
        QCoreApplication::processEvents();
        m_uhr.restart();
    }
    void BewertungZumDatum(const QDate& tag) override {
        TAnalyseAnsicht::BewertungZumDatum(tag);
        m_form.ZiehungAnzeigen(m_sitzung.aktuelleZiehung().ziehung);
    }
    int Komplettcheck() override { return m_form.Komplettcheck(); }

private:
    TForm1& m_form;
    QElapsedTimer m_uhr;
};

TParameteranalyseBefehl::TParameteranalyseBefehl(TForm1& form, CommandProgress& fortschritt)
    : QObject(&form), m_form(form), m_fortschritt(fortschritt) {
    oeffnen = [](const QString& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); };
    QAbstractButton* knopf = form.datenbankSeite()->knoepfe().historischeAnalyse;
    knopf->setEnabled(true);
    connect(knopf, &QAbstractButton::clicked, this, &TParameteranalyseBefehl::Starten);
    connect(&fortschritt, &CommandProgress::abbrechen, this, [this] {
        if (!laeuft()) return;
        // A run in progress stops at its next attempt; the day then ends
        // and the command with it.
        if (m_analyse->generator().laeuft()) m_analyse->generator().TippsBerechnen();
    });
}

TParameteranalyseBefehl::~TParameteranalyseBefehl() = default;

void TParameteranalyseBefehl::Starten() {
    if (laeuft() || m_fortschritt.laeuft()) return;
    TSitzung& sitzung = m_form.sitzung();
    if (!sitzung.archiv().Vorhanden()) {
        m_form.BewertungZumDatum(sitzung.endDatum());  // says so and makes an empty history
        return;
    }
    if (!TippsErsetzen(sitzung, m_form.datenbankSeite()->knoepfe().historischeAnalyse->text().remove(u'&'))) return;
    m_ansicht = std::make_unique<TFensterAnalyseAnsicht>(m_form);
    m_analyse = std::make_unique<TParameteranalyse>(sitzung, *m_ansicht, Meldung);

    // The lucky number as "Glückszahl setzen" asks for it: the proposal
    // advances the generator, and cancelling takes the proposal.
    const int vorschlag = Zufallsgenerator(sitzung.zufallszustand).Random(99999);
    const auto antwort = DialogService::current().inputBox(Meldung(30) + QStringLiteral(" (1-99999999)?"), Meldung(31),
                                                           QString::number(vorschlag));
    const auto zahl = TTipp::zahlAusText(antwort.value_or(QString::number(vorschlag)));
    if (!zahl) {
        beenden(false, Meldung(34));
        return;
    }
    const IoResult gestartet = m_analyse->starten(*zahl);
    if (!gestartet) {
        beenden(false, Meldung(34) + QStringLiteral("\n") + gestartet.error);
        return;
    }
    m_form.setStatusText(1, Meldung(32) + QLatin1Char(' ') + QString::number(*zahl));
    m_fortschritt.beginnen(m_analyse->gesamt());
    QTimer::singleShot(0, this, &TParameteranalyseBefehl::weiter);
}

void TParameteranalyseBefehl::weiter() {
    if (!laeuft()) return;
    if (m_fortschritt.abgebrochen()) {
        beenden(false);
        return;
    }
    const IoResult r = m_analyse->Schritt();
    if (m_fortschritt.abgebrochen()) {
        beenden(false);
        return;
    }
    if (!r) {
        beenden(false, Meldung(34) + QStringLiteral("\n") + r.error);
        return;
    }
    m_fortschritt.fortschritt(m_analyse->erledigt(), m_analyse->gesamt());
    if (m_analyse->fertig()) {
        beenden(true);
        return;
    }
    QTimer::singleShot(0, this, &TParameteranalyseBefehl::weiter);
}

void TParameteranalyseBefehl::beenden(bool mitBericht, const QString& fehler) {
    const TAnalyseTabelle tabelle = m_analyse->tabelle();
    // Brings the list option back.
    m_analyse.reset();
    m_ansicht.reset();
    m_fortschritt.beenden();
    QString meldung = fehler;
    if (mitBericht) {
        const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("Test.txt"));
        const IoResult geschrieben = TextFile::writeLines(pfad, TParameteranalyse::Bericht(tabelle, Meldung));
        if (geschrieben) {
            oeffnen(pfad);
        } else {
            meldung = Meldung(34) + QStringLiteral("\n") + geschrieben.error;
        }
    }
    if (!meldung.isEmpty()) DialogService::current().showMessage(meldung);
    emit beendet();
}
