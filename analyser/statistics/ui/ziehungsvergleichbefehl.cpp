/*
 * Runs a long comparison of draws in short slices on the window's event loop. Starten gathers the
 * inputs, creates the comparison and queues weiter, which works for one slice, shows the state and
 * queues itself again until the comparison is done. A finished or stopped run goes through
 * beenden. The pointer m_vergleich doubles as the running flag: it is set once all inputs are in
 * and reset in beenden, so code reached from the event loop has to ask laeuft before using it.
 */
#include "analyser/statistics/ui/ziehungsvergleichbefehl.h"

#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/shell/tippsersetzen.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/statistics/ui/commandprogress.h"
#include "analyser/statistics/ziehungsvergleich.h"
#include "analyser/texte/meldung.h"
#include "analyser/tips/ttipp.h"
#include "common/dialogservice.h"
#include "common/richtextfile.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

namespace {

// How long one slice of the comparison may hold the window before it lets
// the window handle its events.
constexpr int kScheibeMs = 30;

QString kurzesDatum(const QDate& tag) { return tag.toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace

TZiehungsvergleichBefehl::TZiehungsvergleichBefehl(TForm1& form, CommandProgress& fortschritt)
    : QObject(&form), m_form(form), m_fortschritt(fortschritt) {
    // The default opens the report with the desktop's program for that file type.
    oeffnen = [](const QString& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); };
    QAbstractButton* knopf = form.datenbankSeite()->knoepfe().ziehungsvergleich;
    knopf->setEnabled(true);
    connect(knopf, &QAbstractButton::clicked, this, &TZiehungsvergleichBefehl::Starten);
    connect(&fortschritt, &CommandProgress::abbrechen, this, [this] {
        // The progress object is shared and may signal when no comparison exists; beenden would
        // then use a null m_vergleich.
        if (laeuft()) beenden(false);
    });
}

// Defined here because unique_ptr needs the complete TZiehungsvergleich to delete it, and the
// header only declares that class.
TZiehungsvergleichBefehl::~TZiehungsvergleichBefehl() = default;

void TZiehungsvergleichBefehl::Starten() {
    // Refuses a second start, and a start while another command holds the progress display.
    if (laeuft() || m_fortschritt.laeuft()) return;
    TSitzung& sitzung = m_form.sitzung();
    const TZiehungsArchiv archiv = sitzung.archiv();
    // Asked before the evaluation, which creates an empty file when none exists; afterwards the
    // answer would no longer tell the two cases apart.
    const bool vorhanden = archiv.Vorhanden();
    m_form.BewertungZumDatum(sitzung.endDatum());
    // Without a history file the evaluation has said so and made an empty one.
    if (!vorhanden) return;
    m_form.seiten()->setCurrentWidget(m_form.lottotippSeite());
    if (!TippsErsetzen(sitzung, m_form.datenbankSeite()->knoepfe().ziehungsvergleich->text().remove(u'&'))) return;

    const auto antwort = DialogService::current().inputBox(Meldung(4), Meldung(39), QStringLiteral("6"));
    // A cancelled input box ends the command without a message, unlike text that is not a number.
    if (!antwort) return;
    const auto schwelle = TTipp::zahlAusText(*antwort);
    if (!schwelle) {
        DialogService::current().showMessage(QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(*antwort));
        return;
    }

    std::vector<TZiehung> historie;
    // The default period is passed, not the evaluation period; the start date and the current
    // position go to the comparison separately.
    const IoResult gelesen = archiv.Durchlaufen({}, [&](const TZiehung& z) { historie.push_back(z); });
    if (!gelesen) {
        DialogService::current().showMessage(gelesen.error);
        return;
    }
    if (historie.empty()) {
        DialogService::current().showMessage(KeineZiehungsdatenText);
        return;
    }
    // From here on laeuft is true. The returns above come earlier, so none of them has a state to
    // undo.
    m_vergleich = std::make_unique<TZiehungsvergleich>(std::move(historie), sitzung.aktuelleZiehung().position,
                                                       sitzung.startDatum(), *schwelle);
    m_fortschritt.beginnen(m_vergleich->gesamt());
    anzeigen();
    // A zero timer returns to the event loop first, so the window can paint the initial state
    // before the first slice.
    QTimer::singleShot(0, this, &TZiehungsvergleichBefehl::weiter);
}

void TZiehungsvergleichBefehl::weiter() {
    if (!laeuft()) return;  // stopped meanwhile
    const auto frage = [](const TZiehung& fruehere) {
        return DialogService::current().askYesNo(
            Meldung(6) + kurzesDatum(fruehere.tag()) + QStringLiteral("  ") + Meldung(7), Meldung(8));
    };
    QElapsedTimer uhr;
    uhr.start();
    // Time is checked only between steps, so a slice can overrun: with steps of 12 ms they start
    // at 0, 12 and 24, and the slice ends at 36 ms.
    while (!m_vergleich->fertig() && uhr.elapsed() < kScheibeMs) {
        if (!m_vergleich->Vergleichen(frage)) {
            beenden(false);
            return;
        }
        // The stop button may have been pressed while a question was open.
        if (!laeuft()) return;
    }
    if (m_vergleich->fertig()) {
        beenden(true);
        return;
    }
    anzeigen();
    // With this object as the receiver, Qt drops the call if the object is destroyed first.
    QTimer::singleShot(0, this, &TZiehungsvergleichBefehl::weiter);
}

// Needs a live m_vergleich. The tips are cleared first, so the compared draw's seven numbers stand
// alone in row 1.
void TZiehungsvergleichBefehl::anzeigen() {
    TSitzung& sitzung = m_form.sitzung();
    const TZiehung& verglichen = m_vergleich->verglichene();
    sitzung.TippsLeeren();
    TTippTexte reihe;
    for (int p = 0; p < 7; ++p) reihe[p] = QString::number(verglichen.Zahlen[p]);
    sitzung.setTippFelder(1, reihe);
    sitzung.setAktuelleZiehung({m_vergleich->aktuelle(), m_vergleich->position()});
    m_form.ZiehungAnzeigen(m_vergleich->aktuelle());
    m_form.setStatusText(0, kurzesDatum(m_vergleich->letzte().tag()));
    m_form.setStatusText(1, kurzesDatum(verglichen.tag()));
    m_fortschritt.fortschritt(m_vergleich->erledigt(), m_vergleich->gesamt());
}

// The order matters: the last state is shown and the table copied while the comparison exists, and
// the reset comes before the calls that follow, so they already find laeuft false.
void TZiehungsvergleichBefehl::beenden(bool mitBericht) {
    anzeigen();
    const TVergleichstabelle tabelle = m_vergleich->tabelle();
    m_vergleich.reset();
    m_fortschritt.beenden();
    // Runs once at the end; the slices only update the display through anzeigen.
    m_form.Komplettcheck();
    if (mitBericht) {
        // The name is appended directly, so the directory must end with its separator.
        const QString pfad = m_form.sitzung().programmverzeichnis + QStringLiteral("Test.rtf");
        const IoResult geschrieben =
            RichTextFile::writeParagraphs(pfad, TZiehungsvergleich::Bericht(tabelle, Meldung));
        if (geschrieben) {
            oeffnen(pfad);
        } else {
            DialogService::current().showMessage(geschrieben.error);
        }
    }
    // Sent last, after a failed report too, so a receiver finds the command no longer running.
    emit beendet();
}
