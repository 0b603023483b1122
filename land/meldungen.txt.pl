

Bez gwarancji poprawności liczb!
Czy na pewno usunąć wszystkie dane losowań i pobrać je ponownie od 
 z Internetu?
Usunąć dane losowań?
Rozkład liczb
Losowania: 
Suma liczb: 
Jak często losowano poszczególne Nº Clave?
Przy ilu zgodnych liczbach zatrzymać?
Test zakładu
Trafienie w losowaniu z dnia  
 znalezione. Kontynuować?
Znaleziono losowanie
Znaleziono par:  
Znaleziono trójek:  
Najpierw wczytaj dane losowań
Rozkład sum liczb
Znaleziono czwórek:  
Zatrzymaj
Obliczanie par
Obliczanie trójek
Obliczanie czwórek
Obliczanie rozkładu liczb
Obliczanie zaległych liczb
Obliczanie sąsiadów liczb z ostatniego losowania
Rozpoczęcie obliczania zakładów
Zakład
Zmień parametry, aby obliczyć 12 zakładów
Zakłady zostały obliczone ponownie

Zakłady Zelvane na losowanie 
Nº Clave
Od ilu losowań poszczególne liczby nie były losowane?
Twoja szczęśliwa liczba (1-99999999)?
Wpisz swoją szczęśliwą liczbę dla generatora losowego!
Szczęśliwa liczba
ustawiona
Rozkład liczb w zakładach
Czy wykonać teraz analizę ustawień od 
włącznie?
Bieżące zakłady zostaną przy tym usunięte!
Bieżące ustawienia dały:
Liczba bez Nº Clave
 zakładów
Błąd przy wprowadzaniu liczby losowej



Wybierz liczby do obliczeń
Edycja zakładu
Losuj
Stop
Który Nº Clave najdłużej nie był losowany?
Czy wykonać teraz analizę archiwum od
włącznie?
Bieżące zakłady zostaną przy tym usunięte!
Przy ilu zgodnych liczbach zatrzymać?
Porównanie wyników losowań
Znaleziono trafienie w losowaniu z dnia
Kontynuować?
Znaleziono losowanie
Trafienia między losowaniami w archiwum
Jak często w następnym losowaniu powtarzały się liczby
