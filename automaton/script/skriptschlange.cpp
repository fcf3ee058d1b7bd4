#include "automaton/script/skriptschlange.h"

#include "automaton/script/plaintexteditor.h"

Skriptschlange::Skriptschlange(PlainTextEditor& editor) : m_editor(editor) {}

int Skriptschlange::count() const {
    // The editor always holds one block; an empty last block is only the
    // place after a final line break.
    int blocks = m_editor.blockCount();
    if (m_editor.block(blocks - 1).isEmpty()) --blocks;
    return blocks;
}

QString Skriptschlange::line(int index) const {
    if (index < 0 || index >= count()) return QString();
    return m_editor.block(index);
}

QStringList Skriptschlange::lines() const {
    QStringList result;
    const int n = count();
    result.reserve(n);
    for (int i = 0; i < n; ++i) result.append(m_editor.block(i));
    return result;
}

void Skriptschlange::removeLine(int index) {
    if (index < 0 || index >= count()) return;
    m_editor.removeBlock(index);
    if (index == 0) ++m_headGeneration;
}

void Skriptschlange::replaceLine(int index, const QString& text) {
    if (index < 0 || index >= count()) return;
    m_editor.replaceBlock(index, text);
}

void Skriptschlange::clear() {
    m_editor.setText(QString());
    ++m_headGeneration;
}

int Skriptschlange::origin(int index) const {
    if (index < 0 || index >= count()) return 0;
    return m_editor.blockTag(index);
}

void Skriptschlange::setLines(const QStringList& lines) {
    QString text = lines.join(QLatin1Char('\n'));
    // An empty last block only marks the place after a final line break, so
    // a blank last line needs a break of its own to stay a line.
    if (!lines.isEmpty() && lines.last().isEmpty()) text += QLatin1Char('\n');
    m_editor.setText(text);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) m_editor.setBlockTag(i, i + 1);
    ++m_headGeneration;
}
