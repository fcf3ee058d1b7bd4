#pragma once

#include "analyser/tips/tzahlenwahl.h"
#include "analyser/tips/tzufallswahl.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class TSitzung;
class Zahlenpool;

// "Welche Zahlen für die Berechnung": the 49 numbers as weighted check boxes
// in a square of seven by seven. In single-tip mode it edits one tip row and
// offers the random pick "&Zufall"; in list mode it shows the generator's
// number list and offers "&Rechnen" in the place of OK, which Enter still
// gives. The boxes' state is a TZahlenwahl; the window only shows it and
// passes clicks on.
class Zahlenwahl : public QDialog {
    Q_OBJECT
public:
    // The answers beside Accepted (OK): Abort and closing reject the dialog.
    static constexpr int Rechnen = 2;

    enum class Modus { Einzeltipp, Liste };

    Zahlenwahl(TSitzung& sitzung, QWidget* parent = nullptr);
    ~Zahlenwahl() override;

    // Einzeltipp: "&Rechnen" hidden, "&Zufall" shown; Liste the other way.
    void setModus(Modus modus);
    Modus modus() const { return m_modus; }

    const TZahlenwahl& wahl() const { return m_wahl; }
    // Each change goes through the boxes' click handling and is shown.
    void setGeprueft(int zahl, bool an);
    void setGewicht(int zahl, const QString& gewicht);
    void setGelb(int zahl, bool gelb);
    void alleLeeren();
    void alleNeutral();
    void poolZeigen(const Zahlenpool& pool);

    TZufallswahl& zufallswahl() { return m_zufall; }
    void setZufallsAnzahl(int anzahl) { m_zufall.setAnzahl(anzahl); }

    // "Speichern der Liste" and "Laden der Liste".
    void ListeSpeichern();
    void ListeLaden();

    QCheckBox* box(int zahl) const { return m_boxen.at(zahl - 1); }
    QLabel* gewichtLabel(int zahl) const { return m_gewichte.at(zahl - 1); }
    QWidget* zelle(int zahl) const { return m_zellen.at(zahl - 1); }
    QLabel* statuszeile() const { return m_status; }
    QPushButton* okKnopf() const { return m_ok; }
    QPushButton* abbrechenKnopf() const { return m_abbrechen; }
    QPushButton* rechnenKnopf() const { return m_rechnen; }
    QPushButton* zufallKnopf() const { return m_zufallKnopf; }
    QAbstractButton* speichernKnopf() const { return m_speichern; }
    QAbstractButton* ladenKnopf() const { return m_laden; }
    QTimer* zufallsTakt() const { return m_takt; }
    QPushButton* systemKnopf() const { return m_system; }

    // What "&Verkürztes System" does with the checked numbers; the button
    // shows only in dialogs made while one is set.
    static std::function<void(const std::vector<int>&)>& systemAufruf();

    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* baueZahlen();
    int zahlVon(QObject* objekt) const;
    void zufallKlick();
    void takt();
    void zufallBeschriften();
    void anzeigen();
    void statusZeigen(int zahl);

    TSitzung& m_sitzung;
    TZahlenwahl m_wahl;
    TZufallswahl m_zufall;
    Modus m_modus = Modus::Liste;
    std::array<QCheckBox*, TZahlenwahl::Zahlen> m_boxen{};
    std::array<QLabel*, TZahlenwahl::Zahlen> m_gewichte{};
    std::array<QWidget*, TZahlenwahl::Zahlen> m_zellen{};
    QLabel* m_status = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_abbrechen = nullptr;
    QPushButton* m_rechnen = nullptr;
    QPushButton* m_zufallKnopf = nullptr;
    QPushButton* m_system = nullptr;
    QAbstractButton* m_speichern = nullptr;
    QAbstractButton* m_laden = nullptr;
    QTimer* m_takt = nullptr;
};
