<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="cs_CZ" sourcelanguage="de_DE">
<context>
    <name>QtDialogService</name>
    <message>
        <source>Script beenden</source>
        <translation>Ukončit skript</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Ukončit běžící skript (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TAuswahlfenster</name>
    <message>
        <source>Treffen Sie eine Auswahl</source>
        <translation>Vyberte</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TEditorVorlage</name>
    <message>
        <source>Bedingung vergleicht Zahl1 und Zahl2 mit möglichen Operatoren &gt; &lt; = &lt;=  &gt;= &lt;&gt;</source>
        <translation>Podmínka porovnává Zahl1 a Zahl2 operátory &gt; &lt; = &lt;=  &gt;= &lt;&gt;</translation>
    </message>
    <message>
        <source>Warten</source>
        <translation>Čekat</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Mittelung</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Bedingung Zahl</source>
        <translation>Podmínka číslo</translation>
    </message>
    <message>
        <source>Bedingung Text</source>
        <translation>Podmínka text</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Exec</source>
        <translation>Exec</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Ziehen, um die Spalte breiter oder schmaler zu machen</source>
        <translation>Tažením rozšíříte nebo zúžíte sloupec</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>mit F4 dann startet oder gestoppt werden </source>
        <translation>F4 spustí nebo zastaví</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Zurückholen</source>
        <translation>Vrátit zpět</translation>
    </message>
    <message>
        <source>Das zuletzt gestartete Script wieder in den Editor holen (F3)</source>
        <translation>Vrátit do editoru naposledy spuštěný skript (F3)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rámec</translation>
    </message>
    <message>
        <source>Formulare</source>
        <translation>Formuláře</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Odkazy</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Návrh</translation>
    </message>
    <message>
        <source>Entwurfsmodus: die Listen zeigen die Elemente jeder geladenen Seite</source>
        <translation>Režim návrhu: seznamy ukazují prvky každé načtené stránky</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Prohlížeč</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Quelltext HTML Body </source>
        <translation>Zdrojový HTML těla</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Prvek pod ukazatelem myši</translation>
    </message>
    <message>
        <source>Alle Emlement nach Elemente.txt</source>
        <translation>Všechny prvky do Elemente.txt</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>Stop nahr.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávat</translation>
    </message>
    <message>
        <source>Abbruch beim Benutzen der Maus / Break on Mouse Button move</source>
        <translation>Přerušit při použití myši</translation>
    </message>
    <message>
        <source>kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move</source>
        <translation>Nepřerušovat při použití myši</translation>
    </message>
    <message>
        <source>Ein Script läuft noch. Script beenden und Pagorex schließen?</source>
        <translation>Skript stále běží. Zastavit jej a zavřít Pagorex?</translation>
    </message>
</context>
<context>
    <name>TMakroFenster</name>
    <message>
        <source>Makroautomat</source>
        <translation>Automat maker</translation>
    </message>
    <message>
        <source>Makros </source>
        <translation>Makra </translation>
    </message>
    <message>
        <source>Intervall in Min</source>
        <translation>Interval v min</translation>
    </message>
    <message>
        <source>Makro %1</source>
        <translation>Makro %1</translation>
    </message>
    <message>
        <source>Makro %1 wählen</source>
        <translation>Vybrat makro %1</translation>
    </message>
    <message>
        <source>Intervall in Min %1</source>
        <translation>Interval v min %1</translation>
    </message>
    <message>
        <source>Gruppe speichern</source>
        <translation>Uložit skupinu</translation>
    </message>
    <message>
        <source>Gruppe laden</source>
        <translation>Načíst skupinu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
</context>
<context>
    <name>TMsgBox</name>
    <message>
        <source>Meldung</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Script beenden</source>
        <translation>Ukončit skript</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Ukončit běžící skript (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TRekorder</name>
    <message>
        <source>Der Editor enthält ein Script. Für die Aufnahme löschen?</source>
        <translation>Editor obsahuje skript. Smazat jej kvůli nahrávání?</translation>
    </message>
</context>
<context>
    <name>TUntereLeiste</name>
    <message>
        <source>Favorit speichern</source>
        <translation>Uložit oblíbenou</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávat</translation>
    </message>
    <message>
        <source>Elem.</source>
        <translation>Prvky</translation>
    </message>
    <message>
        <source>Elemente aufzeichnen</source>
        <translation>Nahrávat prvky</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Automat</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Abbruch durch Mausbewegung</source>
        <translation>Přerušit pohybem myši</translation>
    </message>
    <message>
        <source>Popupsperre</source>
        <translation>Blokování vyskakovacích oken</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Vyskak.</translation>
    </message>
    <message>
        <source>Popup ins aktuelle Fenster laden oder blockeren / allow Popup</source>
        <translation>Načítat vyskakovací okna do aktuálního okna nebo je blokovat</translation>
    </message>
    <message>
        <source>Linksh.</source>
        <translation>Levák</translation>
    </message>
    <message>
        <source>Linkshändermaus</source>
        <translation>Myš pro leváky</translation>
    </message>
    <message>
        <source>Linkshänder-Mouse</source>
        <translation>Myš pro leváky</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Prvek pod ukazatelem myši</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Leiste ein- und ausklappen</source>
        <translation>Sbalit nebo rozbalit lištu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Stavový řádek</translation>
    </message>
    <message>
        <source>Adresse in die Favoritenliste übernehmen</source>
        <translation>Přidat adresu mezi oblíbené</translation>
    </message>
    <message>
        <source>Aufzeichnen einer Scriptdatei  / record script </source>
        <translation>Nahrát soubor skriptu</translation>
    </message>
    <message>
        <source>ausführen einer Script-Dateien  / exceute one script</source>
        <translation>Spustit soubor skriptu</translation>
    </message>
    <message>
        <source>Einstellung und starten verschiedener Script-Dateien / start script from automat</source>
        <translation>Nastavit a spustit více souborů skriptů</translation>
    </message>
</context>
</TS>