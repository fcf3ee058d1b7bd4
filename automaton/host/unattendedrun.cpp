/*
 * Turns a command line into options and carries one script run through to an exit code, or checks
 * a script's lines without running it. UnattendedRun only listens: the interpreter's log entries
 * arrive in eintrag(), its end in laufEnde() and the timeout in zeitAbgelaufen(). The latter two
 * lead to ende(), which sets m_code once, closes the log, stops a script still running and shuts
 * the program down. Once m_code is set, later entries and ends are ignored, so the first outcome
 * decides.
 */
#include "automaton/host/unattendedrun.h"

#include "automaton/host/tpagorexkern.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/zahltext.h"
#include "automaton/script/zeilenpruefung.h"
#include "common/handoffenvironment.h"
#include "common/textfile.h"

#include <QCommandLineParser>

#include <cmath>

namespace {

const QString kRun = QStringLiteral("run");
const QString kCheck = QStringLiteral("check");

// NAME=VALUE of --set into the options; false with `fehler` set.
bool setzen(UnattendedOptions& o, const QString& zuweisung, QString* fehler) {
    // Splits at the first equals sign, so a value may contain more of them: TEXT1=a=b sets TEXT1
    // to "a=b".
    const qsizetype gleich = zuweisung.indexOf(QLatin1Char('='));
    const QString name = gleich < 0 ? zuweisung : zuweisung.left(gleich);
    const QString wert = gleich < 0 ? QString() : zuweisung.mid(gleich + 1);
    // Tested before the general form, so that TEXT2 gets this explanation even without a value.
    // The message leaves the value out, since repeating it would spread the password further.
    if (name == QLatin1String("TEXT2")) {
        *fehler = QStringLiteral("TEXT2 is a password and is never given on the command line (every user of the "
                                 "machine can read it there); put it into the environment variable ") +
                  QLatin1String(HandoffEnvironment::Text2Variable);
        return false;
    }
    if (gleich < 0 || (name != QLatin1String("TEXT1") && name != QLatin1String("ZAHL1") &&
                       name != QLatin1String("ZAHL2"))) {
        *fehler = QStringLiteral("--set takes TEXT1=..., ZAHL1=... or ZAHL2=..., not \"") + zuweisung +
                  QLatin1Char('"');
        return false;
    }
    if (name == QLatin1String("TEXT1")) {
        o.text1 = wert;
        return true;
    }
    double zahl = 0;
    if (!ZahlText::parse(wert, &zahl)) {
        *fehler = name + QStringLiteral("=") + wert + QStringLiteral(" is not a number");
        return false;
    }
    (name == QLatin1String("ZAHL1") ? o.zahl1 : o.zahl2) = zahl;
    return true;
}

}  // namespace

// Compares whole arguments, so the two words must stand exactly like this to choose this way.
bool UnattendedOptions::requested(const QStringList& argumente) {
    return argumente.contains(QStringLiteral("--run")) || argumente.contains(QStringLiteral("--check"));
}

