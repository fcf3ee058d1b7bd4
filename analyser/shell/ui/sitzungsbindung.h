#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QWidget;
class TSitzung;

// Keeps controls and the session's values in step both ways: a change of a
// control sets its value in the session, a change in the session sets the
// control. Where a control cannot hold a value (out of its range), the
// control's value goes back into the session, as the user would see it.
class SitzungsBindung : public QObject {
    Q_OBJECT
public:
    SitzungsBindung(TSitzung& sitzung, QObject* parent);

    void binden(QCheckBox* box, const QString& name);
    void binden(QSpinBox* spin, const QString& name);
    void binden(QLineEdit* edit, const QString& name);
    void binden(QDateEdit* datum, const QString& name);
    // A group box of radio buttons (Formbau's radio groups).
    void radioBinden(QGroupBox* gruppe, const QString& name);

    // Every control of the window whose object name names a stored value of
    // the settings table (the check box CheckBox<n> for "Chekcbox<n>"); the
    // tip fields show the session's tip rows.
    void fensterBinden(QWidget* fenster);

private:
    void anmelden(const QString& name, std::function<void()> anwenden);

    TSitzung& m_sitzung;
    QHash<QString, std::function<void()>> m_anwenden;
};
