/*
 * Counts down up to six script slots and starts one whenever it is due and the interpreter is
 * idle. Files and intervals live in the shared settings object, so edits there take effect without
 * a copy to refresh, while the countdowns are kept here and exist only in memory. starten() sets
 * countdowns and reference time, then the timer drives tick(), which subtracts the elapsed
 * seconds, shows them in the status panel and hands a due file to the start callback. Group files
 * save and restore the slots' paths and intervals.
 */
#include "automaton/host/tmakroautomat.h"

#include "automaton/host/tpagorexkern.h"
#include "automaton/host/twevrineinstellungen.h"
#include "automaton/script/tscriptinterpreter.h"
#include "automaton/script/tstatusansicht.h"
#include "common/clock.h"
#include "common/dialogservice.h"
#include "common/textfile.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

TMakroautomat::TMakroautomat(TWevrinEinstellungen& einstellungen, TScriptInterpreter& interpreter,
                             TStatusAnsicht& status, Clock& clock, std::function<bool(const QString&)> starte,
                             const QString& programmOrdner, QObject* parent)
    : QObject(parent),
      m_einstellungen(einstellungen),
      m_interpreter(interpreter),
      m_status(status),
      m_clock(clock),
      m_starte(std::move(starte)),
      m_programmOrdner(programmOrdner) {
    // Writes the stored intervals back through the clamp, so the settings object itself is
    // corrected: 1 becomes 2, 500 becomes 480.
    for (int slot = 0; slot < kSlots; ++slot) setIntervall(slot, m_einstellungen.makroIntervall[slot]);
    m_timer.setInterval(kTakt);
    connect(&m_timer, &QTimer::timeout, this, &TMakroautomat::tick);
}

QString TMakroautomat::datei(int slot) const { return m_einstellungen.makroDatei.at(slot); }
void TMakroautomat::setDatei(int slot, const QString& pfad) { m_einstellungen.makroDatei.at(slot) = pfad; }
int TMakroautomat::intervall(int slot) const { return m_einstellungen.makroIntervall.at(slot); }

void TMakroautomat::setIntervall(int slot, int minuten) {
    m_einstellungen.makroIntervall.at(slot) = std::clamp(minuten, kMinIntervall, kMaxIntervall);
}

void TMakroautomat::starten() {
    // Calling this while already running restarts the staggered countdowns, but the signal is sent
    // only on a real change of state.
    m_countdown = kErsteCountdowns;
    // Must be set before the first tick, which would otherwise subtract the time since an older
    // reference.
    m_referenz = m_clock.now();
    m_timer.start();
    m_status.setStatusPanel(QStringLiteral("Automat läuft"));
    if (!m_laeuft) {
        m_laeuft = true;
        emit laufGeaendert(true);
    }
}

void TMakroautomat::stoppen() {
    m_timer.stop();
    m_status.setStatusPanel(QString());
    if (m_laeuft) {
        m_laeuft = false;
        emit laufGeaendert(false);
    }
}

void TMakroautomat::tick() {
    // A slot whose file is missing waits in a message box; the ticks meanwhile
    // add up in the next one, which measures from the same reference time.
    if (m_imTick || !m_laeuft) return;
    m_imTick = true;
    const QDateTime jetzt = m_clock.now();
    // Measured rather than assumed to be one second, so late ticks still count: 3100 ms takes 3
    // off each countdown.
    const int vergangen = static_cast<int>(std::lround(static_cast<double>(m_referenz.msecsTo(jetzt)) / 1000.0));
    QString text = QStringLiteral("Automat läuft  ... ");
    for (int slot = 0; slot < kSlots; ++slot) {
        if (datei(slot).isEmpty()) continue;
        // May fall below zero while another script runs; the slot then stays due until its turn
        // comes.
        m_countdown[slot] -= vergangen;
        text += QStringLiteral("   ") + QString::number(slot + 1) + QLatin1Char(':') +
                QString::number(m_countdown[slot]);
    }
    m_status.setStatusPanel(text);
    m_referenz = jetzt;
    // Comes before the start loop so that it cannot hit the run started in this same tick.
    if (!m_interpreter.laeuft()) m_interpreter.anhalten();
    for (int slot = 0; slot < kSlots; ++slot) {
        // The lowest due slot wins, however long a higher one has waited; the others stay due for
        // a later tick.
        if (datei(slot).isEmpty() || m_countdown[slot] > 0 || m_interpreter.laeuft()) continue;
        // Reset before the start: a file that cannot be read is tried again
        // an interval later, not at every tick.
        m_countdown[slot] = intervall(slot) * 60;
        m_starte(datei(slot));
        break;
    }
    m_imTick = false;
}

bool TMakroautomat::dateiWaehlen(int slot) {
    const QString pfad = DialogService::current().openFileName(QString::fromLatin1(TPagorexKern::kSkriptFilter),
                                                               m_programmOrdner);
    if (pfad.isEmpty()) return false;
    setDatei(slot, pfad);
    emit slotsGeaendert();
    return true;
}

void TMakroautomat::gruppeSpeichern() {
    const QString pfad = DialogService::current().saveFileName(QString::fromLatin1(kGruppenFilter),
                                                              QStringLiteral("vsg"), m_programmOrdner);
    if (pfad.isEmpty()) return;
    const IoResult geschrieben = speichereGruppe(pfad);
    if (!geschrieben) DialogService::current().showError(geschrieben.error);
}

void TMakroautomat::gruppeLaden() {
    const QString pfad =
        DialogService::current().openFileName(QString::fromLatin1(kGruppeLadenFilter), m_programmOrdner);
    if (pfad.isEmpty()) return;
    const IoResult gelesen = ladeGruppe(pfad);
    if (!gelesen) DialogService::current().showError(gelesen.error);
}

IoResult TMakroautomat::speichereGruppe(const QString& pfad) const {
    QStringList zeilen;
    for (int slot = 0; slot < kSlots; ++slot) zeilen << datei(slot);
    // Empty paths are written too, so the intervals begin at the seventh line.
    for (int slot = 0; slot < kSlots; ++slot) zeilen << QString::number(intervall(slot));
    return TextFile::writeLines(pfad, zeilen);
}

IoResult TMakroautomat::ladeGruppe(const QString& pfad) {
    const auto zeilen = TextFile::readLines(pfad);
    if (!zeilen) return IoResult::failure(zeilen.error);
    const int anzahl = std::min<int>(static_cast<int>(zeilen.value.size()), 2 * kSlots);
    for (int i = 0; i < anzahl; ++i) {
        const QString& zeile = zeilen.value.at(i);
        if (i < kSlots) {
            setDatei(i, zeile);
            continue;
        }
        bool zahl = false;
        const int minuten = zeile.trimmed().toInt(&zahl);
        // Index 7 sets the interval of slot index 1, clamped as usual; a countdown already under
        // way is left alone.
        if (zahl) setIntervall(i - kSlots, minuten);
    }
    emit slotsGeaendert();
    return IoResult::success();
}
