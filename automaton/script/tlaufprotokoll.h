#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <deque>

// One script line the interpreter carried out, or at which it failed.
struct TLaufEintrag {
    enum class Ergebnis {
        Ok,         // the line was done with (removed, or it replaced the queue)
        Fehler,     // the line failed; in a window it stays and is tried again
        Unbekannt,  // no command, address or click line: the run waits at it
    };

    QDateTime zeit;
    int lauf = 0;     // counts the runs of the program, from 1
    QString datei;    // the script file the line comes from; empty when unknown
    int zeile = 0;    // its number in that file, from 1; 0 when typed in during the run
    QString befehl;   // the line as it stood in the queue, TEXT2 masked
    Ergebnis ergebnis = Ergebnis::Ok;
    QString grund;          // why it failed or waits; empty when it was done
    QStringList meldungen;  // the texts of the boxes it opened
    // Each variable it changed, with its new value (TEXT2 masked).
    QList<QPair<QString, QString>> geaendert;

    // "FILE:LINE" as compilers write it ("Test.vks:7"); the line alone
    // without a file, "?" without either.
    QString ort() const;
    // "FILE:LINE: reason" (for a line that failed or waits).
    QString fehlertext() const;
    // One line of JSON (no line break): time, file, line, command, outcome
    // ("ok", "failed", "unknown"), reason, messages, changed.
    QByteArray json() const;
};

// The log of every line a run carried out: the window shows it, the command
// line writes it as JSON lines, and the macro automaton keeps it in a file.
// TEXT2 holds the password of the hand-off: whatever the log takes in goes
// through maskiere() first, so the value never reaches an entry.
class TLaufprotokoll : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kMaske = "********";
    // Entries kept in memory; older ones are dropped (the signal has told
    // every listener of them by then).
    static constexpr int kBehalten = 10000;

    explicit TLaufprotokoll(QObject* parent = nullptr) : QObject(parent) {}

    // Values that never appear in an entry; an empty value is ignored.
    void setGeheimnisse(const QStringList& werte);
    QString maskiere(const QString& text) const;

    // Masks the entry and adds it.
    void hinzufuegen(TLaufEintrag eintrag);
    const std::deque<TLaufEintrag>& eintraege() const { return m_eintraege; }
    // The last entry, or nullptr.
    const TLaufEintrag* letzter() const { return m_eintraege.empty() ? nullptr : &m_eintraege.back(); }
    void leeren() { m_eintraege.clear(); }

signals:
    void eintragHinzugefuegt(const TLaufEintrag& eintrag);

private:
    QStringList m_geheimnisse;
    std::deque<TLaufEintrag> m_eintraege;
};
