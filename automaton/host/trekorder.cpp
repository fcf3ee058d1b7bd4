#include "automaton/host/trekorder.h"

#include "automaton/host/tmauszustand.h"
#include "automaton/host/tpagorexkern.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tdokument.h"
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
    m_laeuft = true;
    if (aufnahmeGeaendert) aufnahmeGeaendert(true);
    m_letzteAufnahme = m_clock.now();
    m_schlange.clear();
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

    // The last line is the click on "Stop Rec".
    if (!m_schlange.isEmpty()) m_schlange.removeLine(m_schlange.count() - 1);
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
        return;
    }
    // The answers to the search boxes come quicker than the user lets go of
    // the button; the press that selected stays without a click.
    if (m_pressVerbraucht) return;
    m_vorher = m_probe;
    m_probe = m_maus.position();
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
        anhaengen(dialoge
                      .inputBox(QStringLiteral("Welches Script soll stattdessen ausgeführt werden (Dateiname)?"),
                                QStringLiteral("Neues Script?"), QString())
                      .value_or(QString()));
    }
    // The time the user spent answering is no delay of the recorded session.
    m_letzteAufnahme = m_letzteAufnahme.addMSecs(beginn.msecsTo(m_clock.now()));
}

void TRekorder::taste(int nachricht, int virtualKey, QPoint maus) {
    if (!m_laeuft) return;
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
