/*
 * Provides a plain-text editor with two helpers: a child widget for the line-number margin and a
 * highlighter attached to the document. The margin widget draws nothing itself; its paint event
 * calls back into the editor, which knows where the blocks lie. The viewport starts to the right
 * of randBreite() pixels, and that width is worked out again whenever the block count or the
 * editor's size changes.
 */
#include "automaton/host/ui/tskripteditor.h"

#include "automaton/script/skriptsyntax.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include <map>

namespace {

class Rand : public QWidget {
public:
    explicit Rand(TSkriptEditor* editor) : QWidget(editor), m_editor(editor) {}
    QSize sizeHint() const override { return {m_editor->randBreite(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { m_editor->randZeichnen(event); }

private:
    TSkriptEditor* m_editor;
};

class Hervorhebung : public QSyntaxHighlighter {
public:
    explicit Hervorhebung(QTextDocument* dokument) : QSyntaxHighlighter(dokument) {
        m_formate[TSyntaxBereich::Art::Befehl].setForeground(QColor(0x1a, 0x3f, 0x9e));
        m_formate[TSyntaxBereich::Art::Befehl].setFontWeight(QFont::Bold);
        m_formate[TSyntaxBereich::Art::Platzhalter].setForeground(QColor(0x8b, 0x1a, 0x8b));
        m_formate[TSyntaxBereich::Art::Kommentar].setForeground(QColor(0x6b, 0x6b, 0x6b));
        m_formate[TSyntaxBereich::Art::Kommentar].setFontItalic(true);
        m_formate[TSyntaxBereich::Art::Adresse].setForeground(QColor(0x1b, 0x6e, 0x20));
        m_formate[TSyntaxBereich::Art::Klick].setForeground(QColor(0x9a, 0x5b, 0x00));
    }

protected:
    void highlightBlock(const QString& text) override {
        // Each block is coloured from its own text and no block state is kept, so the colours of a
        // line can't depend on the lines before it. Where ranges overlap, the later setFormat()
        // wins.
        for (const TSyntaxBereich& b : skriptSyntax(text)) setFormat(b.anfang, b.laenge, m_formate[b.art]);
    }

private:
    std::map<TSyntaxBereich::Art, QTextCharFormat> m_formate;
};

}  // namespace

TSkriptEditor::TSkriptEditor(QWidget* parent)
    : QPlainTextEdit(parent), m_rand(new Rand(this)), m_hervorhebung(new Hervorhebung(document())) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &TSkriptEditor::randAnpassen);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& bereich, int dy) {
        // On scrolling, the pixels already drawn are shifted and Qt repaints just the strip this
        // exposes. Without a shift, the rows of the changed area are repainted.
        if (dy != 0) m_rand->scroll(0, dy);
        else m_rand->update(0, bereich.y(), m_rand->width(), bereich.height());
    });
    randAnpassen();
}

int TSkriptEditor::randBreite() const {
    int stellen = 1;
    for (int zahl = qMax(1, blockCount()); zahl >= 10; zahl /= 10) ++stellen;
    return 6 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * qMax(2, stellen);
}

void TSkriptEditor::randAnpassen() {
    setViewportMargins(randBreite(), 0, 0, 0);
    const QRect innen = contentsRect();
    m_rand->setGeometry(innen.left(), innen.top(), randBreite(), innen.height());
}

void TSkriptEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    randAnpassen();
}

void TSkriptEditor::randZeichnen(QPaintEvent* event) {
    QPainter maler(m_rand);
    maler.fillRect(event->rect(), palette().color(QPalette::Window));
    maler.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock block = firstVisibleBlock();
    int oben = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && oben <= event->rect().bottom()) {
        const int hoehe = qRound(blockBoundingRect(block).height());
        // Blocks above the repainted area are not drawn, but their height still has to be added
        // below to place the next one.
        if (block.isVisible() && oben + hoehe >= event->rect().top()) {
            maler.drawText(0, oben, m_rand->width() - 3, fontMetrics().height(), Qt::AlignRight,
                           QString::number(block.blockNumber() + 1));
        }
        block = block.next();
        oben += hoehe;
    }
}
