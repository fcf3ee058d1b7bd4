/*
 * Moves draws between text files and the history, started by buttons, menu entries or a file
 * dropped on the main window. An import reads the file, compares its draws with the archive,
 * merges only the changes and then refreshes the evaluation before it signals the new history. An
 * export collects the chosen draws from the archive and writes them out. Both run under an
 * hourglass with progress in the first status field, which is cleared afterwards. Imports are
 * refused while an update is running.
 */
#include "analyser/app/austauschbefehle.h"

#include "analyser/history/aktualisierung.h"
#include "analyser/history/importbilanz.h"
#include "analyser/history/ziehungsaustausch.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/tform1.h"
#include "common/dialogservice.h"
#include "common/hourglass.h"
#include "common/textfile.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFileInfo>
#include <QLabel>

namespace {

const QString kFilter = QStringLiteral("Ziehungen|*.csv;*.txt|Alle Dateien|*");
constexpr int kGezeigteZeilen = 20;

// Gives an empty text when nothing was skipped, so callers can append it unconditionally. With 23
// skipped lines it lists the first 20 and ends with "… und 3 weitere Zeilen"; with exactly 20 it
// lists them all and adds no such line.
QString uebersprungenText(const QList<TUebersprungeneZeile>& zeilen) {
    if (zeilen.isEmpty()) return {};
    QString text = QStringLiteral("\n\nÜbersprungen:");
    for (qsizetype i = 0; i < zeilen.size() && i < kGezeigteZeilen; ++i) {
        text += QStringLiteral("\nZeile %1: %2").arg(zeilen[i].zeile).arg(zeilen[i].grund);
    }
    if (zeilen.size() > kGezeigteZeilen) {
        text += QStringLiteral("\n… und %1 weitere Zeilen").arg(zeilen.size() - kGezeigteZeilen);
    }
    return text;
}

}  // namespace

TAustauschBefehle::TAustauschBefehle(TForm1& form) : QObject(&form), m_form(form) {
    const auto& knoepfe = form.datenbankSeite()->knoepfe();
    for (QAbstractButton* knopf : {knoepfe.importieren, knoepfe.exportieren}) knopf->setEnabled(true);
    connect(knoepfe.importieren, &QAbstractButton::clicked, this, &TAustauschBefehle::Importieren);
    connect(knoepfe.exportieren, &QAbstractButton::clicked, this, &TAustauschBefehle::Exportieren);
    connect(form.importierenMenu(), &QAction::triggered, this, &TAustauschBefehle::Importieren);
    connect(form.exportierenMenu(), &QAction::triggered, this, &TAustauschBefehle::Exportieren);
    // A file of draws dropped on the window is imported as if chosen.
    form.setAcceptDrops(true);
    form.installEventFilter(this);
}

// An empty result means the drag is not taken. Several files at once are refused even if each
// would do, and whether the file exists is not checked here.
QString TAustauschBefehle::ziehungsdatei(const QMimeData* daten) {
    if (!daten || !daten->hasUrls() || daten->urls().size() != 1) return {};
    const QUrl url = daten->urls().constFirst();
    if (!url.isLocalFile()) return {};
    const QString pfad = url.toLocalFile();
    // Only the part after the last dot counts, in either case: "archiv.alt.CSV" gives "csv".
    const QString endung = QFileInfo(pfad).suffix().toLower();
    return endung == u"csv" || endung == u"txt" ? pfad : QString();
}

