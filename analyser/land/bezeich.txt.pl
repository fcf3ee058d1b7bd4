Valdrups Zahlorak Tirelo 7/49                                           Version 1.3

Zakłady



⟳
Aktualizuj bazę danych
■
Zatrzymuje wczytywanie losowań
◀
pokaż poprzednie losowanie
▶
pokaż następne losowanie
Losowania sobotnie

Losowania środowe

Traf.

Suma

liczba

edytuj

wartość

Zakład 1
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 2
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 3
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 4
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 5
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 6
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 7
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 8
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 9
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 10
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 11
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 12
Jeśli nazwa zakładu jest czerwona, ten zakład nie jest ponownie obliczany!


















…
Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Usuń
Usuń wszystkie zakłady
Zapisz
Zapisz zakłady
Wczytaj
Wczytaj zakłady z pliku

Liczba zakładów do obliczenia
&Oblicz zakłady
Ustawiona liczba zakładów zostanie obliczona z zadanymi parametrami
Szczęśliwa liczba
Tutaj możesz trochę pomóc losowi i wygenerować naprawdę własne zakłady
Szukaj w bazie

Rozkład zakładów

Zakłady

E-mail
Wyślij tutaj swoje zakłady e-mailem. Zawiera link, za pomocą którego sprawdzisz je także online
&Zagraj online
Tutaj możesz zagrać swoje zakłady online


Valdrups Zahlorak



Więcej programów Valdrup



Obliczanie

Statystyka

Preferuj liczby do zakładów według statystyki

➜
Rozkład wylosowanych liczb
%


Pierwsze X procent otrzymuje większe prawdopodobieństwo
Preferuj liczby losowane szczególnie często

%


Pierwsze X procent otrzymuje większe prawdopodobieństwo
Preferuj liczby losowane szczególnie rzadko

➜
Tworzy wykres liczb zaległych
%


Pierwsze X procent otrzymuje większe prawdopodobieństwo
Liczby najdłużej zaległe

Do obliczeń używa się za każdym razem pierwszych x% (np. do 30% maksimum).

➜
Tworzy wykres par liczb
najrzadsze

Preferuj liczby często tworzące pary

➜
Tworzy wykres trójek liczb
najrzadsze

Preferuj liczby często tworzące trójki

➜
Tworzy wykres czwórek liczb
najrzadsze

Preferuj liczby często tworzące czwórki

preferuj liczby sąsiednie z ostatniego losowania

Dla wyższych wygranych niektóre liczby można „pominąć”

unikaj liczb 1-12 (miesiące, często typowane przez graczy dat) 

zmniejsz wagę liczb 1-31 (daty) - rzadziej w zakładzie

W zakładce „Ogólne” możesz ustawić, by do obliczeń używać tylko tych liczb

Optymalizacja



maksymalnie wspólnych liczb z innymi zakładami



minimalnie wspólnych liczb z innymi zakładami

stosuj min/maks do każdego zakładu względem każdego


Zgodność z liczbami z poprzedniego losowania
maks. liczba liczb z ostatniego losowania 
Zgodność z liczbami z poprzedniego losowania

Zgodność z liczbami z poprzedniego losowania
maks. liczba liczb z przedostatniego losowania 
Zgodność z liczbami z poprzedniego losowania

Zgodność z liczbami z poprzedniego losowania
maks. liczba liczb z trzeciego od końca losowania 
Zgodność z liczbami z poprzedniego losowania
Zakład nie daje
Zakład nie mógł jeszcze trafić X liczb w bazie, licząc od daty na stronie Wykres

Ustaw wartość 4 lub 5, jeśli wybierzesz bardzo dużą liczbę losowań
trafień w ostatnich


Tutaj możesz dodatkowo wykluczyć np. 3 lub 4 trafienia w ostatnich losowaniach
losowaniach

Zakład nie daje 
Zakład nie mógł jeszcze trafić X liczb w bazie, licząc od daty na stronie Wykres

Ustaw wartość 4 lub 5, jeśli wybierzesz bardzo dużą liczbę losowań
trafień w ostatnich


Tutaj możesz dodatkowo wykluczyć np. 3 lub 4 trafienia w ostatnich losowaniach
losowaniach

Zakład nie pokrywa się z żadnym losowaniem z bazy w 
Zakład nie mógł jeszcze trafić X liczb w bazie, licząc od daty na stronie Wykres

Ustaw wartość 5 lub 6, jeśli używasz całej bazy
trafień

CheckBox35

Matematyka

➜
Tworzy wykres par liczb
wymuś jedną parę w zakładzie

Pary zwykle powstają same, ale tutaj można je też wymusić.

bez trójek, czwórek... z rzędu

Trójki, 

czwórki... (3-4-5 lub 28-29-30-31) zdarzają się dość rzadko, tutaj można je wykluczyć

Sumy od



do



dozwolone w zakładzie

➜
Rozkład sum
Rozkład sum poprzednich losowań znajdziesz na stronie Wykres pod Suma  

➜
Wykres liczb pierwszych w zakładzie


minimalna liczba liczb pierwszych w każdym zakładzie

➜
Wykres liczb parzystych w zakładzie


minimalna liczba liczb parzystych w każdym zakładzie

➜
Wykres liczb nieparzystych w zakładzie


minimalna liczba liczb nieparzystych w każdym zakładzie

Superliczba

Opcja superliczby

nie używaj superliczb z ostatnich losowań



Opcja Super6 i Spiel77

