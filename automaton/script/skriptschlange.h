#pragma once

#include <QString>
#include <QStringList>

class PlainTextEditor;

// The queue of a click-script run: the lines of the script editor, line 0
// being the next instruction. The interpreter never keeps a copy; every
// operation works on the editor's text, so the user sees (and may edit)
// exactly what is still to run.
//
// Lines count as in a text file: an empty editor holds no line, and a final
// line break does not start another, empty line.
class Skriptschlange {
public:
    explicit Skriptschlange(PlainTextEditor& editor);

    int count() const;
    bool isEmpty() const { return count() == 0; }
    QString line(int index) const;   // empty for an index out of range
    QStringList lines() const;

    void removeLine(int index);
    // The line keeps its number in the script (a countdown of WARTEZEIT:).
    void replaceLine(int index, const QString& text);
    void clear();
    // The lines of a script; each remembers its number in it (from 1).
    void setLines(const QStringList& lines);

    // The number in the started script of the line now at `index`; 0 for a
    // line typed in during the run or an index out of range.
    int origin(int index) const;
    // Changes whenever line 0 is done with: removed, or the whole queue
    // replaced or cleared. Rewriting line 0 in place does not count.
    int headGeneration() const { return m_headGeneration; }

    PlainTextEditor& editor() const { return m_editor; }

private:
    PlainTextEditor& m_editor;
    int m_headGeneration = 0;
};
