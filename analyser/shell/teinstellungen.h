#pragma once

#include <QString>

class QWidget;
class RegistryKey;

// State of the main window that is stored but has no control of its own.
struct TEinstellungenZustand {
    int sprache = 0;
    QString losnummer;
    int spiel77Ja = 0;
    int super6Ja = 0;
};

// The analyser's settings: the registry key "\SOFTWARE\Valdrup\Tirelo7",
// read once when the main window is first shown and written once when it
// closes. Controls are found in the window by their object names, which are
// also the value names (with the historical spelling "Chekcbox").
class TEinstellungen {
public:
    static constexpr const char* Organisation = "Valdrup";
    static constexpr const char* Anwendung = "Tirelo7";

    static void EinstellungenLaden(QWidget* fenster, TEinstellungenZustand& zustand);
    // False when the store could not be written; the caller closes anyway.
    static bool EinstellungenSpeichern(const QWidget* fenster, const TEinstellungenZustand& zustand);

    // Whether check box nr is checked before any setting is read.
    static bool checkBoxStandard(int nummer);

    // Value names of the families, in reading order.
    static QList<int> checkBoxNummern();
    static QStringList editNamen();

private:
    static void ladeGruppe1(QWidget* fenster, TEinstellungenZustand& zustand, const RegistryKey& key);
    static void ladeGruppe2(QWidget* fenster, TEinstellungenZustand& zustand, const RegistryKey& key);
};
