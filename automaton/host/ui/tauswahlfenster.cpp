/*
 * Shows a modal list and hands back the text of the line picked. waehlen() builds the dialog,
 * fills it, runs it and reads m_gewaehlt, which a click on a line or the OK button sets before the
 * dialog closes. The dialog's result code is not looked at: an unset m_gewaehlt alone means that
 * nothing was picked.
 */
#include "automaton/host/ui/tauswahlfenster.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Lines hold a text and a value separated by a tab; the value starts at the
// next tab stop (every 20 average character widths' worth of dialog units).
class TabDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        QString text = QStyledItemDelegate::displayText(value, locale);
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        // A tab at position 5 becomes 15 spaces, so the value starts at column 20; from position
        // 20 on the tab stays. Only the drawn text changes, the item keeps its tab.
        if (tab >= 0 && tab < 20) text.replace(tab, 1, QString(20 - tab, QLatin1Char(' ')));
        return text;
    }
};

}  // namespace

TAuswahlfenster::TAuswahlfenster(QWidget* parent) : QDialog(parent), m_liste(new QListWidget(this)) {
    setObjectName(QStringLiteral("Auswahlfenster"));
    setWindowTitle(tr("Treffen Sie eine Auswahl"));
    m_liste->setObjectName(QStringLiteral("ListBox1"));
    m_liste->setAccessibleName(tr("Auswahl"));
    m_liste->setItemDelegate(new TabDelegate(m_liste));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setAccessibleName(tr("OK"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_liste, 1);
    layout->addWidget(ok);
    resize(320, 240);
    connect(m_liste, &QListWidget::itemClicked, this, [this](QListWidgetItem* eintrag) {
        m_gewaehlt = eintrag->text();
        accept();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        // OK without a current line closes the dialog too and leaves m_gewaehlt empty.
        if (QListWidgetItem* eintrag = m_liste->currentItem()) m_gewaehlt = eintrag->text();
        accept();
    });
}

void TAuswahlfenster::setZeilen(const QStringList& zeilen) {
    m_liste->clear();
    m_liste->addItems(zeilen);
    m_gewaehlt.reset();
}

std::optional<QString> TAuswahlfenster::waehlen(const QStringList& zeilen, QWidget* parent) {
    TAuswahlfenster fenster(parent);
    fenster.setZeilen(zeilen);
    fenster.exec();
    return fenster.gewaehlt();
}
