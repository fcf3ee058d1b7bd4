#include "automaton/host/ui/qtplaintexteditor.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

class Marke : public QTextBlockUserData {
public:
    explicit Marke(int wert) : tag(wert) {}
    int tag;
};

}  // namespace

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
    const int tag = blockTag(index);
    cursor.insertText(text);
    // Which half of a split block keeps its data is the document's affair.
    for (int i = 0; i <= static_cast<int>(text.count(QLatin1Char('\n'))); ++i) setBlockTag(index + i, tag);
}

void QtPlainTextEditor::removeBlock(int index) {
    const QTextBlock b = m_widget.document()->findBlockByNumber(index);
    if (!b.isValid()) return;
    QTextCursor cursor(m_widget.document());
    const QTextBlock next = b.next();
    // The block that stays at `index` keeps its own tag, whichever of the
    // two the document merges into.
    const int bleibt = next.isValid() ? blockTag(index + 1) : blockTag(index - 1);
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
    if (next.isValid()) setBlockTag(index, bleibt);
    else if (index > 0) setBlockTag(index - 1, bleibt);
    else setBlockTag(0, 0);
}

int QtPlainTextEditor::blockTag(int index) const {
    const QTextBlock b = m_widget.document()->findBlockByNumber(index);
    const auto* marke = b.isValid() ? dynamic_cast<const Marke*>(b.userData()) : nullptr;
    return marke ? marke->tag : 0;
}

void QtPlainTextEditor::setBlockTag(int index, int tag) {
    QTextBlock b = m_widget.document()->findBlockByNumber(index);
    if (!b.isValid()) return;
    if (auto* marke = dynamic_cast<Marke*>(b.userData())) marke->tag = tag;
    else b.setUserData(new Marke(tag));
}
