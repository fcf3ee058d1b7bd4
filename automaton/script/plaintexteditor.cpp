/*
 * Keeps the blocks in memory with one tag for each. m_blocks and m_tags are parallel lists that
 * are never empty, so a block added or removed in one needs the same step in the other.
 */
#include "automaton/script/plaintexteditor.h"

void PlainTextBuffer::setText(const QString& text) {
    m_blocks = text.split(QLatin1Char('\n'));
    m_tags = QList<int>(m_blocks.size(), 0);
}

void PlainTextBuffer::replaceBlock(int index, const QString& text) {
    if (index < 0 || index >= blockCount()) return;
    const QStringList neu = text.split(QLatin1Char('\n'));
    m_blocks[index] = neu.first();
    // Each extra line goes in behind the previous one, which keeps their order.
    for (qsizetype i = 1; i < neu.size(); ++i) {
        m_blocks.insert(index + i, neu.at(i));
        m_tags.insert(index + i, m_tags.at(index));
    }
}

void PlainTextBuffer::removeBlock(int index) {
    if (index < 0 || index >= blockCount()) return;
    if (blockCount() == 1) {
        m_blocks.first().clear();
        m_tags.first() = 0;
    } else {
        m_blocks.removeAt(index);
        m_tags.removeAt(index);
    }
}

void PlainTextBuffer::setBlockTag(int index, int tag) {
    if (index >= 0 && index < m_tags.size()) m_tags[index] = tag;
}
