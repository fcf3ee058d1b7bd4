#include "automaton/host/trekorder.h"

#include "automaton/host/tmauszustand.h"
#include "automaton/host/tpagorexkern.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tdokument.h"
#include "automaton/script/textschnitt.h"
#include "automaton/script/tseitenansicht.h"
#include "automaton/script/zahltext.h"
#include "common/clock.h"
#include "common/dialogservice.h"
#include "common/textfile.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Between passes the loop lets the processor rest this long.
constexpr int kPauseMs = 5;

}  // namespace

TRekorder::TRekorder(TSeitenAnsicht& seite, Skriptschlange& schlange, TMausZustand& maus, Clock& clock)
    : m_seite(seite), m_schlange(schlange), m_maus(maus), m_clock(clock) {}

void TRekorder::aufnahme() {
    if (m_laeuft) {
        m_laeuft = false;
        return;
    }
    // A script in the editor is somebody's work; it goes only when the user says so.
    if (!m_schlange.isEmpty() &&
        !DialogService::current().askYesNo(
            QCoreApplication::translate("TRekorder", "Der Editor enthält ein Script. Für die Aufnahme löschen?"),
            QCoreApplication::translate("TMainForm", "Record"))) {
        return;
    }
    m_laeuft = true;
    if (aufnahmeGeaendert) aufnahmeGeaendert(true);
    m_letzteAufnahme = m_clock.now();
    m_schlange.clear();
    m_druckAufElement = false;
    m_probe = {};
    m_vorher = {};
    m_pressVerbraucht = false;
    while (m_laeuft) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!m_laeuft) break;
        ++m_durchgaenge;
        try {
            durchgang();
        } catch (const std::exception&) {
            // A page that went away in the middle of a pass; the next pass samples afresh.
        }
        QThread::msleep(kPauseMs);
    }
    if (aufnahmeGeaendert) aufnahmeGeaendert(false);
    feldAbschliessen();

    // The click on "Stop Rec" is no part of the script; a stop from the
    // keyboard recorded no click, and the last line is the user's.
    if (letzteZeileKlicktAuf(stopKnopf)) m_schlange.removeLine(m_schlange.count() - 1);
    const QString datei =
        DialogService::current().saveFileName(QString::fromLatin1(TPagorexKern::kSkriptFilter), QStringLiteral("vks"), QString());
    if (datei.isEmpty()) return;
    const IoResult geschrieben = TextFile::writeLines(datei, m_schlange.lines());
    if (!geschrieben) DialogService::current().showError(geschrieben.error);
}

void TRekorder::durchgang() {
    if (!m_maus.linkeTasteGedrueckt()) {
        m_vorher = {};
        m_pressVerbraucht = false;
        m_druckAufElement = false;
        return;
    }

    // The answers to the search boxes come quicker than the user lets go of
    // the button; the press that selected stays without a click.
    if (m_pressVerbraucht) return;
    m_vorher = m_probe;
    m_probe = m_maus.position();
    // A press in one of the window's popups (the options of a choice list)
    // chooses what the field's line will hold.
    if (m_elementModus && popupOffen && popupOffen()) return;
    // The press that became an element line writes nothing while held or dragged.
    if (m_druckAufElement) return;
    // Without a document there is no selection to ask about; the press is a click.
    if (m_seite.hasDocument()) {
        std::unique_ptr<TDokument> dokument = m_seite.document();
        if (dokument && dokument->hasTextSelection()) {
            dokument->clearSelection();
            textauswahl();
            m_probe = m_vorher;
            m_pressVerbraucht = true;
            return;
        }
    }
    if (m_probe != m_vorher) {
        if (elementKlick()) return;
        feldAbschliessen();
        anhaengen(sekunden() + QLatin1Char(';') + QString::number(m_probe.x()) + QLatin1Char(';') +
                  QString::number(m_probe.y()));
        m_letzteAufnahme = m_clock.now();
    }
}

