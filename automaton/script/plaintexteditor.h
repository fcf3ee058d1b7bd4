#pragma once

#include <QString>

// A plain-text editor as the script queue sees it: its text, lines separated
// by '\n', and edits at character positions of that text. The window's
// script editor implements it; PlainTextBuffer keeps the text in memory.
class PlainTextEditor {
public:
    virtual ~PlainTextEditor() = default;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // Replaces `length` characters at `position` with `text`.
    virtual void replace(qsizetype position, qsizetype length, const QString& text) = 0;
};

// The editor without a window.
class PlainTextBuffer : public PlainTextEditor {
public:
    QString text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }
    void replace(qsizetype position, qsizetype length, const QString& text) override {
        m_text.replace(position, length, text);
    }

private:
    QString m_text;
};
