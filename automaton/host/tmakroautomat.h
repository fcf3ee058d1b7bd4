#pragma once

#include "common/ioresult.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>

class Clock;
class TScriptInterpreter;
class TStatusAnsicht;
struct TWevrinEinstellungen;

// The macro automaton: six script slots, each repeated at its own interval,
// one run at a time. The slots are the settings' macro values, which the
// macro window edits; the automaton only counts down and starts. Its tick
// is driven by a one-second timer and measures the time on the program's
// clock, so a test can call tick() with a clock it moves by hand.
class TMakroautomat : public QObject {
    Q_OBJECT

public:
    static constexpr int kSlots = 6;
    static constexpr int kMinIntervall = 2;    // minutes
    static constexpr int kMaxIntervall = 480;  // minutes
    static constexpr int kTakt = 1000;         // ms
    // The first runs come staggered, so the slots do not all start at once.
    static constexpr std::array<int, kSlots> kErsteCountdowns{10, 600, 1200, 1800, 2400, 3600};
    static constexpr const char* kGruppenFilter = "Valdrups Script Gruppe|*.vsg";
    static constexpr const char* kGruppeLadenFilter = "Valdrups Klick Script|*.vsg";

    // `starte` runs a file with the run-file operation (false when it
    // cannot be read). Intervals outside 2 to 480 minutes are brought into
    // that range, as the window's up-down control holds them.
    TMakroautomat(TWevrinEinstellungen& einstellungen, TScriptInterpreter& interpreter, TStatusAnsicht& status,
                  Clock& clock, std::function<bool(const QString&)> starte, const QString& programmOrdner,
                  QObject* parent = nullptr);

    // OK in the macro window and "/AUTOMAT".
    void starten();
    // Abort in the macro window.
    void stoppen();
    bool laeuft() const { return m_laeuft; }
    bool timerAktiv() const { return m_timer.isActive(); }
    void tick();
    // Seconds until slot `slot` (0 to 5) is due.
    int countdown(int slot) const { return m_countdown.at(slot); }

    QString datei(int slot) const;
    void setDatei(int slot, const QString& pfad);
    int intervall(int slot) const;
    void setIntervall(int slot, int minuten);

    // The slot's browse button: the script file dialog in the program's folder.
    bool dateiWaehlen(int slot);
    // Save group and load group, each with its file dialog; a failure is
    // shown in a message box.
    void gruppeSpeichern();
    void gruppeLaden();
    // A group file: the six paths, then the six intervals, one per line.
    IoResult speichereGruppe(const QString& pfad) const;
    // Up to twelve lines in the same order; a short file leaves the rest as
    // it was, and a line that is not a number keeps that interval.
    IoResult ladeGruppe(const QString& pfad);

signals:
    void laufGeaendert(bool laeuft);
    // Paths or intervals changed other than through the setters' caller
    // (a loaded group, a chosen file).
    void slotsGeaendert();

private:
    TWevrinEinstellungen& m_einstellungen;
    TScriptInterpreter& m_interpreter;
    TStatusAnsicht& m_status;
    Clock& m_clock;
    std::function<bool(const QString&)> m_starte;
    QString m_programmOrdner;
    QTimer m_timer;
    bool m_laeuft = false;
    bool m_imTick = false;
    // Plain int: a slot that waits for hours behind a long run must not wrap
    // around to a far-away positive count.
    std::array<int, kSlots> m_countdown{};
    QDateTime m_referenz;
};
