&Pobierz losowania

&Oblicz

Język/&Language

Niemiecki

Angielski

Francuski

Hiszpański

Włoski

Rosyjski

Turecki

Niderlandzki

Polski

Czeski

Słowacki

Węgierski

Grecki

Szwedzki

Norweski

Fiński

Duński

&Wyślij

&Zamknij

Zakłady


Pokaż poprzednie losowanie

Pokaż następne losowanie
Suma


Aktualizuj archiwum losowań przez Internet
Zakład 1
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!
Zakład 2
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!
Zakład 3
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!
Zakład 4
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!
Zakład 5
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!
Zakład 6
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!
Zakład 7
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!
Zakład 8
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!
Zakład 9
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!
Zakład 10
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!
Zakład 11
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!
Zakład 12
Jeśli napis „Zakład” jest czerwony, ten zakład nie będzie przeliczany!

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Kliknij tutaj, aby zmienić zakład lub wygenerować go losowo

Usuń wszystkie zakłady

Zapisz zakłady do pliku

Wczytaj zakłady z pliku
Szukaj w archiwum
Tutaj możesz sprawdzić, czy ten zakład został już kiedyś wylosowany
Drukuj zakłady
Wydrukuj obliczone zakłady
Rozkład zakładów

W&yślij
Tutaj możesz wysłać zakłady online
Oblicz zakłady
Tutaj uruchomisz obliczanie zakładów.

Tutaj możesz trochę pomóc szczęściu i wygenerować naprawdę własny zakład
Koszyk

Ostatnie losowanie

Pobierz liczby z Internetu

Obliczenia

Statystyka

Optymalizacja

Matematyka

Nº Clave

Ogólne

Preferuj liczby do zakładów według statystyki

Preferuj liczby losowane szczególnie często

Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
%

Preferuj liczby losowane szczególnie rzadko

Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
%

Liczby najdłużej niewylosowane

Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
%

Preferuj liczby z częstych par sąsiednich

najrzadsze

Preferuj liczby z częstych trójek sąsiednich

najrzadsze

Preferuj liczby z częstych czwórek sąsiednich

najrzadsze

Preferuj sąsiadów liczb z ostatniego losowania

Do obliczania zakładów używane są pierwsze x% (np. do 30% maksimum)

W zakładce „Ogólne” możesz ustawić, aby do obliczania zakładów używać tylko tych liczb

Optymalizacja zakładów na kuponie względem siebie 

Maks. liczba wspólnych liczb z innymi zakładami

Min. liczba wspólnych liczb z innymi zakładami

Stosuj min./maks. do każdej pary zakładów

Optymalizacja zakładów względem poprzednich losowań

Bez trafień              w losowaniach z archiwum

Bez trafień              w ostatnich              losowaniach

Maks. liczb z ostatniego losowania

Maks. liczb z przedostatniego losowania

Maks. liczb z trzeciego od końca losowania

Uwzględniaj Nº Clave przy liczeniu zgodności!

Dla wyższych wygranych można „osłabić” niektóre liczby

Unikaj liczb 1-12 (miesiące często typowane jako daty) 

Zmniejsz wagę liczb 1-31 (daty)  -  rzadziej w zakładzie

Te warunki są uwzględniane w każdym zakładzie

Suma liczb od                  do                     w zakładzie

Suma

Min. liczba liczb pierwszych w każdym zakładzie

Min. liczba liczb parzystych w każdym zakładzie

Min. liczba liczb nieparzystych w każdym zakładzie

Co najmniej jedna para w zakładzie

2-ki

Bez 3, 4... liczb z rzędu

3-ki

4-ki

Opcje obliczania Nº Clave

Wybór Nº Clave

Nie używaj Nº Clave z ostatnich losowań

Ogólne opcje obliczeń

Używaj w zakładach tylko preferowanych liczb!

Pokaż / edytuj listę liczb do generowania zakładów

Maks. liczba prób

tysięcy

Jeśli przy Twoich ustawieniach nie udało się obliczyć wszystkich zakładów, spróbuj zwiększyć liczbę prób. 

Wykres


Rozkład wylosowanych liczb
Suma

2-ki

3-ki

4-ki

Zaległe

Nº Clave

Zaległe Nº Clave
Jak długo poszczególne Nº Clave nie były losowane
Archiwum

&Aktualizuj archiwum
Aktualizuj archiwum losowań przez Internet

Ocena zakładów dla losowania z wybranej daty

Zatrzymuje pobieranie
Utwórz nowe archiwum
Przy tworzeniu nowego archiwum pobieranie zaczyna się od ustawionej daty. Możliwe są daty sięgające 1956 roku.
Usuń
Usuń wyświetlane losowanie
Wpisz
Ręczne wprowadzanie danych losowania.
Eksport do TXT

Analiza graficzna od daty podanej powyżej

Pary
Tworzy wykres par sąsiednich liczb
Trójki
Tworzy wykres trójek sąsiednich liczb
Czwórki
Tworzy wykres czwórek sąsiednich liczb
Zaległe
Tworzy wykres zaległych liczb
Zaległe Nº Clave
Który Nº Clave najdłużej nie był losowany
Na podstawie ustawionych parametrów zakłady są obliczane i oceniane

Analiza historyczna parametrów od daty wybranej powyżej
Obliczenia i skuteczność od daty wybranej powyżej
Czy losowanie było kiedyś 4-ką lub 5-ką?

Analiza historyczna od daty wybranej powyżej
Obliczenia i skuteczność od daty wybranej powyżej
Opcje internetu

Serwer proxy

Port proxy

Aktualizacje i najnowsza wersja:

Aktualne losowania i wygrane znajdziesz na:

Włącz stronę linków

OK

Anuluj

&Oblicz

&Losuj


Zapisz listę

Wczytaj listę
Plik Click-Script Zelvane

Parametry 

LICZ1

LICZ2

TXT1

TXT2

Anuluj

OK

