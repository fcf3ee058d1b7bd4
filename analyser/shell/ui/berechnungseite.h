#pragma once

#include <QWidget>

class QCheckBox;
class QSpinBox;
class QTabWidget;

// The "Berechnung" page: the generator's options on the sub-pages
// "Statistisch", "Schein Optimierung", "Mathematisch", "Superzahl" (hidden)
// and "Allgemein", plus the hidden extra-game pages "Super6" and "Spiel 77".
class BerechnungSeite : public QWidget {
    Q_OBJECT
public:
    explicit BerechnungSeite(QWidget* parent = nullptr);
    QTabWidget* unterseiten() const { return m_seiten; }

    // The arrows and link labels that open a statistic's chart.
    struct Verweise {
        QWidget* verteilungPfeil = nullptr;
        QWidget* ausstehendePfeil = nullptr;
        QWidget* paarePfeil = nullptr;
        QWidget* dreierPfeil = nullptr;
        QWidget* viererPfeil = nullptr;
        QWidget* paarePfeil2 = nullptr;
        QWidget* paareLink = nullptr;
        QWidget* dreierLink = nullptr;
        QWidget* viererLink = nullptr;
        QWidget* quersummeLink = nullptr;
        QWidget* quersummePfeil = nullptr;
        QWidget* primzahlenPfeil = nullptr;
        QWidget* geradePfeil = nullptr;
        QWidget* ungeradePfeil = nullptr;
    };
    const Verweise& verweise() const { return m_verweise; }

    // The up-downs whose limits are coupled.
    QSpinBox* maxUebereinstimmungen() const { return m_maxUebereinstimmungen; }  // UpDown3
    QSpinBox* minUebereinstimmungen() const { return m_minUebereinstimmungen; }  // UpDown9
    QSpinBox* mindestGerade() const { return m_mindestGerade; }                  // UpDown15
    QSpinBox* mindestUngerade() const { return m_mindestUngerade; }              // UpDown16
    // "eine Paarbildung pro Tipp erzwingen", which a run drops at half its budget.
    QCheckBox* paarErzwingen() const { return m_paarErzwingen; }                // CheckBox8

private:
    QWidget* statistisch();
    QWidget* scheinOptimierung();
    QWidget* mathematisch();
    QWidget* superzahl();
    QWidget* allgemein();
    QWidget* zusatzspiel(const QString& name, const QString& caption, int gruppe);

    QTabWidget* m_seiten;
    Verweise m_verweise;
    QSpinBox* m_maxUebereinstimmungen = nullptr;
    QSpinBox* m_minUebereinstimmungen = nullptr;
    QSpinBox* m_mindestGerade = nullptr;
    QSpinBox* m_mindestUngerade = nullptr;
    QCheckBox* m_paarErzwingen = nullptr;
};
