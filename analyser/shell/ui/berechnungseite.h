#pragma once

#include <QWidget>

class QTabWidget;

// The "Berechnung" page: the generator's options on the sub-pages
// "Statistisch", "Schein Optimierung", "Mathematisch", "Superzahl" (hidden)
// and "Allgemein", plus the hidden extra-game pages "Super6" and "Spiel 77".
class BerechnungSeite : public QWidget {
    Q_OBJECT
public:
    explicit BerechnungSeite(QWidget* parent = nullptr);
    QTabWidget* unterseiten() const { return m_seiten; }

private:
    QWidget* statistisch();
    QWidget* scheinOptimierung();
    QWidget* mathematisch();
    QWidget* superzahl();
    QWidget* allgemein();
    QWidget* zusatzspiel(const QString& name, const QString& caption, int gruppe);

    QTabWidget* m_seiten;
};
