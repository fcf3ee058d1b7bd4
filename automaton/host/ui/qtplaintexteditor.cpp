#include "automaton/host/ui/qtplaintexteditor.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

QString QtPlainTextEditor::text() const {
    // The blocks' own text: toPlainText() would turn non-breaking spaces,
    // which pages and their markers contain, into plain ones.
    QString result;
    const QTextDocument* dokument = m_widget.document();
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        if (block != dokument->begin()) result += QLatin1Char('\n');
        result += block.text();
    }
    return result;
}

void QtPlainTextEditor::setText(const QString& text) { m_widget.document()->setPlainText(text); }

void QtPlainTextEditor::replace(qsizetype position, qsizetype length, const QString& text) {
    // A block break is one position in the document as it is one character
    // in text().
    QTextCursor cursor(m_widget.document());
    cursor.setPosition(static_cast<int>(position));
    cursor.setPosition(static_cast<int>(position + length), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}
