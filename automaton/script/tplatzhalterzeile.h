#pragma once

#include <QList>
#include <QString>

// A script line after its placeholders were put in, with a note of which
// characters came from placeholder values. Those values come from pages, the
// command line and other programs: they are data. They never name a command
// or a further placeholder, and in a file name they may name the file, but
// the folder is what the script's own text says.
class TPlatzhalterZeile {
public:
    explicit TPlatzhalterZeile(const QString& zeile = QString());

    const QString& text() const { return m_text; }

    // Whether every character from `anfang` (`laenge` of them) is the
    // script's own text.
    bool ausSkript(qsizetype anfang, qsizetype laenge) const;
    // The first occurrence of `wort` from `ab` on that the script wrote
    // itself; -1 when there is none.
    qsizetype findeImSkript(QStringView wort, qsizetype ab = 0,
                            Qt::CaseSensitivity gross = Qt::CaseSensitive) const;

    // Puts the value in place of the first occurrence of the placeholder in
    // the script's own text; false when it does not occur there.
    bool ersetzeErstes(const QString& platzhalter, const QString& wert);
    // Puts the value in place of `laenge` characters from `anfang`.
    void ersetze(qsizetype anfang, qsizetype laenge, const QString& wert);

    // Whether the file name made of the text's characters from `anfang`
    // (`laenge` of them, or to the end when negative) keeps to the folder the
    // script wrote: no placeholder value added a path separator or a ".."
    // component to it.
    bool dateinameAusSkript(qsizetype anfang, qsizetype laenge = -1) const;
    // Why a line whose file name fails that test is not carried out.
    static QString ordnerFehler(const QString& datei);

private:
    QString m_text;
    QList<bool> m_eingesetzt;  // per character of m_text: from a placeholder value
};
