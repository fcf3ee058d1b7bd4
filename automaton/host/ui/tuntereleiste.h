#pragma once

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

// The bottom bar of the main window: address field, navigation, run,
// record and automaton commands, the three toggle buttons, the status texts
// and the progress bar. Its controls are placed by hand on every resize,
// as the bar has always been laid out; a thin bar along the top edge
// collapses it to 5 pixels and expands it again.
class TUntereLeiste : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHoehe = 60;
    static constexpr int kEingeklappt = 5;
    static constexpr int kRand = 8;

    explicit TUntereLeiste(QWidget* parent = nullptr);

    bool eingeklappt() const { return m_eingeklappt; }
    void setEingeklappt(bool eingeklappt);
    // Places every control for the bar's current width.
    void anordnen();

    QPushButton* favorit;
    QComboBox* adresse;
    QPushButton* go;
    QPushButton* stop;
    QPushButton* record;
    QToolButton* elementAufnahme;  // the recorder writes element lines
    QPushButton* execute;
    QPushButton* automat;
    QToolButton* mausabbruch;
    QToolButton* popupsperre;
    QToolButton* rechteTaste;
    QFrame* elementPanel;   // the small panel: element at the mouse position
    QLabel* statusPanel;
    QLabel* statusLabel;
    QProgressBar* fortschritt;
    QPushButton* remote;    // hidden: remote mode on
    QPushButton* klappe;    // the collapse bar along the top edge

signals:
    void elementPanelGeklickt();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_eingeklappt = false;
};
