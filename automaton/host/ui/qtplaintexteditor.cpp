#include "automaton/host/ui/qtplaintexteditor.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

QString QtPlainTextEditor::text() const {
    // The blocks' own text: toPlainText() would turn non-breaking spaces,
    // which pages and their markers contain, into plain ones.
    QStringList blocks;
    for (QTextBlock b = m_widget.document()->begin(); b.isValid(); b = b.next()) blocks.append(b.text());
    return blocks.join(QLatin1Char('\n'));
}

void QtPlainTextEditor::setText(const QString& text) { m_widget.document()->setPlainText(text); }

int QtPlainTextEditor::blockCount() const { return m_widget.document()->blockCount(); }

QString QtPlainTextEditor::block(int index) const {
    const QTextBlock b = m_widget.document()->findBlockByNumber(index);
    return b.isValid() ? b.text() : QString();
}

void QtPlainTextEditor::replaceBlock(int index, const QString& text) {
    const QTextBlock b = m_widget.document()->findBlockByNumber(index);
    if (!b.isValid()) return;
    QTextCursor cursor(m_widget.document());
    cursor.setPosition(b.position());
    cursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void QtPlainTextEditor::removeBlock(int index) {
    const QTextBlock b = m_widget.document()->findBlockByNumber(index);
    if (!b.isValid()) return;
    QTextCursor cursor(m_widget.document());
    const QTextBlock next = b.next();
    if (next.isValid()) {
        // The block and its line break.
        cursor.setPosition(b.position());
        cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
    } else if (b.previous().isValid()) {
        // The last block has no break of its own: take the one before it.
        cursor.setPosition(b.position() - 1);
        cursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(b.position());
        cursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}