bool TAustauschBefehle::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt != &m_form) return QObject::eventFilter(objekt, ereignis);
    if (ereignis->type() == QEvent::DragEnter || ereignis->type() == QEvent::DragMove) {
        // One cast serves both event types, because QDragEnterEvent derives from QDragMoveEvent.
        // Without accepting the drag here, Qt would not deliver the drop.
        auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
        if (!ziehungsdatei(ziehen->mimeData()).isEmpty()) {
            ziehen->acceptProposedAction();
            return true;
        }
    } else if (ereignis->type() == QEvent::Drop) {
        auto* ablegen = static_cast<QDropEvent*>(ereignis);
        const QString pfad = ziehungsdatei(ablegen->mimeData());
        if (!pfad.isEmpty()) {
            ablegen->acceptProposedAction();
            // After the drop has ended: the import shows a message box.
            QMetaObject::invokeMethod(this, [this, pfad] { ImportierenAusDatei(pfad); }, Qt::QueuedConnection);
            return true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

// Shows the notice itself, so a caller only has to return on false.
bool TAustauschBefehle::historieFrei() const {
    if (!m_form.sitzung().aktualisierungLaeuft) return true;
    DialogService::current().showMessage(TAktualisierung::LaeuftHinweis());
    return false;
}

// The check is made when the queued call runs, not at the drop, so it sees an update begun in
// between.
void TAustauschBefehle::ImportierenAusDatei(const QString& pfad) {
    if (historieFrei()) ImportierenAus(pfad);
}

void TAustauschBefehle::fortschritt(const QString& was, int erledigt, int gesamt) {
    // The chained arg calls fill the lowest marker left each time, so was, which goes in first,
    // must contain no marker such as %1 itself.
    m_form.setStatusText(0, QStringLiteral("%1 %2 von %3").arg(was).arg(erledigt).arg(gesamt));
    // Paints at once; an ordinary update would wait until control is back in the event loop.
    m_form.statusLabel(0)->repaint();
}

QString TAustauschBefehle::bilanzText(const TImportBilanz& bilanz) {
    return QStringLiteral("Ziehungen importiert: %1 neu, %2 ersetzt, %3 schon gespeichert.")
        .arg(bilanz.neu)
        .arg(bilanz.ersetzt)
        .arg(bilanz.unveraendert);
}

void TAustauschBefehle::Importieren() {
    if (!historieFrei()) return;
    // Files of draws come from the user's downloads, not from the data folder.
    const QString ordner = m_letzterOrdner.isEmpty() ? QDir::homePath() : m_letzterOrdner;
    const QString pfad = DialogService::current().openFileName(kFilter, ordner);
    if (pfad.isEmpty()) return;
    // Remembered as soon as a file is chosen, even if its import then fails. A cancelled dialog
    // keeps the old folder, and a dropped file does not change it.
    m_letzterOrdner = QFileInfo(pfad).absolutePath();
    ImportierenAus(pfad);
}

// Does not ask historieFrei itself; both callers must have done so.
void TAustauschBefehle::ImportierenAus(const QString& pfad) {
    TSitzung& sitzung = m_form.sitzung();
    TImportErgebnis ergebnis;
    IoValue<TImportBilanz> bilanz;
    IoResult gespeichert;
    {
        Hourglass sanduhr;
        const auto zeilen = TextFile::readLines(pfad);
        if (!zeilen) {
            DialogService::current().showError(zeilen.error);
            return;
        }
        ergebnis = ZiehungsAustausch::lesen(
            zeilen.value, [this](int n, int gesamt) { fortschritt(QStringLiteral("Zeile"), n, gesamt); },
            sitzung.heute());
        m_form.setStatusText(0, QString());
        bilanz = ImportAbgleichen(sitzung.archiv(), ergebnis.ziehungen);
        // The archive is written only if the comparison succeeded and found something to change.
        // Otherwise gespeichert keeps its initial value.
        if (bilanz && !bilanz.value.aenderungen.isEmpty()) {
            gespeichert = sitzung.archiv().Zusammenfuehren(bilanz.value.aenderungen);
        }
    }
    // Comes before the error check, so a file without a usable draw is answered with the reasons
    // for its skipped lines.
    if (ergebnis.ziehungen.isEmpty()) {
        DialogService::current().showMessage(QStringLiteral("Die Datei enthält keine Ziehung, die übernommen "
                                                            "werden kann; die Datenbank bleibt unverändert.") +
                                             uebersprungenText(ergebnis.uebersprungen));
        return;
    }
    // The comparison's error comes first, since after it nothing was stored. The first error ends
    // the import, before any evaluation or signal.
    for (const IoResult& r : {IoResult{bilanz.ok, bilanz.error}, gespeichert}) {
        if (!r) {
            DialogService::current().showError(r.error);
            return;
        }
    }
    if (!bilanz.value.aenderungen.isEmpty()) {
        // Old draws merged into a longer history leave the latest draw the latest.
        const auto letzte = sitzung.archiv().LetzteZiehung();
        // If the latest draw cannot be read, the evaluation is left out, but the history has
        // changed and the signal must still go out.
        if (letzte) m_form.BewertungZumDatum(letzte.value.ziehung.tag());
        emit sitzung.historieGeaendert();
    }
    DialogService::current().showMessage(bilanzText(bilanz.value) + uebersprungenText(ergebnis.uebersprungen));
}

void TAustauschBefehle::Exportieren() {
    TSitzung& sitzung = m_form.sitzung();
    const bool zeitraum = DialogService::current().askYesNo(
        QStringLiteral("Nur die Ziehungen des Auswertungszeitraums exportieren?\n(Nein: alle Ziehungen)"),
        QStringLiteral("Ziehungen exportieren"));
    // The file name is appended without a separator, so programmverzeichnis has to end with one.
    const QString pfad = DialogService::current().saveFileName(
        kFilter, QStringLiteral("csv"), sitzung.programmverzeichnis + QStringLiteral("Ziehungen.csv"));
    if (pfad.isEmpty()) return;
    const TAuswertungszeitraum auswertung = sitzung.auswertungszeitraum();
    TZeitraum bereich;
    // bereich holds only the address of the filter, so auswertung must outlive the walk through
    // the archive. Without this assignment the default range takes in all draws.
    if (zeitraum) bereich = {auswertung.start, true, auswertung.ende, &auswertung.filter};
    QList<TZiehung> ziehungen;
    IoResult ergebnis;
    {
        Hourglass sanduhr;
        ergebnis = sitzung.archiv().Durchlaufen(bereich, [&](const TZiehung& z) { ziehungen << z; });
        // Writing starts only after the whole range was read, so a failed read does not touch the
        // target file. An error from either step ends up in ergebnis for the message below.
        if (ergebnis) {
            ergebnis = ZiehungsAustausch::schreiben(pfad, ziehungen, [this](int n, int gesamt) {
                fortschritt(QStringLiteral("Ziehung"), n, gesamt);
            });
        }
        m_form.setStatusText(0, QString());
    }
    // The path is filled in last, so a percent sign followed by a digit in a file name is not
    // taken for a marker.
    DialogService::current().showMessage(
        ergebnis ? QStringLiteral("%1 Ziehungen exportiert nach „%2“.").arg(ziehungen.size()).arg(pfad)
                 : ergebnis.error);
}