UnattendedOptions UnattendedOptions::parse(const QStringList& argumente, QString* fehler) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption run(kRun);
    const QCommandLineOption check(kCheck);
    const QCommandLineOption headless(QStringLiteral("headless"));
    const QCommandLineOption log(QStringLiteral("log"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption set(QStringLiteral("set"), QString(), QStringLiteral("NAME=VALUE"));
    const QCommandLineOption timeout(QStringLiteral("timeout"), QString(), QStringLiteral("SECONDS"));
    parser.addOptions({run, check, headless, log, set, timeout});

    UnattendedOptions o;
    // Callers tell success by an empty `fehler`; on an error the returned options are only partly
    // filled and must not be used.
    fehler->clear();
    // QCommandLineParser takes the first entry for the program's name and skips it, but
    // `argumente` comes without one.
    if (!parser.parse(QStringList{QStringLiteral("Pagorex")} + argumente)) {
        *fehler = parser.errorText();
        return o;
    }
    // Equal means both or neither, and either case is an error.
    if (parser.isSet(run) == parser.isSet(check)) {
        *fehler = QStringLiteral("give either --run or --check");
        return o;
    }
    o.mode = parser.isSet(run) ? Mode::Run : Mode::Check;
    if (parser.positionalArguments().size() != 1) {
        *fehler = QStringLiteral("one script file, please");
        return o;
    }
    o.script = parser.positionalArguments().first();
    const bool nurLauf = parser.isSet(headless) || parser.isSet(log) || parser.isSet(set) || parser.isSet(timeout);
    if (o.mode == Mode::Check && nurLauf) {
        *fehler = QStringLiteral("--check takes only the script file");
        return o;
    }
    o.headless = parser.isSet(headless);
    o.logFile = parser.value(log);
    if (parser.isSet(timeout)) {
        bool ok = false;
        const double sekunden = parser.value(timeout).toDouble(&ok);
        // Written as !(sekunden > 0) so that NaN is refused too. The upper limit is 24 days:
        // 2,073,600 s are 2,073,600,000 ms, which still fits an int (2,147,483,647).
        if (!ok || !(sekunden > 0) || sekunden > 24 * 3600 * 24) {
            *fehler = QStringLiteral("--timeout takes a number of seconds greater than 0, not \"") +
                      parser.value(timeout) + QLatin1Char('"');
            return o;
        }
        // Rounds up so that a tiny positive time such as 0.0004 s becomes 1 ms and not 0.
        o.timeoutMs = static_cast<int>(std::ceil(sekunden * 1000));
    }
    // Assignments apply in the order given, so the last one for a name wins.
    for (const QString& zuweisung : parser.values(set)) {
        if (!setzen(o, zuweisung, fehler)) return o;
    }
    return o;
}

UnattendedRun::UnattendedRun(TPagorexKern& kern, const UnattendedOptions& optionen, Ausgabe fehlerAusgabe,
                             QObject* parent)
    : QObject(parent), m_kern(kern), m_optionen(optionen), m_ausgabe(std::move(fehlerAusgabe)) {
    TScriptZustand& z = kern.zustand();
    // Only values that were given replace the state; an empty TEXT1= counts as given and clears
    // the variable.
    if (optionen.text1) z.TEXT1 = *optionen.text1;
    if (optionen.zahl1) z.ZAHL1 = *optionen.zahl1;
    if (optionen.zahl2) z.ZAHL2 = *optionen.zahl2;

    TScriptInterpreter& interpreter = kern.interpreter();
    interpreter.setUnbeaufsichtigt(true);
    if (!optionen.logFile.isEmpty()) {
        const IoResult offen = TProtokolldatei::neu(m_log, optionen.logFile);
        // A constructor can't return the failure, so it is kept for startfehler(), which has to be
        // asked before the script is started.
        if (!offen) m_startfehler = QStringLiteral("cannot write the log ") + offen.error;
    }
    connect(&interpreter.protokoll(), &TLaufprotokoll::eintragHinzugefuegt, this, &UnattendedRun::eintrag);
    connect(&interpreter, &TScriptInterpreter::laufBeendet, this, &UnattendedRun::laufEnde);

    m_zeitlimit.setSingleShot(true);
    connect(&m_zeitlimit, &QTimer::timeout, this, &UnattendedRun::zeitAbgelaufen);
    // Time counts from here and not from the script's first line, so whatever comes before the
    // start uses up part of it.
    if (optionen.timeoutMs) m_zeitlimit.start(*optionen.timeoutMs);
}

int UnattendedRun::exitCode() {
    // Asking for the code settles it: from here on beendet() is true and a late end of the script
    // changes nothing. fertig() is not emitted on this path.
    if (!m_code) {
        // The program is closing while the run still goes on.
        m_code = kFehlgeschlagen;
        const TLaufEintrag kopf = m_kern.interpreter().kopfzeile();
        m_ausgabe(kopf.ort() + QStringLiteral(": the program was closed before the script ended") +
                  (kopf.grund.isEmpty() ? QString() : QStringLiteral(" (") + kopf.grund + QLatin1Char(')')));
    }
    return *m_code;
}

void UnattendedRun::eintrag(const TLaufEintrag& e) {
    if (m_code) return;
    if (m_log.istOffen()) {
        // A log that can no longer be written doesn't end the run. It is closed, which makes
        // istOffen() false for the next entries, so the error is reported once.
        if (const IoResult geschrieben = m_log.schreibe(e); !geschrieben) {
            m_log.schliessen();
            m_ausgabe(QStringLiteral("Pagorex: ") + geschrieben.error);
        }
    }
    for (const QString& meldung : e.meldungen) {
        // Line breaks become spaces to keep one output line per message: "A\nB" is printed as "A
        // B".
        m_ausgabe(e.ort() + QStringLiteral(": message: ") + QString(meldung).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    // Kept for laufEnde(), which is told only that the run failed and not where; without such an
    // entry it can name just the script.
    if (e.ergebnis != TLaufEintrag::Ergebnis::Ok) m_fehler = e;
}

void UnattendedRun::laufEnde(TScriptInterpreter::Ende wie) {
    using Ende = TScriptInterpreter::Ende;
    switch (wie) {
    case Ende::Fertig:
    case Ende::Beendet:
        ende(kErfolg);
        break;
    case Ende::Fehler:
        // As compilers do: the place and the reason, then the line itself.
        ende(kFehlgeschlagen, m_fehler ? m_fehler->fehlertext() + QStringLiteral("\n    ") + m_fehler->befehl
                                       : m_optionen.script + QStringLiteral(": failed"));
        break;
    case Ende::Abbruch:
        ende(kFehlgeschlagen, m_optionen.script + QStringLiteral(": stopped: the mouse moved (Abbruch durch Benutzer)"));
        break;
    case Ende::Gestoppt:
        ende(kFehlgeschlagen, m_kern.interpreter().kopfzeile().ort() + QStringLiteral(": stopped"));
        break;
    }
}

void UnattendedRun::zeitAbgelaufen() {
    if (m_code) return;
    TLaufEintrag kopf = m_kern.interpreter().kopfzeile();
    // The timer is started only when timeoutMs has a value, so it can be read here. Dividing by
    // 1000.0 keeps fractions: 1500 ms appear as 1.5 s.
    QString meldung = kopf.ort() + QStringLiteral(": timed out after %1 s").arg(*m_optionen.timeoutMs / 1000.0);
    if (!kopf.befehl.isEmpty()) meldung += QStringLiteral(" at \"") + kopf.befehl + QLatin1Char('"');
    if (!kopf.grund.isEmpty()) meldung += QStringLiteral(" (") + kopf.grund + QLatin1Char(')');
    ende(kFehlgeschlagen, meldung);
}

void UnattendedRun::ende(int code, const QString& meldung) {
    if (m_code) return;
    // Must be set before stoppe() below: if stopping reports an end of its own, laufEnde() comes
    // back here and the check above drops it. Otherwise a timeout could be followed by a second
    // "stopped" message.
    m_code = code;
    m_zeitlimit.stop();
    if (!meldung.isEmpty()) m_ausgabe(meldung);
    m_log.schliessen();
    TScriptInterpreter& interpreter = m_kern.interpreter();
    if (interpreter.laeuft()) interpreter.stoppe();
    // Listeners get the code before the program is told to close.
    emit fertig(code);
    m_kern.beenden();
}

int UnattendedRun::check(const QString& pfad, const Ausgabe& fehlerAusgabe) {
    const auto zeilen = TextFile::readLines(pfad);
    if (!zeilen) {
        fehlerAusgabe(QStringLiteral("Pagorex: cannot read ") + zeilen.error);
        return kAufruffehler;
    }
    const auto befunde = Zeilenpruefung::pruefe(zeilen.value);
    // Gives the same FILE:LINE: form as a failed run, for example "a.txt:12: " and the finding.
    // All findings are printed, not just the first.
    for (const TBefund& b : befunde) fehlerAusgabe(pfad + QLatin1Char(':') + QString::number(b.zeile) + QStringLiteral(": ") + b.meldung);
    return befunde.empty() ? kErfolg : kFehlgeschlagen;
}
