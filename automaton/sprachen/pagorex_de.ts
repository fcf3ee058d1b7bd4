<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>QtDialogService</name>
    <message>
        <source>Script beenden</source>
        <translation>Script beenden</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Das laufende Script beenden (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TAuswahlfenster</name>
    <message>
        <source>Treffen Sie eine Auswahl</source>
        <translation>Treffen Sie eine Auswahl</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Auswahl</translation>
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
        <translation>Bedingung vergleicht Zahl1 und Zahl2 mit möglichen Operatoren &gt; &lt; = &lt;=  &gt;= &lt;&gt;</translation>
    </message>
    <message>
        <source>Warten</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Mittelung</source>
        <translation>Mittelung</translation>
    </message>
    <message>
        <source>Bedingung Zahl</source>
        <translation>Bedingung Zahl</translation>
    </message>
    <message>
        <source>Bedingung Text</source>
        <translation>Bedingung Text</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Suche</translation>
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
        <translation>Ziehen, um die Spalte breiter oder schmaler zu machen</translation>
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
        <translation>mit F4 dann startet oder gestoppt werden </translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Zurückholen</source>
        <translation>Zurückholen</translation>
    </message>
    <message>
        <source>Das zuletzt gestartete Script wieder in den Editor holen (F3)</source>
        <translation>Das zuletzt gestartete Script wieder in den Editor holen (F3)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Formulare</source>
        <translation>Formulare</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Entwurfsmodus: die Listen zeigen die Elemente jeder geladenen Seite</source>
        <translation>Entwurfsmodus: die Listen zeigen die Elemente jeder geladenen Seite</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Quelltext HTML Body </source>
        <translation>Quelltext HTML Body </translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Element an der Mouse-Position</translation>
    </message>
    <message>
        <source>Alle Emlement nach Elemente.txt</source>
        <translation>Alle Emlement nach Elemente.txt</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>Stop Rec</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Abbruch beim Benutzen der Maus / Break on Mouse Button move</source>
        <translation>Abbruch beim Benutzen der Maus / Break on Mouse Button move</translation>
    </message>
    <message>
        <source>kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move</source>
        <translation>kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move</translation>
    </message>
    <message>
        <source>Ein Script läuft noch. Script beenden und Pagorex schließen?</source>
        <translation>Ein Script läuft noch. Script beenden und Pagorex schließen?</translation>
    </message>
</context>
<context>
    <name>TMakroFenster</name>
    <message>
        <source>Makroautomat</source>
        <translation>Makroautomat</translation>
    </message>
    <message>
        <source>Makros </source>
        <translation>Makros </translation>
    </message>
    <message>
        <source>Intervall in Min</source>
        <translation>Intervall in Min</translation>
    </message>
    <message>
        <source>Makro %1</source>
        <translation>Makro %1</translation>
    </message>
    <message>
        <source>Makro %1 wählen</source>
        <translation>Makro %1 wählen</translation>
    </message>
    <message>
        <source>Intervall in Min %1</source>
        <translation>Intervall in Min %1</translation>
    </message>
    <message>
        <source>Gruppe speichern</source>
        <translation>Gruppe speichern</translation>
    </message>
    <message>
        <source>Gruppe laden</source>
        <translation>Gruppe laden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
</context>
<context>
    <name>TMsgBox</name>
    <message>
        <source>Meldung</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Script beenden</source>
        <translation>Script beenden</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Das laufende Script beenden (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TRekorder</name>
    <message>
        <source>Der Editor enthält ein Script. Für die Aufnahme löschen?</source>
        <translation>Der Editor enthält ein Script. Für die Aufnahme löschen?</translation>
    </message>
</context>
<context>
    <name>TUntereLeiste</name>
    <message>
        <source>Favorit speichern</source>
        <translation>Favorit speichern</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Elem.</source>
        <translation>Elem.</translation>
    </message>
    <message>
        <source>Elemente aufzeichnen</source>
        <translation>Elemente aufzeichnen</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Automat</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Abbruch durch Mausbewegung</source>
        <translation>Abbruch durch Mausbewegung</translation>
    </message>
    <message>
        <source>Popupsperre</source>
        <translation>Popupsperre</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Popup ins aktuelle Fenster laden oder blockeren / allow Popup</source>
        <translation>Popup ins aktuelle Fenster laden oder blockeren / allow Popup</translation>
    </message>
    <message>
        <source>Linksh.</source>
        <translation>Linksh.</translation>
    </message>
    <message>
        <source>Linkshändermaus</source>
        <translation>Linkshändermaus</translation>
    </message>
    <message>
        <source>Linkshänder-Mouse</source>
        <translation>Linkshänder-Mouse</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Element an der Mouse-Position</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Leiste ein- und ausklappen</source>
        <translation>Leiste ein- und ausklappen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Adresse in die Favoritenliste übernehmen</source>
        <translation>Adresse in die Favoritenliste übernehmen</translation>
    </message>
    <message>
        <source>Aufzeichnen einer Scriptdatei  / record script </source>
        <translation>Aufzeichnen einer Scriptdatei  / record script </translation>
    </message>
    <message>
        <source>ausführen einer Script-Dateien  / exceute one script</source>
        <translation>ausführen einer Script-Dateien  / exceute one script</translation>
    </message>
    <message>
        <source>Einstellung und starten verschiedener Script-Dateien / start script from automat</source>
        <translation>Einstellung und starten verschiedener Script-Dateien / start script from automat</translation>
    </message>
</context>
</TS>