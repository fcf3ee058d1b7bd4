#pragma once

#include "analyser/shell/optionen.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class TVorlagenAktualisierung;

// "Script für Zahlenübergabe auswählen!": the click-script template and the
// four values Pagorex gets with it. On showing, the combo box lists the
// templates of the folder "Script"; OK first asks the scripts server for a
// newer version of the chosen template and closes when it has answered.
class TVKSForm : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Filter = "Valdrups Click Script|*.vks";

    explicit TVKSForm(QWidget* parent = nullptr);

    // The folder of the templates, and the scripts server (empty: none).
    void setScriptOrdner(const QString& ordner) { m_scriptOrdner = ordner; }
    void setSkriptServer(const QString& server) { m_skriptServer = server; }
    TVorlagenAktualisierung& aktualisierung() const { return *m_aktualisierung; }

    void setWerte(const TUebergabeWerte& werte);
    TUebergabeWerte werte() const;

    QComboBox* skriptAuswahl() const { return m_skript; }
    QLineEdit* feld(const QString& name) const;  // "ZAHL1", "ZAHL2", "TEXT1", "TEXT2"
    QPushButton* okKnopf() const { return m_ok; }
    QPushButton* abbrechenKnopf() const { return m_abbrechen; }

    // The templates in the folder, by full path, and the text the combo box
    // then shows.
    void vorlagenAuflisten();
    // The file-open dialog; a chosen path goes into the combo box.
    void durchsuchen();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int ergebnis) override;

private:
    void okGedrueckt();

    QString m_scriptOrdner;
    QString m_skriptServer;
    QComboBox* m_skript = nullptr;
    QLineEdit* m_zahl1 = nullptr;
    QLineEdit* m_zahl2 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_abbrechen = nullptr;
    TVorlagenAktualisierung* m_aktualisierung = nullptr;
};
