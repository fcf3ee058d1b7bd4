#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

// Two small windows with one component of every kind that takes part and a
// few that do not, built the way the analyser's windows are.
struct FixtureFenster {
    FixtureFenster();
    ~FixtureFenster();

    QList<QWidget*> fenster() const;

    // "Window/Component" in walk order, as the base file must list them.
    static QStringList walkReihenfolge();

    std::unique_ptr<QMainWindow> form1;
    std::unique_ptr<QDialog> form2;

    QMenu* datei = nullptr;
    QAction* oeffnen = nullptr;
    QTabWidget* tabs = nullptr;
    QLabel* label1 = nullptr;
    QPushButton* button1 = nullptr;
    QToolButton* speedButton1 = nullptr;
    QCheckBox* checkBox1 = nullptr;
    QLineEdit* edit1 = nullptr;
    QSpinBox* upDown1 = nullptr;
    QGroupBox* radioGroup1 = nullptr;
    QGroupBox* groupBox1 = nullptr;
    QRadioButton* radioButton1 = nullptr;
    QFrame* panel1 = nullptr;
    QLabel* dialogLabel = nullptr;
};
