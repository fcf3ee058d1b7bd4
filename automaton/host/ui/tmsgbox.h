#pragma once

#include <QDialog>

class QPlainTextEdit;

// The message window of "MELDUNG:": no caption, the text large and centred
// on the tool-tip colour, one OK button across the bottom.
class TMsgBox : public QDialog {
    Q_OBJECT
public:
    // What exec() returns when the user chose to stop the script.
    static constexpr int kScriptBeenden = 2;

    explicit TMsgBox(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;

private:
    QPlainTextEdit* m_text;
};
