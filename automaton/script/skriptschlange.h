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
    void replaceLine(int index, const QString& text);
    void clear();
    void setLines(const QStringList& lines);

    PlainTextEditor& editor() const { return m_editor; }

private:
    PlainTextEditor& m_editor;
};
