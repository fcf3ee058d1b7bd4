#pragma once

#include "automaton/script/tprotokolldatei.h"
#include "automaton/script/tscriptinterpreter.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class TPagorexKern;

// What `Pagorex --run` and `Pagorex --check` are asked for. Only a command
// line that names one of the two takes this way; every other one is read as
// it always was (TKommandozeile).
struct UnattendedOptions {
    enum class Mode { Run, Check };

    Mode mode = Mode::Run;
    QString script;
    bool headless = false;
    QString logFile;            // empty: no log
    std::optional<int> timeoutMs;
    std::optional<QString> text1;
    std::optional<double> zahl1, zahl2;

    // Whether `argumente` (without the program's name) ask for either mode.
    static bool requested(const QStringList& argumente);
    // The options, or a usage error in `fehler` (one line, no program name).
    static UnattendedOptions parse(const QStringList& argumente, QString* fehler);
};

// A script run that nobody watches: started as the command line's START
// does, its boxes go to the log and standard error instead of waiting for a
// person, the first line that fails ends it, and the program closes at its
// end. Standard error gets "FILE:LINE: reason" and the line below it for a
// failure, and "FILE:LINE: message: TEXT" for a box; standard output stays
// silent.
class UnattendedRun : public QObject {
    Q_OBJECT

public:
    static constexpr int kErfolg = 0;
    static constexpr int kFehlgeschlagen = 1;
    static constexpr int kAufruffehler = 2;

    // Where the lines for standard error go (one line each, no break).
    using Ausgabe = std::function<void(const QString& zeile)>;

    // Before the window is first shown: sets the variables, opens the log
    // and arms the timeout. A log that cannot be written is reported by
    // start() and ends the program with kAufruffehler before anything runs.
    UnattendedRun(TPagorexKern& kern, const UnattendedOptions& optionen, Ausgabe fehlerAusgabe,
                  QObject* parent = nullptr);

    // Empty when the run can start; else what stops it.
    QString startfehler() const { return m_startfehler; }

    // Whether the run has ended, and with which exit code.
    bool beendet() const { return m_code.has_value(); }
    // The exit code; a program that closed before the run ended (SIGTERM,
    // the window closed, QUIT over the bus) failed.
    int exitCode();

    // `Pagorex --check`: the findings of the line check on `fehlerAusgabe`;
    // 0 without any, 1 with some, 2 when the file cannot be read.
    static int check(const QString& pfad, const Ausgabe& fehlerAusgabe);

signals:
    void fertig(int exitCode);

private:
    void eintrag(const TLaufEintrag& e);
    void laufEnde(TScriptInterpreter::Ende wie);
    void zeitAbgelaufen();
    void ende(int code, const QString& meldung = {});

    TPagorexKern& m_kern;
    UnattendedOptions m_optionen;
    Ausgabe m_ausgabe;
    TProtokolldatei m_log;
    QTimer m_zeitlimit;
    QString m_startfehler;
    std::optional<int> m_code;
    std::optional<TLaufEintrag> m_fehler;  // the line that failed the run
};
