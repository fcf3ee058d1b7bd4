<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="tr_TR" sourcelanguage="de_DE">
<context>
    <name>QtDialogService</name>
    <message>
        <source>Script beenden</source>
        <translation>Betiği durdur</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Çalışan betiği durdur (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TAuswahlfenster</name>
    <message>
        <source>Treffen Sie eine Auswahl</source>
        <translation>Bir seçim yapın</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TEditorVorlage</name>
    <message>
        <source>Bedingung vergleicht Zahl1 und Zahl2 mit möglichen Operatoren &gt; &lt; = &lt;=  &gt;= &lt;&gt;</source>
        <translation>Koşul Zahl1 ile Zahl2'yi &gt; &lt; = &lt;=  &gt;= &lt;&gt; işleçleriyle karşılaştırır</translation>
    </message>
    <message>
        <source>Warten</source>
        <translation>Bekle</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Mittelung</source>
        <translation>İleti</translation>
    </message>
    <message>
        <source>Bedingung Zahl</source>
        <translation>Koşul sayı</translation>
    </message>
    <message>
        <source>Bedingung Text</source>
        <translation>Koşul metin</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Ara</translation>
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
        <translation>Sütunu genişletmek veya daraltmak için sürükleyin</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Betik</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>mit F4 dann startet oder gestoppt werden </source>
        <translation>F4 başlatır veya durdurur</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Zurückholen</source>
        <translation>Geri getir</translation>
    </message>
    <message>
        <source>Das zuletzt gestartete Script wieder in den Editor holen (F3)</source>
        <translation>En son başlatılan betiği düzenleyiciye geri getir (F3)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>Formulare</source>
        <translation>Formlar</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Alanlar</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Tasarım</translation>
    </message>
    <message>
        <source>Entwurfsmodus: die Listen zeigen die Elemente jeder geladenen Seite</source>
        <translation>Tasarım modu: listeler yüklenen her sayfanın öğelerini gösterir</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Kullanıcı aracısı</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Veri</translation>
    </message>
    <message>
        <source>Quelltext HTML Body </source>
        <translation>HTML gövde kaynağı</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Fare konumundaki öğe</translation>
    </message>
    <message>
        <source>Alle Emlement nach Elemente.txt</source>
        <translation>Tüm öğeleri Elemente.txt dosyasına</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Abbruch beim Benutzen der Maus / Break on Mouse Button move</source>
        <translation>Fare kullanılınca durdur</translation>
    </message>
    <message>
        <source>kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move</source>
        <translation>Fare kullanılınca durdurma</translation>
    </message>
    <message>
        <source>Ein Script läuft noch. Script beenden und Pagorex schließen?</source>
        <translation>Bir betik hâlâ çalışıyor. Durdurup Pagorex kapatılsın mı?</translation>
    </message>
</context>
<context>
    <name>TMakroFenster</name>
    <message>
        <source>Makroautomat</source>
        <translation>Makro otomatı</translation>
    </message>
    <message>
        <source>Makros </source>
        <translation>Makrolar </translation>
    </message>
    <message>
        <source>Intervall in Min</source>
        <translation>Aralık (dk)</translation>
    </message>
    <message>
        <source>Makro %1</source>
        <translation>Makro %1</translation>
    </message>
    <message>
        <source>Makro %1 wählen</source>
        <translation>Makro %1 seç</translation>
    </message>
    <message>
        <source>Intervall in Min %1</source>
        <translation>Aralık (dk) %1</translation>
    </message>
    <message>
        <source>Gruppe speichern</source>
        <translation>Grubu kaydet</translation>
    </message>
    <message>
        <source>Gruppe laden</source>
        <translation>Grubu yükle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TMsgBox</name>
    <message>
        <source>Meldung</source>
        <translation>İleti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Script beenden</source>
        <translation>Betiği durdur</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Çalışan betiği durdur (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TRekorder</name>
    <message>
        <source>Der Editor enthält ein Script. Für die Aufnahme löschen?</source>
        <translation>Düzenleyicide bir betik var. Kayıt için silinsin mi?</translation>
    </message>
</context>
<context>
    <name>TUntereLeiste</name>
    <message>
        <source>Favorit speichern</source>
        <translation>Favori kaydet</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Elem.</source>
        <translation>Öğe</translation>
    </message>
    <message>
        <source>Elemente aufzeichnen</source>
        <translation>Öğeleri kaydet</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>Automat</source>
        <translation>Otomat</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Abbruch durch Mausbewegung</source>
        <translation>Fare hareketiyle durdur</translation>
    </message>
    <message>
        <source>Popupsperre</source>
        <translation>Açılır pencere engeli</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Açılır</translation>
    </message>
    <message>
        <source>Popup ins aktuelle Fenster laden oder blockeren / allow Popup</source>
        <translation>Açılır pencereleri geçerli pencereye yükle veya engelle</translation>
    </message>
    <message>
        <source>Linksh.</source>
        <translation>Solak</translation>
    </message>
    <message>
        <source>Linkshändermaus</source>
        <translation>Solak faresi</translation>
    </message>
    <message>
        <source>Linkshänder-Mouse</source>
        <translation>Solak faresi</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Fare konumundaki öğe</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Leiste ein- und ausklappen</source>
        <translation>Çubuğu daralt veya genişlet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Durum satırı</translation>
    </message>
    <message>
        <source>Adresse in die Favoritenliste übernehmen</source>
        <translation>Adresi sık kullanılanlara ekle</translation>
    </message>
    <message>
        <source>Aufzeichnen einer Scriptdatei  / record script </source>
        <translation>Bir betik dosyası kaydet</translation>
    </message>
    <message>
        <source>ausführen einer Script-Dateien  / exceute one script</source>
        <translation>Bir betik dosyası çalıştır</translation>
    </message>
    <message>
        <source>Einstellung und starten verschiedener Script-Dateien / start script from automat</source>
        <translation>Birkaç betik dosyasını ayarla ve başlat</translation>
    </message>
</context>
</TS>