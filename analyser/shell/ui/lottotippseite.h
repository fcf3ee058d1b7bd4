#pragma once

#include <QWidget>

#include <array>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QToolButton;

// The "Lottotipp" page: the twelve tip rows, the current draw bar and the
// tip commands. It only builds the controls; the commands are wired by the
// parts that own them.
class LottotippSeite : public QWidget {
    Q_OBJECT
public:
    static constexpr int Reihen = 12;

    explicit LottotippSeite(QWidget* parent = nullptr);

    // Object names of the seven number fields of row r (1 to 12).
    static QStringList feldnamen(int reihe);
    static QStringList alleFeldnamen();

    QLineEdit* feld(int reihe, int position) const;  // position 1 to 7
    QLineEdit* trefferFeld(int reihe) const;
    QLineEdit* quersummenFeld(int reihe) const;
    QLabel* reihenLabel(int reihe) const;
    // The edit button at the end of the row.
    QAbstractButton* editKnopf(int reihe) const;

    // The draw bar.
    QLabel* ziehungsleiste() const { return m_ziehungsleiste; }
    QLabel* quersummenLabel() const { return m_qs; }
    QLabel* losnummerLabel() const { return m_losnummer; }
    // The banner panels and their labels, which open the product page.
    const QList<QWidget*>& banner() const { return m_banner; }

    struct Knoepfe {
        QAbstractButton* aktualisieren = nullptr;
        QAbstractButton* stopp = nullptr;
        QAbstractButton* vorige = nullptr;
        QAbstractButton* naechste = nullptr;
        QAbstractButton* loeschen = nullptr;
        QAbstractButton* speichern = nullptr;
        QAbstractButton* laden = nullptr;
        QAbstractButton* tippSuche = nullptr;
        QAbstractButton* tippverteilung = nullptr;
        QAbstractButton* tippText = nullptr;
        QAbstractButton* mail = nullptr;
        QAbstractButton* berechnen = nullptr;
        QAbstractButton* glueckszahl = nullptr;
        QAbstractButton* abgeben = nullptr;
    };
    const Knoepfe& knoepfe() const { return m_knoepfe; }

private:
    QWidget* baueZiehungsleiste();
    QWidget* baueTippreihen();
    QWidget* baueBefehle();

    std::array<std::array<QLineEdit*, 7>, Reihen> m_felder{};
    std::array<QLineEdit*, Reihen> m_treffer{};
    std::array<QLineEdit*, Reihen> m_quersumme{};
    std::array<QLabel*, Reihen> m_labels{};
    std::array<QAbstractButton*, Reihen> m_editKnoepfe{};
    QLabel* m_ziehungsleiste = nullptr;
    QLabel* m_qs = nullptr;
    QLabel* m_losnummer = nullptr;
    QList<QWidget*> m_banner;
    Knoepfe m_knoepfe;
};
