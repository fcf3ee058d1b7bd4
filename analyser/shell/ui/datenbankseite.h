#pragma once

#include <QWidget>

class QDateEdit;
class QLabel;

// The "Datenbank" page: the history commands, the draw text, the end date
// of the evaluation period and the statistics and back-test commands.
class DatenbankSeite : public QWidget {
    Q_OBJECT
public:
    explicit DatenbankSeite(QWidget* parent = nullptr);
    QDateEdit* endDatum() const { return m_ende; }
    QLabel* ziehungstext() const { return m_text; }

private:
    QDateEdit* m_ende;
    QLabel* m_text;
};
