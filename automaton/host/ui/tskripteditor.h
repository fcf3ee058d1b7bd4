#pragma once

#include <QPlainTextEdit>

class QSyntaxHighlighter;

// The script editor: plain text without word wrap, line numbers in a
// margin on its left and the parts of each line coloured as the
// interpreter reads them. Colouring works per changed line and the margin
// repaints with the editor's own updates, so a fast run that removes a line
// per tick costs no more than the removal itself.
class TSkriptEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TSkriptEditor(QWidget* parent = nullptr);

    int randBreite() const;
    // Paints the line numbers; the margin widget calls it.
    void randZeichnen(QPaintEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void randAnpassen();

    QWidget* m_rand;
    QSyntaxHighlighter* m_hervorhebung;
};
