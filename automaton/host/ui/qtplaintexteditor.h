#pragma once

#include "automaton/script/plaintexteditor.h"

class QPlainTextEdit;

// The script queue's editor on a QPlainTextEdit: its document's blocks.
// Edits go through a text cursor, so they join the widget's undo history
// like the user's own.
class QtPlainTextEditor : public PlainTextEditor {
public:
    explicit QtPlainTextEditor(QPlainTextEdit& widget) : m_widget(widget) {}

    QString text() const override;
    void setText(const QString& text) override;
    int blockCount() const override;
    QString block(int index) const override;
    void replaceBlock(int index, const QString& text) override;
    void removeBlock(int index) override;
    // Kept in each block's user data, which travels with the block through
    // the user's own edits too.
    int blockTag(int index) const override;
    void setBlockTag(int index, int tag) override;

private:
    QPlainTextEdit& m_widget;
};
