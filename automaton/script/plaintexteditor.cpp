#include "automaton/script/plaintexteditor.h"

void PlainTextBuffer::replaceBlock(int index, const QString& text) {
    if (index < 0 || index >= blockCount()) return;
    const QStringList neu = text.split(QLatin1Char('\n'));
    m_blocks[index] = neu.first();
    for (qsizetype i = 1; i < neu.size(); ++i) m_blocks.insert(index + i, neu.at(i));
}

void PlainTextBuffer::removeBlock(int index) {
    if (index < 0 || index >= blockCount()) return;
    if (blockCount() == 1) m_blocks.first().clear();
    else m_blocks.removeAt(index);
}
