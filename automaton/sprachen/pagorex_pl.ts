<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name>QtDialogService</name>
    <message>
        <source>Script beenden</source>
        <translation>Zatrzymaj skrypt</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Zatrzymaj działający skrypt (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TAuswahlfenster</name>
    <message>
        <source>Treffen Sie eine Auswahl</source>
        <translation>Dokonaj wyboru</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Wybór</translation>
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
        <translation>Warunek porównuje Zahl1 i Zahl2 operatorami &gt; &lt; = &lt;=  &gt;= &lt;&gt;</translation>
    </message>
    <message>
        <source>Warten</source>
        <translation>Czekaj</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Mittelung</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Bedingung Zahl</source>
        <translation>Warunek liczba</translation>
    </message>
    <message>
        <source>Bedingung Text</source>
        <translation>Warunek tekst</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Szukaj</translation>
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
        <translation>Przeciągnij, aby poszerzyć lub zwęzić kolumnę</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skrypt</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>mit F4 dann startet oder gestoppt werden </source>
        <translation>F4 uruchamia lub zatrzymuje</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Zurückholen</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Das zuletzt gestartete Script wieder in den Editor holen (F3)</source>
        <translation>Przywróć do edytora ostatnio uruchomiony skrypt (F3)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Formulare</source>
        <translation>Formularze</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Pola</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linki</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Entwurfsmodus: die Listen zeigen die Elemente jeder geladenen Seite</source>
        <translation>Tryb projektu: listy pokazują elementy każdej wczytanej strony</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Quelltext HTML Body </source>
        <translation>Źródło HTML treści</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Element pod kursorem myszy</translation>
    </message>
    <message>
        <source>Alle Emlement nach Elemente.txt</source>
        <translation>Wszystkie elementy do Elemente.txt</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>Stop nagr.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Abbruch beim Benutzen der Maus / Break on Mouse Button move</source>
        <translation>Przerwij przy użyciu myszy</translation>
    </message>
    <message>
        <source>kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move</source>
        <translation>Bez przerywania przy użyciu myszy</translation>
    </message>
    <message>
        <source>Ein Script läuft noch. Script beenden und Pagorex schließen?</source>
        <translation>Skrypt nadal działa. Zatrzymać go i zamknąć Pagorex?</translation>
    </message>
</context>
<context>
    <name>TMakroFenster</name>
    <message>
        <source>Makroautomat</source>
        <translation>Automat makr</translation>
    </message>
    <message>
        <source>Makros </source>
        <translation>Makra </translation>
    </message>
    <message>
        <source>Intervall in Min</source>
        <translation>Odstęp w min</translation>
    </message>
    <message>
        <source>Makro %1</source>
        <translation>Makro %1</translation>
    </message>
    <message>
        <source>Makro %1 wählen</source>
        <translation>Wybierz makro %1</translation>
    </message>
    <message>
        <source>Intervall in Min %1</source>
        <translation>Odstęp w min %1</translation>
    </message>
    <message>
        <source>Gruppe speichern</source>
        <translation>Zapisz grupę</translation>
    </message>
    <message>
        <source>Gruppe laden</source>
        <translation>Wczytaj grupę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
</context>
<context>
    <name>TMsgBox</name>
    <message>
        <source>Meldung</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Script beenden</source>
        <translation>Zatrzymaj skrypt</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Zatrzymaj działający skrypt (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TRekorder</name>
    <message>
        <source>Der Editor enthält ein Script. Für die Aufnahme löschen?</source>
        <translation>Edytor zawiera skrypt. Usunąć go na potrzeby nagrania?</translation>
    </message>
</context>
<context>
    <name>TUntereLeiste</name>
    <message>
        <source>Favorit speichern</source>
        <translation>Zapisz ulubiony</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Elem.</source>
        <translation>Elem.</translation>
    </message>
    <message>
        <source>Elemente aufzeichnen</source>
        <translation>Nagrywaj elementy</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Wykonaj</translation>
    </message>
    <message>
        <source>Automat</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Abbruch durch Mausbewegung</source>
        <translation>Przerwij ruchem myszy</translation>
    </message>
    <message>
        <source>Popupsperre</source>
        <translation>Blokada okienek</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Okienko</translation>
    </message>
    <message>
        <source>Popup ins aktuelle Fenster laden oder blockeren / allow Popup</source>
        <translation>Ładuj okienka w bieżącym oknie lub blokuj je</translation>
    </message>
    <message>
        <source>Linksh.</source>
        <translation>Lewor.</translation>
    </message>
    <message>
        <source>Linkshändermaus</source>
        <translation>Mysz dla leworęcznych</translation>
    </message>
    <message>
        <source>Linkshänder-Mouse</source>
        <translation>Mysz dla leworęcznych</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Element pod kursorem myszy</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Leiste ein- und ausklappen</source>
        <translation>Zwiń lub rozwiń pasek</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Wiersz stanu</translation>
    </message>
    <message>
        <source>Adresse in die Favoritenliste übernehmen</source>
        <translation>Dodaj adres do ulubionych</translation>
    </message>
    <message>
        <source>Aufzeichnen einer Scriptdatei  / record script </source>
        <translation>Nagraj plik skryptu</translation>
    </message>
    <message>
        <source>ausführen einer Script-Dateien  / exceute one script</source>
        <translation>Uruchom plik skryptu</translation>
    </message>
    <message>
        <source>Einstellung und starten verschiedener Script-Dateien / start script from automat</source>
        <translation>Ustaw i uruchom kilka plików skryptów</translation>
    </message>
</context>
</TS>