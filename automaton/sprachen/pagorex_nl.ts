<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
<context>
    <name>QtDialogService</name>
    <message>
        <source>Script beenden</source>
        <translation>Script stoppen</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Het lopende script stoppen (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TAuswahlfenster</name>
    <message>
        <source>Treffen Sie eine Auswahl</source>
        <translation>Maak een keuze</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Keuze</translation>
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
        <translation>De voorwaarde vergelijkt Zahl1 en Zahl2 met de operatoren &gt; &lt; = &lt;=  &gt;= &lt;&gt;</translation>
    </message>
    <message>
        <source>Warten</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Mittelung</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Bedingung Zahl</source>
        <translation>Voorwaarde getal</translation>
    </message>
    <message>
        <source>Bedingung Text</source>
        <translation>Voorwaarde tekst</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Zoeken</translation>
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
        <translation>Slepen om de kolom breder of smaller te maken</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>mit F4 dann startet oder gestoppt werden </source>
        <translation>F4 start of stopt het</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Zurückholen</source>
        <translation>Terughalen</translation>
    </message>
    <message>
        <source>Das zuletzt gestartete Script wieder in den Editor holen (F3)</source>
        <translation>Het laatst gestarte script terug in de editor halen (F3)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Formulare</source>
        <translation>Formulieren</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Velden</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Ontwerp</translation>
    </message>
    <message>
        <source>Entwurfsmodus: die Listen zeigen die Elemente jeder geladenen Seite</source>
        <translation>Ontwerpmodus: de lijsten tonen de elementen van elke geladen pagina</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>User-agent</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Quelltext HTML Body </source>
        <translation>HTML-broncode van de body</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Element op de muispositie</translation>
    </message>
    <message>
        <source>Alle Emlement nach Elemente.txt</source>
        <translation>Alle elementen naar Elemente.txt</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>Stop opn.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Abbruch beim Benutzen der Maus / Break on Mouse Button move</source>
        <translation>Afbreken bij gebruik van de muis</translation>
    </message>
    <message>
        <source>kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move</source>
        <translation>Niet afbreken bij gebruik van de muis</translation>
    </message>
    <message>
        <source>Ein Script läuft noch. Script beenden und Pagorex schließen?</source>
        <translation>Er loopt nog een script. Stoppen en Pagorex sluiten?</translation>
    </message>
</context>
<context>
    <name>TMakroFenster</name>
    <message>
        <source>Makroautomat</source>
        <translation>Macro-automaat</translation>
    </message>
    <message>
        <source>Makros </source>
        <translation>Macro's </translation>
    </message>
    <message>
        <source>Intervall in Min</source>
        <translation>Interval in min</translation>
    </message>
    <message>
        <source>Makro %1</source>
        <translation>Macro %1</translation>
    </message>
    <message>
        <source>Makro %1 wählen</source>
        <translation>Macro %1 kiezen</translation>
    </message>
    <message>
        <source>Intervall in Min %1</source>
        <translation>Interval in min %1</translation>
    </message>
    <message>
        <source>Gruppe speichern</source>
        <translation>Groep opslaan</translation>
    </message>
    <message>
        <source>Gruppe laden</source>
        <translation>Groep laden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>TMsgBox</name>
    <message>
        <source>Meldung</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Script beenden</source>
        <translation>Script stoppen</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Het lopende script stoppen (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TRekorder</name>
    <message>
        <source>Der Editor enthält ein Script. Für die Aufnahme löschen?</source>
        <translation>De editor bevat een script. Wissen voor de opname?</translation>
    </message>
</context>
<context>
    <name>TUntereLeiste</name>
    <message>
        <source>Favorit speichern</source>
        <translation>Favoriet opslaan</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Elem.</source>
        <translation>Elem.</translation>
    </message>
    <message>
        <source>Elemente aufzeichnen</source>
        <translation>Elementen opnemen</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Automat</source>
        <translation>Automaat</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>Abbruch durch Mausbewegung</source>
        <translation>Afbreken bij muisbeweging</translation>
    </message>
    <message>
        <source>Popupsperre</source>
        <translation>Pop-upblokkering</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Popup ins aktuelle Fenster laden oder blockeren / allow Popup</source>
        <translation>Pop-ups in het huidige venster laden of blokkeren</translation>
    </message>
    <message>
        <source>Linksh.</source>
        <translation>Linksh.</translation>
    </message>
    <message>
        <source>Linkshändermaus</source>
        <translation>Linkshandige muis</translation>
    </message>
    <message>
        <source>Linkshänder-Mouse</source>
        <translation>Linkshandige muis</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Element op de muispositie</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Leiste ein- und ausklappen</source>
        <translation>Balk in- of uitklappen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Statusregel</translation>
    </message>
    <message>
        <source>Adresse in die Favoritenliste übernehmen</source>
        <translation>Adres aan de favorieten toevoegen</translation>
    </message>
    <message>
        <source>Aufzeichnen einer Scriptdatei  / record script </source>
        <translation>Een scriptbestand opnemen</translation>
    </message>
    <message>
        <source>ausführen einer Script-Dateien  / exceute one script</source>
        <translation>Een scriptbestand uitvoeren</translation>
    </message>
    <message>
        <source>Einstellung und starten verschiedener Script-Dateien / start script from automat</source>
        <translation>Meerdere scriptbestanden instellen en starten</translation>
    </message>
</context>
</TS>