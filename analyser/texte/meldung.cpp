/*
 * Keeps the message texts by index, with the built-in German list as both starting content and
 * fallback. A table starts as a copy of that list, laden swaps in other lines, and text reads the
 * current lines first and the built-in ones after. Meldung asks the one shared table, so loading
 * into that table changes what later calls return.
 */
#include "analyser/texte/meldung.h"

// The position in the list is the message index, so a text may be reworded, but inserting or
// removing one shifts those after it. The list is built on the first call and shared from then on.
const QStringList& TMeldungen::Entwurf() {
    // Trailing blanks (12, 17, 32) belong to the texts: callers append to them.
    static const QStringList texte = {
        QStringLiteral("Zahlenverteilung"),
        QStringLiteral("Ziehungen"),
        QStringLiteral("Quersumme"),
        QStringLiteral("Wie oft wurden die einzelnen Superzahlen gezogen?"),
        QStringLiteral("Bei wievielen Zahlen Übereinstellung stoppen?"),
        QStringLiteral("Tipp-Test"),
        QStringLiteral("Ein Treffer gefunden am :"),
        QStringLiteral("Weiter?"),
        QStringLiteral("Ziehung gefunden"),
        QStringLiteral("Paare"),
        QStringLiteral("gefunden"),  // 10
        QStringLiteral("Dreier"),
        QStringLiteral("Schein Nr "),
        QStringLiteral("Quersummenverteilung"),
        QStringLiteral("Quersumme"),
        QStringLiteral("Vierer"),
        QStringLiteral("Stoppen"),
        QStringLiteral("Berechnung der "),
        QStringLiteral("Paarbildung"),
        QStringLiteral("Dreiergruppenbildung"),
        QStringLiteral("Vierergruppenbildung"),  // 20
        QStringLiteral("aussehenden Zahlen"),
        QStringLiteral("benachbarten Zahlen der letzten Ziehung"),
        QStringLiteral("Beginn der Tippberechnung"),
        QStringLiteral("Tipp"),
        QStringLiteral("Ändern Sie die Parameter um 12 Tipps zuberechnen"),
        QStringLiteral("Tipps wurden neu berechnet"),
        QString(),
        QStringLiteral("Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?"),
        QStringLiteral("Zahlenverteilung des Tippes"),
        QStringLiteral("Ihre Glückszahl"),  // 30
        QStringLiteral("Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!"),
        QStringLiteral("Ihre Glückzahl ist jetzt die "),
        QStringLiteral("Aktuelle Einstellung brachten für Sa. bzw. Mi."),
        QStringLiteral("Fehler bei Eingabe der Zufallszahl"),
        QStringLiteral("startet jetzt neu"),
        QStringLiteral("Zahlen für Berechnung wählen"),
        QStringLiteral("Lottoschein Online Abgabe"),
        QStringLiteral("Welche Superzahl wurde am längsten nicht gezogen?"),
        QStringLiteral("Ziehungsergebnis vergleichen"),
        QStringLiteral("Treffer von Ziehungen in der Datenbank"),  // 40
        QStringLiteral("Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"),
        QStringLiteral("Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen"),
        QStringLiteral("Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen"),
        QStringLiteral("Anzahl der Primzahlen pro Tipp bei"),
        QStringLiteral("waren Primzahlen"),
        QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei"),
        QStringLiteral("waren Ungerade"),
        QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei"),
        QStringLiteral("waren Gerade"),
        QStringLiteral("Sollen alle Tipps gelöscht werden??"),  // 50
        QStringLiteral("Alle Tipps löschen?"),
        QString(),
        QString(),
        QStringLiteral("Scheinnummer?"),
        QStringLiteral("die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie "
                       "die Zugriffsrechte des Programmes oder starten Sie als Administrator"),
    };
    return texte;
}

TMeldungen::TMeldungen() : m_texte(Entwurf()) {}

// Only the number of loaded lines decides on the fallback: with 10 lines, index 9 comes from the
// file and index 10 gives "gefunden", while a blank line inside the file is returned blank. A
// negative index or one past both lists gives an empty string.
QString TMeldungen::text(int index) const {
    if (index >= 0 && index < m_texte.size()) return m_texte.at(index);
    if (index >= 0 && index < Entwurf().size()) return Entwurf().at(index);
    return {};
}

// Takes the lines as they are, with no check of their number; an empty list leaves text with the
// German list alone.
void TMeldungen::laden(const QStringList& zeilen) { m_texte = zeilen; }

void TMeldungen::zuruecksetzen() { m_texte = Entwurf(); }

// Created on first use and then shared by reference, so a change made through it holds for all
// callers.
TMeldungen& Meldungstabelle() {
    static TMeldungen tabelle;
    return tabelle;
}

QString Meldung(int index) { return Meldungstabelle().text(index); }