Ogólne

Ogólne opcje obliczeń

Maks. przebiegów



tysięcy

Jeśli przy Twoich ustawieniach nie udało się obliczyć wszystkich zakładów, spróbuj zwiększyć liczbę przebiegów. 

używaj w zakładach tylko preferowanych liczb!

pokaż / edytuj listę liczb do zakładów

Super6

Super6

Spiel 77

Spiel 77

Wykres

Rozkład
Rozkład wylosowanych liczb
Zaległe
Tworzy wykres liczb zaległych
Suma
Rozkład sum
Pary
Tworzy wykres par liczb
Trójki
Tworzy wykres trójek liczb
Czwórki
Tworzy wykres czwórek liczb
od:

Baza danych

Losowanie

&Aktualizuj bazę danych

do:

Oceń
Ocena zakładów dla losowania z wybranej daty
Wprowadź
ręczne wprowadzanie liczb losowania.
Usuń
Usuwa wyświetlane losowanie
Importuj
Wczytaj losowania z pliku tekstowego (CSV) do bazy danych
Eksportuj
Zapisz losowania z bazy danych do pliku tekstowego (CSV)
Statystyka

Szukaj par
Tworzy wykres par liczb
Szukaj trójek
Tworzy wykres trójek liczb
Szukaj czwórek
Tworzy wykres czwórek liczb
Zaległe
Tworzy wykres liczb zaległych
Pierwsze w zakładzie

Nieparzyste w zakładzie

Parzyste w zakładzie

Analiza historyczna

Na podstawie ustawionych parametrów obliczane i oceniane są zakłady

Analiza historyczna parametrów od daty wybranej powyżej
Obliczenia i wyniki od daty wybranej powyżej
przelicz ponownie tylko po trójce

Czy losowanie dało już kiedyś piątkę lub szóstkę?

Analiza historyczna od daty wybranej powyżej
Obliczenia i wyniki od daty wybranej powyżej
Opcje internetowe

Proxy





Serwer proxy

Port proxy

Aktualizacja



Serwer aktualizacji

Linki

CheckBox32

Ak&tualizuj
Pobiera nowe losowania z serwera aktualizacji (Ctrl+A lub F5)
O&blicz

&Przywróć zakłady
Przywraca zakłady sprzed ostatniego obliczenia, usunięcia, wczytania lub zmiany (Ctrl+Z)
&Losowania

&Importuj losowania...

E&ksportuj losowania...

Sprache/Language/Langue

Deutsch

English

Français

Español

Türkçe

Русский

Polski

Čeština

Nederlands

Pomoc

Pokaż dokumentację

Za&mknij

Anuluj

System &skrócony
Niewiele zakładów, które gwarantują wygraną, gdy dość wylosowanych liczb jest wśród Twoich
Valdrups Zahlorak – klient poczty





















Host (serwer SMTP)

Nazwa użytkownika

Hasło

E-mail nadawcy

Nazwa nadawcy

E-mail odbiorcy

Nazwa odbiorcy

DW  ...  kopia do

UDW  ...  ukryta kopia

Temat

Potwierdzenie odbioru



...

Wyślij

Plik wysyłany jako załącznik ...

System skrócony

Twoje liczby:


od 8 do 35 liczb od 1 do 49, oddzielonych przecinkami
Gwarancja:


Co najmniej jeden zakład ma tyle trafień

gdy tyle wylosowanych liczb jest wśród Twoich liczb
trafień, gdy

wylosowanych liczb jest wśród Twoich

Czas szukania (sekundy):


Jak długo program szuka mniejszej liczby zakładów
Wybierz od 8 do 35 liczb, nie mniej niż wylosowanych liczb w gwarancji.

Każda liczba od 1 do 49 tylko raz, oddzielone przecinkami.

Ta gwarancja wymagałaby zbyt wielu zakładów.

&Oblicz
Szuka systemu z jak najmniejszą liczbą zakładów
&Zatrzymaj
Kończy szukanie z najlepszym dotąd systemem
Zakłady:

Dolna granica:

Czas (sekundy):

Gwarancja sprawdzona dla każdej kombinacji

Do &wierszy
Wstawia pierwsze zakłady do wolnych wierszy
Zapisz &pliki
Zapisuje wszystkie zakłady w plikach po dwanaście wierszy
E&ksport CSV
Zapisuje zakłady jako CSV, jeden w wierszu
Sprawdź &historię
Pokazuje najlepsze trafienie systemu w każdym losowaniu okresu
Za&mknij
Zamyka okno
Gwarancja dotrzymana:

Wprowadź liczby losowania

Data:



Liczba 1:



Liczba 2:



Liczba 3:



Liczba 4:



Liczba 5:



Liczba 6:



Dodatkowa:

S:



Anuluj

OK

Spiel 77:















Super 6:













Które liczby do obliczeń


Zapisz listę

Wczytaj listę
&Losowo

&Oblicz

OK

Anuluj

System &skrócony
Oblicz system skrócony z wybranych liczb
Wybierz skrypt do przekazania liczb!

Plik Click-Script Valdrups

...
Wybierz plik Click-Script
Parametry 


Pierwsza liczba dla skryptu (ZAHL1)

Druga liczba dla skryptu (ZAHL2)

Pierwszy tekst dla skryptu (TEXT1), na przykład login w sklepie

Drugi tekst dla skryptu (TEXT2), na przykład hasło w sklepie
Anuluj

OK

