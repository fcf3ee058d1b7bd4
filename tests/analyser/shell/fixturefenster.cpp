/*
 * Builds a main window and a dialog with a known set of named widgets, and gives the component
 * list that a walk over them is compared with. The constructor does all the work. form1 and form2
 * own the windows, and Qt parentage owns everything inside, so the raw pointer members stay valid
 * only as long as those two. fenster() hands out the windows in the same order in which
 * walkReihenfolge() lists them, so a widget added, renamed or moved in the constructor usually
 * needs a matching change in that list.
 */
#include "tests/analyser/shell/fixturefenster.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Returns the pointer it was given, so a widget is created, named and stored in one expression. A
// hint goes to both tool tip and status tip; without one, neither is touched.
template <typename T>
T* benannt(T* w, const char* name, const QString& hint = {}) {
    w->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        w->setToolTip(hint);
        w->setStatusTip(hint);
    }
    return w;
}
}  // namespace

FixtureFenster::FixtureFenster() : form1(new QMainWindow), form2(new QDialog) {
    form1->setObjectName(QStringLiteral("Form1"));
    form1->setWindowTitle(QStringLiteral("Valdrups Zahlorak"));

    datei = form1->menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    oeffnen = datei->addAction(QStringLiteral("&Öffnen"));
    oeffnen->setObjectName(QStringLiteral("Oeffnen1"));
    oeffnen->setStatusTip(QStringLiteral("Öffnet eine Tippdatei"));
    // The separator is an action too, but it gets no object name and has no entry in
    // walkReihenfolge().
    datei->addSeparator();

    tabs = benannt(new QTabWidget(form1.get()), "PageControl1");
    form1->setCentralWidget(tabs);
    // The pages start without a parent; addTab() below hands them to the tab widget, which then
    // deletes them with the window.
    auto* seite1 = benannt(new QWidget, "TabSheet1");
    auto* seite2 = benannt(new QWidget, "TabSheet2");
    tabs->addTab(seite1, QStringLiteral("Lottotipp"));
    tabs->addTab(seite2, QStringLiteral("Berechnung"));
    // Tab indices count from 0, so this hint belongs to "Berechnung". It sits on the tab, not on
    // the page widget.
    tabs->setTabToolTip(1, QStringLiteral("Einstellungen der Berechnung"));

    label1 = benannt(new QLabel(QStringLiteral("Ziehung:"), seite1), "Label1",
                     QStringLiteral("Die aktuelle Ziehung"));
    button1 = benannt(new QPushButton(QStringLiteral("&Löschen"), seite1), "Button1");
    speedButton1 = benannt(new QToolButton(seite1), "SpeedButton1", QStringLiteral("Tipp sperren"));
    speedButton1->setText(QStringLiteral("S"));
    checkBox1 = benannt(new QCheckBox(QStringLiteral("Samstag Ziehungen"), seite1), "CheckBox1");
    edit1 = benannt(new QLineEdit(seite1), "Edit1", QStringLiteral("Proxy-Server"));
    upDown1 = benannt(new QSpinBox(seite1), "UpDown1", QStringLiteral("Prozent"));
    new QComboBox(seite1);      // not a kind that takes part
    new QDateTimeEdit(seite1);  // neither
    new QFrame(seite1);         // an unnamed frame only lays out

    radioGroup1 = benannt(new QGroupBox(QStringLiteral("Superzahl Option"), seite2), "RadioGroup1");
    auto* items = new QVBoxLayout(radioGroup1);
    for (const QString& item : {QStringLiteral("einfach per Zufall bestimmen"),
                                QStringLiteral("die am seltensten gezogen Superzahl verwenden"),
                                QStringLiteral("die am längsten ausstehende Superzahl verwenden")}) {
        // The radio items stay unnamed and are missing from walkReihenfolge(), unlike RadioButton1
        // below, which is a component of its own.
        items->addWidget(new QRadioButton(item, radioGroup1));
    }
    groupBox1 = benannt(new QGroupBox(QStringLiteral("Allgemein"), seite2), "GroupBox1");
    radioButton1 = benannt(new QRadioButton(QStringLiteral("Zufall"), groupBox1), "RadioButton1");
    auto* label2 = benannt(new QLabel(QStringLiteral("Tipps"), groupBox1), "Label2");
    (void)label2;
    panel1 = benannt(new QFrame(seite2), "Panel1", QStringLiteral("Zur Homepage"));

    form2->setObjectName(QStringLiteral("Form2"));
    form2->setWindowTitle(QStringLiteral("Zahlen der Ziehung eingeben"));
    // Label1 and Button1 exist in Form1 as well, which is why the expected entries carry the
    // window name in front.
    dialogLabel = benannt(new QLabel(QStringLiteral("Bonus:"), form2.get()), "Label1");
    benannt(new QPushButton(QStringLiteral("Abbrechen"), form2.get()), "Button1");
}

// Defined here because the header only forward-declares the window classes, and unique_ptr needs
// the complete types to delete them.
FixtureFenster::~FixtureFenster() = default;

QList<QWidget*> FixtureFenster::fenster() const { return {form1.get(), form2.get()}; }

QStringList FixtureFenster::walkReihenfolge() {
    return {
        QStringLiteral("Form1/Form1"),        QStringLiteral("Form1/Datei1"),
        QStringLiteral("Form1/Oeffnen1"),     QStringLiteral("Form1/TabSheet1"),
        QStringLiteral("Form1/Label1"),       QStringLiteral("Form1/Button1"),
        QStringLiteral("Form1/SpeedButton1"), QStringLiteral("Form1/CheckBox1"),
        QStringLiteral("Form1/Edit1"),        QStringLiteral("Form1/UpDown1"),
        QStringLiteral("Form1/TabSheet2"),    QStringLiteral("Form1/RadioGroup1"),
        QStringLiteral("Form1/GroupBox1"),    QStringLiteral("Form1/RadioButton1"),
        QStringLiteral("Form1/Label2"),       QStringLiteral("Form1/Panel1"),
        QStringLiteral("Form2/Form2"),        QStringLiteral("Form2/Label1"),
        QStringLiteral("Form2/Button1"),
    };
}
