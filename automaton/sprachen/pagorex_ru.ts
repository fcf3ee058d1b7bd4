<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>QtDialogService</name>
    <message>
        <source>Script beenden</source>
        <translation>Остановить скрипт</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Остановить выполняемый скрипт (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TAuswahlfenster</name>
    <message>
        <source>Treffen Sie eine Auswahl</source>
        <translation>Сделайте выбор</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Выбор</translation>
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
        <translation>Условие сравнивает Zahl1 и Zahl2 операторами &gt; &lt; = &lt;=  &gt;= &lt;&gt;</translation>
    </message>
    <message>
        <source>Warten</source>
        <translation>Ждать</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Mittelung</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Bedingung Zahl</source>
        <translation>Условие число</translation>
    </message>
    <message>
        <source>Bedingung Text</source>
        <translation>Условие текст</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Поиск</translation>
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
        <translation>Перетащите, чтобы сделать столбец шире или уже</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>mit F4 dann startet oder gestoppt werden </source>
        <translation>F4 запускает или останавливает</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Zurückholen</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Das zuletzt gestartete Script wieder in den Editor holen (F3)</source>
        <translation>Вернуть в редактор последний запущенный скрипт (F3)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Фрейм</translation>
    </message>
    <message>
        <source>Formulare</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Разработка</translation>
    </message>
    <message>
        <source>Entwurfsmodus: die Listen zeigen die Elemente jeder geladenen Seite</source>
        <translation>Режим разработки: списки показывают элементы каждой загруженной страницы</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Quelltext HTML Body </source>
        <translation>Исходный HTML тела</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Элемент под мышью</translation>
    </message>
    <message>
        <source>Alle Emlement nach Elemente.txt</source>
        <translation>Все элементы в Elemente.txt</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>Стоп зап.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Abbruch beim Benutzen der Maus / Break on Mouse Button move</source>
        <translation>Прерывать при использовании мыши</translation>
    </message>
    <message>
        <source>kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move</source>
        <translation>Не прерывать при использовании мыши</translation>
    </message>
    <message>
        <source>Ein Script läuft noch. Script beenden und Pagorex schließen?</source>
        <translation>Скрипт ещё выполняется. Остановить его и закрыть Pagorex?</translation>
    </message>
</context>
<context>
    <name>TMakroFenster</name>
    <message>
        <source>Makroautomat</source>
        <translation>Автомат макросов</translation>
    </message>
    <message>
        <source>Makros </source>
        <translation>Макросы </translation>
    </message>
    <message>
        <source>Intervall in Min</source>
        <translation>Интервал в мин</translation>
    </message>
    <message>
        <source>Makro %1</source>
        <translation>Макрос %1</translation>
    </message>
    <message>
        <source>Makro %1 wählen</source>
        <translation>Выбрать макрос %1</translation>
    </message>
    <message>
        <source>Intervall in Min %1</source>
        <translation>Интервал в мин %1</translation>
    </message>
    <message>
        <source>Gruppe speichern</source>
        <translation>Сохранить группу</translation>
    </message>
    <message>
        <source>Gruppe laden</source>
        <translation>Загрузить группу</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
</context>
<context>
    <name>TMsgBox</name>
    <message>
        <source>Meldung</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Script beenden</source>
        <translation>Остановить скрипт</translation>
    </message>
    <message>
        <source>Das laufende Script beenden (Esc, F4)</source>
        <translation>Остановить выполняемый скрипт (Esc, F4)</translation>
    </message>
</context>
<context>
    <name>TRekorder</name>
    <message>
        <source>Der Editor enthält ein Script. Für die Aufnahme löschen?</source>
        <translation>В редакторе есть скрипт. Удалить его для записи?</translation>
    </message>
</context>
<context>
    <name>TUntereLeiste</name>
    <message>
        <source>Favorit speichern</source>
        <translation>В избранное</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Elem.</source>
        <translation>Элем.</translation>
    </message>
    <message>
        <source>Elemente aufzeichnen</source>
        <translation>Записывать элементы</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Automat</source>
        <translation>Автомат</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Abbruch durch Mausbewegung</source>
        <translation>Прерывание движением мыши</translation>
    </message>
    <message>
        <source>Popupsperre</source>
        <translation>Блокировка всплывающих окон</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплыв.</translation>
    </message>
    <message>
        <source>Popup ins aktuelle Fenster laden oder blockeren / allow Popup</source>
        <translation>Загружать всплывающие окна в текущее окно или блокировать</translation>
    </message>
    <message>
        <source>Linksh.</source>
        <translation>Левша</translation>
    </message>
    <message>
        <source>Linkshändermaus</source>
        <translation>Мышь для левши</translation>
    </message>
    <message>
        <source>Linkshänder-Mouse</source>
        <translation>Мышь для левши</translation>
    </message>
    <message>
        <source>Element an der Mouse-Position</source>
        <translation>Элемент под мышью</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Ход загрузки</translation>
    </message>
    <message>
        <source>Leiste ein- und ausklappen</source>
        <translation>Свернуть или развернуть панель</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Adresse in die Favoritenliste übernehmen</source>
        <translation>Добавить адрес в избранное</translation>
    </message>
    <message>
        <source>Aufzeichnen einer Scriptdatei  / record script </source>
        <translation>Записать файл скрипта</translation>
    </message>
    <message>
        <source>ausführen einer Script-Dateien  / exceute one script</source>
        <translation>Выполнить файл скрипта</translation>
    </message>
    <message>
        <source>Einstellung und starten verschiedener Script-Dateien / start script from automat</source>
        <translation>Настроить и запустить несколько файлов скриптов</translation>
    </message>
</context>
</TS>