<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>QtDialogService</name>
    <message>
        <source>Script beenden</source>
        <translation>Stop the script</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Stop the running script (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TAuswahlfenster</name>
    <message>
        <source>Treffen Sie eine Auswahl</source>
        <translation>Make a choice</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Choice</translation>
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
        <translation>The condition compares Zahl1 and Zahl2 with the operators &gt; &lt; = &lt;=  &gt;= &lt;&gt;</translation>
    </message>
    <message>
        <source>Warten</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Mittelung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Bedingung Zahl</source>
        <translation>Condition number</translation>
    </message>
    <message>
        <source>Bedingung Text</source>
        <translation>Condition text</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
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
        <translation>Drag to make the column wider or narrower</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>mit F4 dann startet oder gestoppt werden </source>
        <translation>F4 starts or stops it</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zurückholen</source>
        <translation>Bring back</translation>
    </message>
    <message>
        <source>Das zuletzt gestartete Script wieder in den Editor holen (F3)</source>
        <translation>Bring the script started last back into the editor (F3)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Formulare</source>
        <translation>Forms</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Entwurfsmodus: die Listen zeigen die Elemente jeder geladenen Seite</source>
        <translation>Design mode: the lists show the elements of every page loaded</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Quelltext HTML Body </source>
        <translation>HTML body source</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Element at the mouse position</translation>
    </message>
    <message>
        <source>Alle Emlement nach Elemente.txt</source>
        <translation>All elements to Elemente.txt</translation>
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
        <translation>Stop when the mouse is used</translation>
    </message>
    <message>
        <source>kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move</source>
        <translation>No stop when the mouse is used</translation>
    </message>
    <message>
        <source>Ein Script läuft noch. Script beenden und Pagorex schließen?</source>
        <translation>A script is still running. Stop it and close Pagorex?</translation>
    </message>
</context>
<context>
    <name>TMakroFenster</name>
    <message>
        <source>Makroautomat</source>
        <translation>Macro automaton</translation>
    </message>
    <message>
        <source>Makros </source>
        <translation>Macros </translation>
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
        <translation>Choose macro %1</translation>
    </message>
    <message>
        <source>Intervall in Min %1</source>
        <translation>Interval in min %1</translation>
    </message>
    <message>
        <source>Gruppe speichern</source>
        <translation>Save group</translation>
    </message>
    <message>
        <source>Gruppe laden</source>
        <translation>Load group</translation>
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
        <translation>Message</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Script beenden</source>
        <translation>Stop the script</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Stop the running script (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TRekorder</name>
    <message>
        <source>Der Editor enthält ein Script. Für die Aufnahme löschen?</source>
        <translation>The editor holds a script. Clear it for the recording?</translation>
    </message>
</context>
<context>
    <name>TUntereLeiste</name>
    <message>
        <source>Favorit speichern</source>
        <translation>Save favourite</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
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
        <translation>Record elements</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Automat</source>
        <translation>Automaton</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Abbruch durch Mausbewegung</source>
        <translation>Stop on mouse movement</translation>
    </message>
    <message>
        <source>Popupsperre</source>
        <translation>Popup blocker</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Popup ins aktuelle Fenster laden oder blockeren / allow Popup</source>
        <translation>Load popups into the current window or block them</translation>
    </message>
    <message>
        <source>Linksh.</source>
        <translation>Left h.</translation>
    </message>
    <message>
        <source>Linkshändermaus</source>
        <translation>Left-handed mouse</translation>
    </message>
    <message>
        <source>Linkshänder-Mouse</source>
        <translation>Left-handed mouse</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Element at the mouse position</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Leiste ein- und ausklappen</source>
        <translation>Collapse or expand the bar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>Adresse in die Favoritenliste übernehmen</source>
        <translation>Add the address to the favourites</translation>
    </message>
    <message>
        <source>Aufzeichnen einer Scriptdatei  / record script </source>
        <translation>Record a script file</translation>
    </message>
    <message>
        <source>ausführen einer Script-Dateien  / exceute one script</source>
        <translation>Run a script file</translation>
    </message>
    <message>
        <source>Einstellung und starten verschiedener Script-Dateien / start script from automat</source>
        <translation>Set up and start several script files</translation>
    </message>
</context>
</TS>