<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>QtDialogService</name>
    <message>
        <source>Script beenden</source>
        <translation>Detener el script</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Detener el script en ejecución (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TAuswahlfenster</name>
    <message>
        <source>Treffen Sie eine Auswahl</source>
        <translation>Elija una opción</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TEditorVorlage</name>
    <message>
        <source>Bedingung vergleicht Zahl1 und Zahl2 mit möglichen Operatoren &gt; &lt; = &lt;=  &gt;= &lt;&gt;</source>
        <translation>La condición compara Zahl1 y Zahl2 con los operadores &gt; &lt; = &lt;=  &gt;= &lt;&gt;</translation>
    </message>
    <message>
        <source>Warten</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Mittelung</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Bedingung Zahl</source>
        <translation>Condición número</translation>
    </message>
    <message>
        <source>Bedingung Text</source>
        <translation>Condición texto</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Buscar</translation>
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
        <translation>Arrastrar para ensanchar o estrechar la columna</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>mit F4 dann startet oder gestoppt werden </source>
        <translation>F4 lo inicia o lo detiene</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Zurückholen</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Das zuletzt gestartete Script wieder in den Editor holen (F3)</source>
        <translation>Devolver al editor el último script iniciado (F3)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Formulare</source>
        <translation>Formularios</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Entwurfsmodus: die Listen zeigen die Elemente jeder geladenen Seite</source>
        <translation>Modo diseño: las listas muestran los elementos de cada página cargada</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Agente de usuario</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Quelltext HTML Body </source>
        <translation>Código HTML del cuerpo</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Elemento en la posición del ratón</translation>
    </message>
    <message>
        <source>Alle Emlement nach Elemente.txt</source>
        <translation>Todos los elementos a Elemente.txt</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Abbruch beim Benutzen der Maus / Break on Mouse Button move</source>
        <translation>Detener al usar el ratón</translation>
    </message>
    <message>
        <source>kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move</source>
        <translation>No detener al usar el ratón</translation>
    </message>
    <message>
        <source>Ein Script läuft noch. Script beenden und Pagorex schließen?</source>
        <translation>Todavía se ejecuta un script. ¿Detenerlo y cerrar Pagorex?</translation>
    </message>
</context>
<context>
    <name>TMakroFenster</name>
    <message>
        <source>Makroautomat</source>
        <translation>Autómata de macros</translation>
    </message>
    <message>
        <source>Makros </source>
        <translation>Macros </translation>
    </message>
    <message>
        <source>Intervall in Min</source>
        <translation>Intervalo en min</translation>
    </message>
    <message>
        <source>Makro %1</source>
        <translation>Macro %1</translation>
    </message>
    <message>
        <source>Makro %1 wählen</source>
        <translation>Elegir la macro %1</translation>
    </message>
    <message>
        <source>Intervall in Min %1</source>
        <translation>Intervalo en min %1</translation>
    </message>
    <message>
        <source>Gruppe speichern</source>
        <translation>Guardar grupo</translation>
    </message>
    <message>
        <source>Gruppe laden</source>
        <translation>Cargar grupo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TMsgBox</name>
    <message>
        <source>Meldung</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Script beenden</source>
        <translation>Detener el script</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Detener el script en ejecución (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TRekorder</name>
    <message>
        <source>Der Editor enthält ein Script. Für die Aufnahme löschen?</source>
        <translation>El editor contiene un script. ¿Borrarlo para la grabación?</translation>
    </message>
</context>
<context>
    <name>TUntereLeiste</name>
    <message>
        <source>Favorit speichern</source>
        <translation>Guardar favorito</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Elem.</source>
        <translation>Elem.</translation>
    </message>
    <message>
        <source>Elemente aufzeichnen</source>
        <translation>Grabar elementos</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Automat</source>
        <translation>Autómata</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Abbruch durch Mausbewegung</source>
        <translation>Detener al mover el ratón</translation>
    </message>
    <message>
        <source>Popupsperre</source>
        <translation>Bloqueo de ventanas emergentes</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Emergente</translation>
    </message>
    <message>
        <source>Popup ins aktuelle Fenster laden oder blockeren / allow Popup</source>
        <translation>Cargar las ventanas emergentes en la ventana actual o bloquearlas</translation>
    </message>
    <message>
        <source>Linksh.</source>
        <translation>Zurdo</translation>
    </message>
    <message>
        <source>Linkshändermaus</source>
        <translation>Ratón para zurdos</translation>
    </message>
    <message>
        <source>Linkshänder-Mouse</source>
        <translation>Ratón para zurdos</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Elemento en la posición del ratón</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Leiste ein- und ausklappen</source>
        <translation>Plegar o desplegar la barra</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>Adresse in die Favoritenliste übernehmen</source>
        <translation>Añadir la dirección a los favoritos</translation>
    </message>
    <message>
        <source>Aufzeichnen einer Scriptdatei  / record script </source>
        <translation>Grabar un archivo de script</translation>
    </message>
    <message>
        <source>ausführen einer Script-Dateien  / exceute one script</source>
        <translation>Ejecutar un archivo de script</translation>
    </message>
    <message>
        <source>Einstellung und starten verschiedener Script-Dateien / start script from automat</source>
        <translation>Configurar e iniciar varios archivos de script</translation>
    </message>
</context>
</TS>