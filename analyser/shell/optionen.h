#pragma once

#include <QString>

class TSitzung;

// The options each subsystem reads, with the names of what they mean. They
// are taken from the session's values (the settings table says which value
// feeds which field) at the moment a command starts.

// One "prefer" option of the page "Statistisch" with its percentage field.
struct TBevorzugung {
    bool an = false;
    int prozent = 0;
};

// A limit that applies when its box is checked.
struct TGrenze {
    bool an = false;
    int anzahl = 0;
};

// "maximal zugelassene Anzahl von Zahlen der letzten / vorletzten /
// vorvorletzten Ziehung": with a count of 0 the generator leaves that draw's
// numbers out, above 0 the filters take it as a limit.
struct TVorziehungen {
    TGrenze letzte;        // Chekcbox4, UpDown4
    TGrenze vorletzte;     // Chekcbox5, UpDown5
    TGrenze vorvorletzte;  // Chekcbox23, UpDown11

    static TVorziehungen aus(const TSitzung& sitzung);
};

// "Tipp ergibt keine X Richtigen in den letzten N Ziehungen".
struct TKeineTreffer {
    bool an = false;
    int richtige = 0;
    int ziehungen = 0;
};

// The tip generator ("Tipps &berechnen"): pages "Statistisch" and "Allgemein".
struct TGeneratorOptionen {
    int anzahlTipps = 6;            // UpDown8
    int maxBerechnungslaeufeTausend = 50;  // UpDown7
    bool nurBevorzugteZahlen = false;      // Chekcbox15
    bool zahlenlisteZeigen = false;        // Chekcbox20
    TBevorzugung oftGezogen;        // Chekcbox2, UpDown12
    TBevorzugung seltenGezogen;     // Chekcbox14, UpDown14
    TBevorzugung ueberfaellig;      // Chekcbox10, UpDown13
    bool paareBevorzugen = false;   // Chekcbox1
    bool paareSeltenste = false;    // Chekcbox11
    bool dreierBevorzugen = false;  // Chekcbox6
    bool dreierSeltenste = false;   // Chekcbox12
    bool viererBevorzugen = false;  // Chekcbox7
    bool viererSeltenste = false;   // Chekcbox13
    bool nachbarnDerLetztenZiehung = false;  // Chekcbox19
    bool monatszahlenMeiden = false;         // Chekcbox29: the numbers 1 to 12
    bool datumszahlenAbwerten = false;       // Chekcbox30: the numbers 1 to 31
    TVorziehungen vorziehungen;
    bool paarErzwingen = false;     // Chekcbox8

    static TGeneratorOptionen aus(const TSitzung& sitzung);
};

// The acceptance filters of the pages "Schein Optimierung" and "Mathematisch".
struct TFilterOptionen {
    TGrenze maxUebereinstimmungen;  // Chekcbox3, UpDown3
    TGrenze minUebereinstimmungen;  // Chekcbox24, UpDown9
    bool jederMitJedem = true;      // Chekcbox27
    bool paarErzwingen = false;     // Chekcbox8
    bool keineFolgen = true;        // Chekcbox18: no triples, quadruples... of consecutive numbers
    int quersummeMin = 50;          // UpDown1
    int quersummeMax = 250;         // UpDown2
    TVorziehungen vorziehungen;
    TGrenze mindestGerade;          // Chekcbox25, UpDown15
    TGrenze mindestUngerade;        // Chekcbox26, UpDown16
    TGrenze mindestPrimzahlen;      // Chekcbox22, UpDown10
    TKeineTreffer keineTreffer1;    // Chekcbox28, UpDown17, UpDown18
    TKeineTreffer keineTreffer2;    // Chekcbox34, UpDown20, UpDown21
    TGrenze keineZiehungMit;        // Chekcbox9, UpDown6: no draw of the history with that many hits

    static TFilterOptionen aus(const TSitzung& sitzung);
};

// The hand-off to the automation program and the super digit and extra games.
struct TUebergabeOptionen {
    int superzahlOption = 0;        // RadioGroup1
    TGrenze superzahlenMeiden;      // Chekcbox33, UpDown19: the last draws' super digits
    int zusatzspielOption = 3;      // RadioGroup2: Super6 and Spiel77
    QString losnummer;              // Losnummer
    bool spiel77 = false;           // Spiel77Ja
    bool super6 = false;            // Super6Ja

    static TUebergabeOptionen aus(const TSitzung& sitzung);
};

// The historical analysis on the "Datenbank" page.
struct TAnalyseOptionen {
    bool nurNachDreier = false;     // Chekcbox31: recompute only after a hit of three

    static TAnalyseOptionen aus(const TSitzung& sitzung);
};

// The page "Internet-Optionen".
struct TProxyEinstellungen {
    QString host;                   // ProxyHostEdit
    QString port = QStringLiteral("80");  // ProxyPortEdit
    QString aktualisierungsServer;  // AktualisierungsServerEdit; empty: none entered

    static TProxyEinstellungen aus(const TSitzung& sitzung);
};

// The mail window's settings. They live in the settings file beside the
// program, not in the registry key: section "SMTP" keys "Host", "User",
// "Pass" (kept protected for the current user), section "MAIL" keys "From",
// "To", "CC".
struct TMailEinstellungen {
    QString host;
    QString benutzer;
    QString passwort;
    QString absender;
    QString empfaenger;
    QString kopie;

    bool operator==(const TMailEinstellungen&) const = default;
};

// The hand-off values in the automation program's key, sub-key "Settings":
// "Path" (read only), "Tirelo7Script", "Tirelo7Zahl1", "Tirelo7Text1",
// "Tirelo7Zahl2", "Tirelo7Text2" (kept protected for the current user).
struct TUebergabeWerte {
    QString pagorexOrdner;
    QString skriptvorlage;
    QString zahl1;
    QString text1;
    QString zahl2;
    QString text2;

    bool operator==(const TUebergabeWerte&) const = default;
};
