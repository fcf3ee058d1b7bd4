/*
 * Hands out the controls of one page through getters and a struct of buttons, so that code
 * elsewhere can connect and read them without knowing the layout.
 */
#pragma once

#include <QWidget>

class QAbstractButton;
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

    // Each pointer starts as null, so a button that was not filled in can be told from a real one.
    struct Knoepfe {
        QAbstractButton* aktualisieren = nullptr;
        QAbstractButton* bewertung = nullptr;
        QAbstractButton* eingeben = nullptr;
        QAbstractButton* loeschen = nullptr;
        QAbstractButton* importieren = nullptr;
        QAbstractButton* exportieren = nullptr;
        QAbstractButton* paareSuchen = nullptr;
        QAbstractButton* dreierSuchen = nullptr;
        QAbstractButton* viererSuchen = nullptr;
        QAbstractButton* ausstehende = nullptr;
        QAbstractButton* primzahlen = nullptr;
        QAbstractButton* ungerade = nullptr;
        QAbstractButton* gerade = nullptr;
        QAbstractButton* historischeAnalyse = nullptr;
        QAbstractButton* ziehungsvergleich = nullptr;
    };
    const Knoepfe& knoepfe() const { return m_knoepfe; }

private:
    // Neither pointer has an initialiser, so the constructor must set both before the getters are
    // used.
    QDateEdit* m_ende;
    QLabel* m_text;
    Knoepfe m_knoepfe;
};
