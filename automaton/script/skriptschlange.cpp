#include "automaton/script/skriptschlange.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

Skriptschlange::Skriptschlange(QTextDocument* document) : m_document(document) {}

int Skriptschlange::count() const {
    // The document always holds one block; an empty last block is only the
    // place after a final line break.
    int blocks = m_document->blockCount();
    if (m_document->lastBlock().text().isEmpty()) --blocks;
    return blocks;
}

QString Skriptschlange::line(int index) const {
    if (index < 0 || index >= count()) return QString();
    return m_document->findBlockByNumber(index).text();
}

QStringList Skriptschlange::lines() const {
    QStringList result;
    const int n = count();
    QTextBlock block = m_document->begin();
    for (int i = 0; i < n && block.isValid(); ++i, block = block.next()) result.append(block.text());
    return result;
}

void Skriptschlange::removeLine(int index) {
    if (index < 0 || index >= count()) return;
    const QTextBlock block = m_document->findBlockByNumber(index);
    QTextCursor cursor(m_document);
    const QTextBlock next = block.next();
    if (next.isValid()) {
        // The line and its line break.
        cursor.setPosition(block.position());
        cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
        // The last line has no break of its own: take the one before it.
        cursor.setPosition(block.position() - 1);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

void Skriptschlange::replaceLine(int index, const QString& text) {
    if (index < 0 || index >= count()) return;
    const QTextBlock block = m_document->findBlockByNumber(index);
    QTextCursor cursor(m_document);
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void Skriptschlange::clear() { m_document->setPlainText(QString()); }

void Skriptschlange::setLines(const QStringList& lines) {
    QString text = lines.join(QLatin1Char('\n'));
    // An empty last block only marks the place after a final line break, so
    // a blank last line needs a break of its own to stay a line.
    if (!lines.isEmpty() && lines.last().isEmpty()) text += QLatin1Char('\n');
    m_document->setPlainText(text);
}
