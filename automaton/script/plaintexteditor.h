#pragma once

#include <QString>
#include <QStringList>

// A plain-text editor as the script queue sees it: a sequence of blocks, the
// text between line breaks, of which there is always at least one (an empty
// editor holds one empty block, a final line break starts an empty last
// one). The window's script editor implements it on its document;
// PlainTextBuffer keeps the blocks in memory.
class PlainTextEditor {
public:
    virtual ~PlainTextEditor() = default;

    // Line breaks ('\n') separate the blocks.
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;

    virtual int blockCount() const = 0;
    // Empty for an index out of range.
    virtual QString block(int index) const = 0;
    // Replaces the text of a block; line breaks in `text` start new blocks.
    virtual void replaceBlock(int index, const QString& text) = 0;
    // Removes a block with one line break: its own, else (the last block)
    // the one before it. The only block is emptied.
    virtual void removeBlock(int index) = 0;

    // A number a block carries along while other blocks come and go (the
    // queue keeps each line's number in the started script in it); 0 for a
    // block that has none, such as one typed in meanwhile. setText() clears
    // every tag; replaceBlock() keeps the block's tag and gives it to the
    // blocks its line breaks start; removeBlock() keeps the others' tags.
    virtual int blockTag(int index) const = 0;
    virtual void setBlockTag(int index, int tag) = 0;
};

// The editor without a window.
class PlainTextBuffer : public PlainTextEditor {
public:
    QString text() const override { return m_blocks.join(QLatin1Char('\n')); }
    void setText(const QString& text) override;
    int blockCount() const override { return static_cast<int>(m_blocks.size()); }
    QString block(int index) const override { return m_blocks.value(index); }
    void replaceBlock(int index, const QString& text) override;
    void removeBlock(int index) override;
    int blockTag(int index) const override { return m_tags.value(index); }
    void setBlockTag(int index, int tag) override;

private:
    QStringList m_blocks{QString()};
    QList<int> m_tags{0};
};
