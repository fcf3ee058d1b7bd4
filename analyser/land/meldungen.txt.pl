Rozkład liczb
Losowania
Suma
Ile razy wylosowano każdą superliczbę?
Przy ilu zgodnych liczbach zatrzymać?
Test zakładów
Trafienie znalezione dnia:
Kontynuować?
Znaleziono losowanie
Pary
znaleziono
Trójki
Kupon nr 
Rozkład sum
Suma
Czwórki
Zatrzymaj
Obliczanie: 
Tworzenie par
Tworzenie trójek
Tworzenie czwórek
liczby zaległe
liczby sąsiednie z ostatniego losowania
Początek obliczania zakładów
Zakład
Zmień parametry, aby obliczyć 12 zakładów
Zakłady zostały obliczone od nowa

Która liczba jest zaległa, czyli od ilu losowań nie padła?
Rozkład liczb zakładu
Twoja szczęśliwa liczba
Wpisz swoją szczęśliwą liczbę dla generatora losowego!
Twoja szczęśliwa liczba to teraz 
Obecne ustawienia dały dla sob. / śr.
Błąd przy wprowadzaniu liczby
uruchamia się ponownie
Wybierz liczby do obliczeń
Zagraj kupon online
Która superliczba najdłużej nie padła?
Porównaj wyniki losowań
Trafienia losowań w bazie danych
Jak często w następnym losowaniu były podobne liczby
Jak często w drugim kolejnym losowaniu były podobne liczby
Jak często w trzecim kolejnym losowaniu były podobne liczby
Liczba liczb pierwszych w zakładzie przy
było liczbami pierwszymi
Liczba liczb nieparzystych w zakładzie przy
było nieparzystych
Liczba liczb parzystych w zakładzie przy
było parzystych
Czy na pewno usunąć wszystkie zakłady?
Usunąć wszystkie zakłady?


Numer kuponu?
Nie udało się utworzyć pliku do przekazania zakładów. Sprawdź uprawnienia programu lub uruchom go jako administrator
