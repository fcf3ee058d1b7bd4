#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QSpinBox;
class TMakroautomat;

// The macro window "Makroautomat": six slots of script file and interval,
// the group files, OK and Abort. It edits the automaton's slots directly;
// the automaton does the rest.
class TMakroFenster : public QDialog {
    Q_OBJECT

public:
    static constexpr int kSlots = 6;
    // The result of exec() for the Abort button (OK is QDialog::Accepted;
    // closing the window is QDialog::Rejected and changes nothing).
    static constexpr int kAbbruch = 2;

    explicit TMakroFenster(TMakroautomat& automat, QWidget* parent = nullptr);

    // "Automat": shows the window modally; OK starts the automaton, Abort stops it.
    void zeigen();

    QLineEdit* datei(int slot) const { return m_datei.at(slot); }
    QPushButton* waehlen(int slot) const { return m_waehlen.at(slot); }
    QSpinBox* intervall(int slot) const { return m_intervall.at(slot); }
    QPushButton* gruppeSpeichern() const { return m_gruppeSpeichern; }
    QPushButton* gruppeLaden() const { return m_gruppeLaden; }
    QPushButton* ok() const { return m_ok; }
    QPushButton* abbruch() const { return m_abbruch; }

private:
    void felderZeigen();

    TMakroautomat& m_automat;
    std::array<QLineEdit*, kSlots> m_datei{};
    std::array<QPushButton*, kSlots> m_waehlen{};
    std::array<QSpinBox*, kSlots> m_intervall{};
    QPushButton* m_gruppeSpeichern = nullptr;
    QPushButton* m_gruppeLaden = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_abbruch = nullptr;
};
