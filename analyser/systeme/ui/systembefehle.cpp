/*
 * Connects the reduced-system window with the main window, the number selection dialog and the
 * file, CSV and history code. The constructor adds the menu entry and wires the window's four
 * output buttons to the methods here. Each of those methods takes the system from the window and
 * returns at once unless it is verified, so they can also be called when the buttons are disabled.
 */
#include "analyser/systeme/ui/systembefehle.h"

#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/systeme/systemdateien.h"
#include "analyser/systeme/systemhistorie.h"
#include "analyser/systeme/ui/systemfenster.h"
#include "analyser/tips/tippdatei.h"
#include "analyser/tips/ui/zahlenwahl.h"
#include "common/dialogservice.h"

#include <QAction>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

TSystembefehle::TSystembefehle(TForm1& form) : QObject(&form), m_form(form) {
    setObjectName(QStringLiteral("TSystembefehle"));
    m_fenster = new Systemfenster(&form);
    m_fenster->setWindowFlag(Qt::Window);
    // After "&Berechnen", where the other commands that make tips are.
    m_menue = new QAction(QStringLiteral("&Verkürztes System"), &form);
    m_menue->setObjectName(QStringLiteral("SystemMenu"));
    m_menue->setStatusTip(QStringLiteral("Wenige Tipps, die bei genug Richtigen unter Ihren Zahlen einen Gewinn garantieren"));
    m_menue->setToolTip(m_menue->statusTip());
    QAction* danach = nullptr;
    const QList<QAction*> leiste = form.menuBar()->actions();
    const qsizetype berechnen = leiste.indexOf(form.berechnenMenu());
    // The entry after Berechnen is what insertAction() inserts before; with Berechnen last or not
    // in the bar, danach stays null and the new entry goes to the end.
    if (berechnen >= 0 && berechnen + 1 < leiste.size()) danach = leiste[berechnen + 1];
    form.menuBar()->insertAction(danach, m_menue);
    connect(m_menue, &QAction::triggered, this, [this] { VerkuerztesSystem({}); });
    Zahlenwahl::systemAufruf() = [this](const std::vector<int>& zahlen) { VerkuerztesSystem(zahlen); };

    connect(m_fenster->reihenKnopf(), &QPushButton::clicked, this, &TSystembefehle::InDieTippreihen);
    connect(m_fenster->dateienKnopf(), &QPushButton::clicked, this, &TSystembefehle::TippdateienSpeichern);
    connect(m_fenster->csvKnopf(), &QPushButton::clicked, this, &TSystembefehle::CsvExportieren);
    connect(m_fenster->historieKnopf(), &QPushButton::clicked, this, &TSystembefehle::HistoriePruefen);
}

// The hook holds a pointer to this object and could otherwise be called after its end.
TSystembefehle::~TSystembefehle() { Zahlenwahl::systemAufruf() = nullptr; }

void TSystembefehle::VerkuerztesSystem(const std::vector<int>& zahlen) {
    // An empty list, as the menu passes, keeps the typed numbers. During a search the numbers stay
    // too, since they are the ones being searched.
    if (!zahlen.empty() && !m_fenster->laeuft()) m_fenster->setZahlen(zahlen);
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
}

void TSystembefehle::InDieTippreihen() {
    const TVerkuerztesSystem& system = m_fenster->system();
    if (!system.geprueft) return;
    TSitzung& sitzung = m_form.sitzung();
    sitzung.TippsLeeren();
    const std::vector<TTippSatz> saetze = Systemdateien::tippsaetze(system);
    if (!saetze.empty()) {
        // naechster moves on only when a row is filled: with rows 1 and 3 locked, tip 1 goes into
        // row 2 and tip 2 into row 4. Tips beyond the first set are not used here.
        int naechster = 1;
        for (int zeile = 1; zeile <= TTippSatz::Zeilen && naechster <= TTippSatz::Zeilen; ++zeile) {
            if (sitzung.tippSatz().zeile(zeile).Gesperrt) continue;
            sitzung.setTippFelder(zeile, saetze.front().zeile(naechster++).felder);
        }
    }
    m_form.BewertungZumDatum(sitzung.endDatum());
}

void TSystembefehle::TippdateienSpeichern() {
    const TVerkuerztesSystem& system = m_fenster->system();
    if (!system.geprueft) return;
    // "<next draw>_1.vlt": the name the tip file's save proposes, numbered.
    QString name = TippDatei::vorgeschlagenerName(m_form.sitzung().heute(), m_form.sitzung().endDatum());
    // Inserts before the dot: with a three-letter ending, a name of 14 characters gets it at 14 -
    // 3 - 1 = 10.
    name.insert(name.size() - TippDatei::Endung.size() - 1, QStringLiteral("_1"));
    const QString datei =
        DialogService::current().saveFileName(TippDatei::Filter, TippDatei::Endung, m_form.programmverzeichnis() + name);
    if (datei.isEmpty()) return;
    const QFileInfo info(datei);
    // Takes the proposed number off again, at the end of the name only: Mai_1 becomes Mai, while
    // Mai_11 stays.
    const QString basis = info.completeBaseName().remove(QRegularExpression(QStringLiteral("_1$")));
    const IoValue<QStringList> r =
        Systemdateien::tippdateienSchreiben(info.absolutePath(), basis, system, m_form.sitzung().losnummer());
    if (!r) DialogService::current().showError(r.error);
}

void TSystembefehle::CsvExportieren() {
    const TVerkuerztesSystem& system = m_fenster->system();
    if (!system.geprueft) return;
    const QString datei = DialogService::current().saveFileName(QStringLiteral("CSV|*.csv"), QStringLiteral("csv"),
                                                                 m_form.programmverzeichnis() + QStringLiteral("System.csv"));
    if (datei.isEmpty()) return;
    const IoResult r = Systemdateien::csvSchreiben(datei, system);
    if (!r) DialogService::current().showError(r.error);
}

void TSystembefehle::HistoriePruefen() {
    const TVerkuerztesSystem& system = m_fenster->system();
    if (!system.geprueft) return;
    const IoValue<std::vector<TSystemtreffer>> r =
        Historienpruefung(m_form.sitzung().archiv(), m_form.sitzung().auswertungszeitraum(), system);
    // On an error the chart keeps what it showed before.
    if (!r) {
        DialogService::current().showError(r.error);
        return;
    }
    m_fenster->trefferZeigen(r.value);
}
