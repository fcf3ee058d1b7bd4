#include "automaton/host/ui/tmsgbox.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

TMsgBox::TMsgBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("TMsgBox"));
    setModal(true);
    resize(480, 260);
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setReadOnly(true);
    // A plain-text area lays its lines out by the document's text option
    // alone; an alignment in the block format would be ignored.
    QTextOption mitte = m_text->document()->defaultTextOption();
    mitte.setAlignment(Qt::AlignHCenter);
    m_text->document()->setDefaultTextOption(mitte);
    m_text->setAccessibleName(QStringLiteral("Meldung"));
    QFont font = m_text->font();
    font.setPointSize(14);
    m_text->setFont(font);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    m_text->setPalette(palette);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_text, 1);
    layout->addWidget(ok);
}

void TMsgBox::setText(const QString& text) { m_text->setPlainText(text); }

QString TMsgBox::text() const { return m_text->toPlainText(); }
