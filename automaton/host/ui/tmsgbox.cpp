/*
 * Builds a frameless modal dialog that shows one read-only text above a row of two buttons.
 * setText() and text() pass straight through to the text area, which holds the only copy of the
 * message. A caller tells the ways out apart by the result code: OK ends through accept(), while
 * the stop button and its two shortcuts end with kScriptBeenden.
 */
#include "automaton/host/ui/tmsgbox.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QHBoxLayout>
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
    m_text->setAccessibleName(tr("Meldung"));
    QFont font = m_text->font();
    font.setPointSize(14);
    m_text->setFont(font);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    m_text->setPalette(palette);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setAccessibleName(tr("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The way out of the run that showed the message: its button, Escape and F4.
    auto* stopp = new QPushButton(tr("Script beenden"), this);
    stopp->setObjectName(QStringLiteral("ScriptBeenden"));
    stopp->setAccessibleName(tr("Script beenden"));
    stopp->setToolTip(tr("Das laufende Script beenden (Esc, F4)"));
    // The value 2 keeps this result apart from QDialog's own Accepted (1) and Rejected (0), so a
    // caller of exec() must compare with kScriptBeenden and not merely test for non-zero.
    connect(stopp, &QPushButton::clicked, this, [this] { done(kScriptBeenden); });
    // The Escape shortcut takes the key before QDialog's own handling, which would call reject()
    // and return 0. Clicking the button from here keeps one path for all three ways.
    for (const QKeySequence& taste : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_F4)}) {
        auto* kurz = new QShortcut(taste, this);
        connect(kurz, &QShortcut::activated, stopp, &QPushButton::click);
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(0);
    knoepfe->addWidget(ok, 1);
    knoepfe->addWidget(stopp);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_text, 1);
    layout->addLayout(knoepfe);
}

void TMsgBox::setText(const QString& text) { m_text->setPlainText(text); }

QString TMsgBox::text() const { return m_text->toPlainText(); }
