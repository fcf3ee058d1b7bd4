#include "analyser/app/austauschbefehle.h"

#include "analyser/history/aktualisierung.h"
#include "analyser/history/ziehungsaustausch.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/tform1.h"
#include "common/dialogservice.h"
#include "common/hourglass.h"
#include "common/textfile.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

namespace {

const QString kFilter = QStringLiteral("Ziehungen (*.csv *.txt);;Alle Dateien (*)");
constexpr int kGezeigteZeilen = 20;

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
}

void TAustauschBefehle::fortschritt(const QString& was, int erledigt, int gesamt) {
    m_form.setStatusText(0, QStringLiteral("%1 %2 von %3").arg(was).arg(erledigt).arg(gesamt));
    m_form.statusLabel(0)->repaint();
}

void TAustauschBefehle::Importieren() {
    TSitzung& sitzung = m_form.sitzung();
    if (sitzung.aktualisierungLaeuft) {
        DialogService::current().showMessage(TAktualisierung::LaeuftHinweis());
        return;
    }
    const QString pfad = DialogService::current().openFileName(kFilter, sitzung.programmverzeichnis);
    if (pfad.isEmpty()) return;
    TImportErgebnis ergebnis;
    IoResult gespeichert;
    {
        Hourglass sanduhr;
        const auto zeilen = TextFile::readLines(pfad);
        if (!zeilen) {
            DialogService::current().showError(zeilen.error);
            return;
        }
        ergebnis = ZiehungsAustausch::lesen(zeilen.value, [this](int n, int gesamt) {
            fortschritt(QStringLiteral("Zeile"), n, gesamt);
        });
        m_form.setStatusText(0, QString());
        if (!ergebnis.ziehungen.isEmpty()) gespeichert = sitzung.archiv().Zusammenfuehren(ergebnis.ziehungen);
    }
    if (ergebnis.ziehungen.isEmpty()) {
        DialogService::current().showMessage(QStringLiteral("Die Datei enthält keine Ziehung, die übernommen "
                                                            "werden kann; die Datenbank bleibt unverändert.") +
                                             uebersprungenText(ergebnis.uebersprungen));
        return;
    }
    if (!gespeichert) {
        DialogService::current().showError(gespeichert.error);
        return;
    }
    m_form.BewertungZumDatum(ergebnis.ziehungen.last().tag());
    DialogService::current().showMessage(QStringLiteral("%1 Ziehungen importiert.").arg(ergebnis.ziehungen.size()) +
                                         uebersprungenText(ergebnis.uebersprungen));
}

void TAustauschBefehle::Exportieren() {
    TSitzung& sitzung = m_form.sitzung();
    const bool zeitraum = DialogService::current().askYesNo(
        QStringLiteral("Nur die Ziehungen des Auswertungszeitraums exportieren?\n(Nein: alle Ziehungen)"),
        QStringLiteral("Ziehungen exportieren"));
    const QString pfad = DialogService::current().saveFileName(
        kFilter, QStringLiteral("csv"), sitzung.programmverzeichnis + QStringLiteral("Ziehungen.csv"));
    if (pfad.isEmpty()) return;
    const TAuswertungszeitraum auswertung = sitzung.auswertungszeitraum();
    TZeitraum bereich;
    if (zeitraum) bereich = {auswertung.start, true, auswertung.ende, &auswertung.filter};
    QList<TZiehung> ziehungen;
    IoResult ergebnis;
    {
        Hourglass sanduhr;
        ergebnis = sitzung.archiv().Durchlaufen(bereich, [&](const TZiehung& z) { ziehungen << z; });
        if (ergebnis) {
            ergebnis = ZiehungsAustausch::schreiben(pfad, ziehungen, [this](int n, int gesamt) {
                fortschritt(QStringLiteral("Ziehung"), n, gesamt);
            });
        }
        m_form.setStatusText(0, QString());
    }
    DialogService::current().showMessage(
        ergebnis ? QStringLiteral("%1 Ziehungen exportiert nach „%2“.").arg(ziehungen.size()).arg(pfad)
                 : ergebnis.error);
}