void TRekorder::textauswahl() {
    const QDateTime beginn = m_clock.now();
    DialogService& dialoge = DialogService::current();
    const QString begriff =
        dialoge.inputBox(QStringLiteral("Was soll gesucht werden?"), QStringLiteral("Begriff"), QString())
            .value_or(QString());
    if (!begriff.isEmpty()) {
        anhaengen(QStringLiteral("SUCHE:") + begriff);
        const QString stattdessen =
            skriptTrim(dialoge
                           .inputBox(QStringLiteral("Welches Script soll stattdessen ausgeführt werden (Dateiname)?"),
                                     QStringLiteral("Neues Script?"), QString())
                           .value_or(QString()));
        // A blank line would hold every replay at it for ever; a comment
        // does nothing where the found text chooses it.
        anhaengen(stattdessen.isEmpty() ? QStringLiteral("//") : stattdessen);
    }
    // The time the user spent answering is no delay of the recorded session.
    m_letzteAufnahme = m_letzteAufnahme.addMSecs(beginn.msecsTo(m_clock.now()));
}

void TRekorder::taste(int nachricht, int virtualKey, QPoint maus) {
    if (!m_laeuft) return;
    if (m_elemente.feldOffen()) {
        // What is typed into the field is in its value line; Enter and Tab
        // act on the page and are recorded after it.
        constexpr int kTab = 0x09;
        constexpr int kEnter = 0x0D;
        if (nachricht != kTasteRunter || (virtualKey != kTab && virtualKey != kEnter)) return;
        const std::unique_ptr<TDokument> dokument = m_seite.hasDocument() ? m_seite.document() : nullptr;
        for (const QString& zeile : m_elemente.feldVerlassenMitTaste(dokument.get())) anhaengen(zeile);
    }
    anhaengen(sekunden() + QStringLiteral(";-") + QString::number(maus.x()) + QStringLiteral(";-") +
              QString::number(maus.y()));
    anhaengen(QStringLiteral("EINGABE:") + QString::number(nachricht) + QLatin1Char(',') +
              QString::number(virtualKey) + QStringLiteral(",0"));
    m_letzteAufnahme = m_clock.now();
    m_probe = maus;
}

QString TRekorder::sekunden() const {
    return ZahlText::format(static_cast<double>(m_letzteAufnahme.msecsTo(m_clock.now())) / 1000.0);
}

void TRekorder::anhaengen(const QString& zeile) { m_schlange.setLines(m_schlange.lines() << zeile); }

bool TRekorder::elementKlick() {
    if (!m_elementModus || !inAnsicht || !m_seite.hasDocument()) return false;
    const std::optional<QPoint> punkt = inAnsicht(m_probe);
    if (!punkt) return false;
    const std::unique_ptr<TDokument> dokument = m_seite.document();
    if (!dokument) return false;
    const std::optional<QStringList> zeilen = m_elemente.klick(*dokument, *punkt);
    if (!zeilen) return false;
    for (const QString& zeile : *zeilen) anhaengen(zeile);
    m_druckAufElement = true;
    m_letzteAufnahme = m_clock.now();
    return true;
}

void TRekorder::feldAbschliessen() {
    if (!m_elemente.feldOffen()) return;
    const std::unique_ptr<TDokument> dokument = m_seite.hasDocument() ? m_seite.document() : nullptr;
    for (const QString& zeile : m_elemente.feldAbschliessen(dokument.get())) anhaengen(zeile);
}

std::optional<QPoint> TRekorder::klickPunkt(const QString& zeile) {
    const QStringList teile = skriptTrim(zeile).split(QLatin1Char(';'));
    if (teile.size() != 3) return std::nullopt;
    double sekunden = 0;
    int x = 0, y = 0;
    if (!ZahlText::parse(teile.at(0), &sekunden) || !ZahlText::parseInt(teile.at(1), &x) ||
        !ZahlText::parseInt(teile.at(2), &y) || x < 0) {
        return std::nullopt;
    }
    const QPoint punkt(x, y);
    return punkt;
}

bool TRekorder::letzteZeileKlicktAuf(const std::function<QRect()>& knopf) const {
    if (m_schlange.isEmpty() || !knopf) return false;
    const std::optional<QPoint> punkt = klickPunkt(m_schlange.line(m_schlange.count() - 1));
    return punkt && knopf().contains(*punkt);
}

void TRekorder::go(const QString& adresse) {
    if (!m_laeuft) return;
    if (letzteZeileKlicktAuf(goKnopf)) {
        m_schlange.replaceLine(m_schlange.count() - 1, adresse);
        return;
    }
    feldAbschliessen();
    anhaengen(adresse);
}
