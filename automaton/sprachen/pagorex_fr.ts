<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>QtDialogService</name>
    <message>
        <source>Script beenden</source>
        <translation>Arrêter le script</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Arrêter le script en cours (Échap, F4)</translation>
    </message>
</context>
<context>
    <name>TAuswahlfenster</name>
    <message>
        <source>Treffen Sie eine Auswahl</source>
        <translation>Faites un choix</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Choix</translation>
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
        <translation>La condition compare Zahl1 et Zahl2 avec les opérateurs &gt; &lt; = &lt;=  &gt;= &lt;&gt;</translation>
    </message>
    <message>
        <source>Warten</source>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Mittelung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Bedingung Zahl</source>
        <translation>Condition nombre</translation>
    </message>
    <message>
        <source>Bedingung Text</source>
        <translation>Condition texte</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Exec</source>
        <translation>Exéc</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Ziehen, um die Spalte breiter oder schmaler zu machen</source>
        <translation>Faire glisser pour élargir ou rétrécir la colonne</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>mit F4 dann startet oder gestoppt werden </source>
        <translation>F4 le lance ou l'arrête</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zurückholen</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Das zuletzt gestartete Script wieder in den Editor holen (F3)</source>
        <translation>Remettre dans l'éditeur le dernier script lancé (F3)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Formulare</source>
        <translation>Formulaires</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Entwurfsmodus: die Listen zeigen die Elemente jeder geladenen Seite</source>
        <translation>Mode conception : les listes montrent les éléments de chaque page chargée</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Agent utilisateur</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Quelltext HTML Body </source>
        <translation>Source HTML du corps</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Élément sous la souris</translation>
    </message>
    <message>
        <source>Alle Emlement nach Elemente.txt</source>
        <translation>Tous les éléments vers Elemente.txt</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>Arrêt enr.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Abbruch beim Benutzen der Maus / Break on Mouse Button move</source>
        <translation>Arrêt quand la souris est utilisée</translation>
    </message>
    <message>
        <source>kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move</source>
        <translation>Pas d'arrêt quand la souris est utilisée</translation>
    </message>
    <message>
        <source>Ein Script läuft noch. Script beenden und Pagorex schließen?</source>
        <translation>Un script est encore en cours. L'arrêter et fermer Pagorex ?</translation>
    </message>
</context>
<context>
    <name>TMakroFenster</name>
    <message>
        <source>Makroautomat</source>
        <translation>Automate de macros</translation>
    </message>
    <message>
        <source>Makros </source>
        <translation>Macros </translation>
    </message>
    <message>
        <source>Intervall in Min</source>
        <translation>Intervalle en min</translation>
    </message>
    <message>
        <source>Makro %1</source>
        <translation>Macro %1</translation>
    </message>
    <message>
        <source>Makro %1 wählen</source>
        <translation>Choisir la macro %1</translation>
    </message>
    <message>
        <source>Intervall in Min %1</source>
        <translation>Intervalle en min %1</translation>
    </message>
    <message>
        <source>Gruppe speichern</source>
        <translation>Enregistrer le groupe</translation>
    </message>
    <message>
        <source>Gruppe laden</source>
        <translation>Charger le groupe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Annuler</translation>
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
        <translation>Arrêter le script</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Arrêter le script en cours (Échap, F4)</translation>
    </message>
</context>
<context>
    <name>TRekorder</name>
    <message>
        <source>Der Editor enthält ein Script. Für die Aufnahme löschen?</source>
        <translation>L'éditeur contient un script. L'effacer pour l'enregistrement ?</translation>
    </message>
</context>
<context>
    <name>TUntereLeiste</name>
    <message>
        <source>Favorit speichern</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Elem.</source>
        <translation>Élém.</translation>
    </message>
    <message>
        <source>Elemente aufzeichnen</source>
        <translation>Enregistrer les éléments</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Automat</source>
        <translation>Automate</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Abbruch durch Mausbewegung</source>
        <translation>Arrêt par mouvement de la souris</translation>
    </message>
    <message>
        <source>Popupsperre</source>
        <translation>Blocage des popups</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Popup ins aktuelle Fenster laden oder blockeren / allow Popup</source>
        <translation>Charger les popups dans la fenêtre actuelle ou les bloquer</translation>
    </message>
    <message>
        <source>Linksh.</source>
        <translation>Gauch.</translation>
    </message>
    <message>
        <source>Linkshändermaus</source>
        <translation>Souris pour gaucher</translation>
    </message>
    <message>
        <source>Linkshänder-Mouse</source>
        <translation>Souris pour gaucher</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Élément sous la souris</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Leiste ein- und ausklappen</source>
        <translation>Replier ou déplier la barre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Ligne d'état</translation>
    </message>
    <message>
        <source>Adresse in die Favoritenliste übernehmen</source>
        <translation>Ajouter l'adresse aux favoris</translation>
    </message>
    <message>
        <source>Aufzeichnen einer Scriptdatei  / record script </source>
        <translation>Enregistrer un fichier script</translation>
    </message>
    <message>
        <source>ausführen einer Script-Dateien  / exceute one script</source>
        <translation>Exécuter un fichier script</translation>
    </message>
    <message>
        <source>Einstellung und starten verschiedener Script-Dateien / start script from automat</source>
        <translation>Configurer et lancer plusieurs fichiers script</translation>
    </message>
</context>
</TS>