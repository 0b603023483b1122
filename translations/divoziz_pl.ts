<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name>CaptionGaps</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption followed by the values of its fields that have no gap in it, e.g. &quot;mindest Anzahl von Primzahlen in jedem Tipp erzwingen: 2&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DataHealth</name>
    <message>
        <source>(ungültig)</source>
        <translation>(nieprawidłowa)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>oczekiwano daty, pięciu liczb i Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>to nie jest data: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>data poza okresem, który program zapisuje (2005-02-06 do 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>liczba %1 nie mieści się w zakresie 1..54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>liczba %1 występuje dwa razy</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>Nº Clave nie mieści się w zakresie 0..9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>ostatnia wartość nie mieści się w zakresie 0..255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>dłuższy niż %1 znaków</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>nie znaleziono żadnego losowania</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>Dotychczasowe losowania są nadal udostępniane: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>Nie można otworzyć „%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>Nie można odczytać „%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>Nie można zapisać „%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>Nie można utworzyć „%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>Nie można zastąpić „%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>Nie można usunąć „%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>Nie można przenieść „%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>Nie można zmienić nazwy „%1” na „%2” (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>Nie można zablokować „%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>Nie można zablokować „%1”</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Nie można utworzyć folderu „%1”</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>nie udało się zapisać folderu na dysku</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>blokadę trzyma inny program</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>„%1” istnieje i zostaje zachowany</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>Brak certyfikatu PEM w „%1”</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>To nie jest adres internetowy: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Dozwolone są tylko adresy https: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Ponad %1 przekierowań</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Brak połączenia po %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>Odpowiedź trwała dłużej niż %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Żądanie anulowane</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Brak danych od %1 ms</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Nie można nasłuchiwać na %1, port %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>Brak klucza prywatnego PEM w „%1”</translation>
    </message>
</context>
<context>
    <name>Insight</name>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Es sind keine Ziehungen gespeichert.</source>
        <translation>Nie zapisano żadnych losowań.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>W wybranym okresie nie ma żadnego losowania.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Działanie reguł</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Reguła</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>dopuszczone zakłady</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>wykluczone</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>odrzucone losowania</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>wszystkie reguły razem</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Policzono dla wszystkich 31 625 100 możliwych zakładów (5 z 54 i Nº Clave 0-9) jako zakład 1 obliczenia na datę końcową. Odrzucone losowania: ile losowań z okresu sama ta reguła odrzuciłaby jako zakład 1 obliczenia z poprzedniego dnia.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>brak wygranej</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Stopień wygranej: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Stopień wygranej: %1 (szansa %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Porównanie z losowymi zakładami</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Oczekiwane dla losowych zakładów	bez Nº Clave	z Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Ocenione zakłady: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Trafienia ustawień: %1   oczekiwane dla losowych zakładów: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 z %2 losowych kuponów (ziarno %3) uzyskało co najmniej tyle trafień (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Wynik: ustawienia wypadły lepiej niż przypadek (mniej niż 5 % losowych kuponów było co najmniej tak dobrych).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Wynik: ustawienia nie wypadły lepiej niż przypadek.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Nie oceniono żadnego zakładu; porównanie nie jest możliwe.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Błąd: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Uwaga: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>nieprawidłowa data (numer dnia %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>losowanie stoi za losowaniem z dnia %1 (zła kolejność)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>dwa losowania tego samego dnia</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Zmiana dnia losowania: %1, zwykle %2; %n losowanie</numerusform>
            <numerusform>Zmiana dnia losowania: %1, zwykle %2; %n losowania</numerusform>
            <numerusform>Zmiana dnia losowania: %1, zwykle %2; %n losowań</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Liczba spoza 1-54: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave spoza 0-9: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Powtórzona liczba: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>Sprawdzenie danych losowań wykryło błędy:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Dane losowań są w porządku.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Sprawdź dane</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Działanie reguł...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analiza na tle przypadku</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Ocena CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Wyszukiwanie CSV...</translation>
    </message>
    <message>
        <source>PNG...</source>
        <translation>PNG...</translation>
    </message>
    <message>
        <source>PNG 2x...</source>
        <translation>PNG 2x...</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Przerwano</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n tydzień bez losowania</numerusform>
            <numerusform>%n tygodnie bez losowania</numerusform>
            <numerusform>%n tygodni bez losowania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Przerwa w losowaniach wiosną 2020, %n tydzień bez losowania</numerusform>
            <numerusform>Przerwa w losowaniach wiosną 2020, %n tygodnie bez losowania</numerusform>
            <numerusform>Przerwa w losowaniach wiosną 2020, %n tygodni bez losowania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>ostatnie losowanie sprzed %n dnia</numerusform>
            <numerusform>ostatnie losowanie sprzed %n dni</numerusform>
            <numerusform>ostatnie losowanie sprzed %n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Uwaga: ostatnie zapisane losowanie jest z dnia %1 (sprzed %n dnia). Zaktualizuj losowania.</numerusform>
            <numerusform>Uwaga: ostatnie zapisane losowanie jest z dnia %1 (sprzed %n dni). Zaktualizuj losowania.</numerusform>
            <numerusform>Uwaga: ostatnie zapisane losowanie jest z dnia %1 (sprzed %n dni). Zaktualizuj losowania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Losowania sprzed %n dnia!</numerusform>
            <numerusform>Losowania sprzed %n dni!</numerusform>
            <numerusform>Losowania sprzed %n dni!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>„%1” ustawiono na 0: liczby ostatniego losowania są już usuwane z listy liczb, reguła nie sprawdza żadnego zakładu.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; nie jest prawidłową liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Pęk kluczy nie odpowiedział w ciągu %1 ms</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Odbudowa przerwana: przywrócono stare dane</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Inny program właśnie odbudowuje „%1”; zaczekaj, aż skończy.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Usługa niedostępna: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>Usługa %1 jest niedostępna (%2). Dane losowań nie zostały dalej zaktualizowane.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Importuj losowania…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Dane losowań|*.csv;*.txt|Wszystkie pliki|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Przejęto z „%1” – nowe losowania: %2, zastąpione: %3, bez zmian: %4, odrzucone wiersze: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Pierwszy odrzucony wiersz: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Nie można odczytać pliku „%1”: %2. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Plik „%1” jest pusty. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Plik „%1” nie jest plikiem tekstowym. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Plik „%1” ma %2 bajtów, dopuszczalne jest najwyżej %3. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Plik „%1” nie zawiera żadnego losowania, które da się przejąć: %2. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Zachowano stare dane</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Port proxy &apos;%1&apos; nie mieści się między 1 a 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Pominięto resztę rekordu</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Przyjmowana jest tylko data od 06.02.2005 do 31.12.9999</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>Lista wartości „%1” nie została wczytana: wiersz %2 („%3”) nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Wagi dają %1 pozycji, dopuszczalne jest najwyżej %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Plik „%1” został zapisany, ale nie znaleziono programu do jego otwarcia.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>Nie udało się otworzyć adresu „%1”: nie znaleziono przeglądarki.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>Nie można utworzyć folderu danych „%1”: DiVoziz pracuje z plikami w „%2”.</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Brak plików językowych („%1”): napisy, podpowiedzi i komunikaty pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>Brak dostarczonych plików („%1”): DiVoziz uruchamia się bez plików językowych, dźwięku wygranej i przykładowego skryptu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>Nie udało się skopiować „%1” do „%2”.</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>Adres koszyka miałby %1 znaków, dopuszczalne jest najwyżej %2; nic nie otwarto</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>Adres koszyka nie jest prawidłowym adresem internetowym; nic nie otwarto: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 nie zapisano: brak dostępnego pęku kluczy (obowiązuje do zamknięcia programu)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>Nie udało się uruchomić „%1”</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Click-Script „%1” nie jest plikiem do odczytu</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Click-Script „%1” ma %2 bajtów, dopuszczalne jest najwyżej %3</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Click-Script „%1” nie jest plikiem tekstowym</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Wypełniony Click-Script zawiera znaki, których „%1” nie może zapisać w swoim kodowaniu</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Wygrana %1: stopień %2 w zakładzie %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>brak danych lub są nieprawidłowe</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>jeden zakład jest nieprawidłowy</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>brak zakładów</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, wiersz %2 pominięty: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>nieprawidłowy wpis</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>kupon jest już we wcześniejszym wierszu</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>nieznany rodzaj wpisu</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>nie należy do żadnego kuponu</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>nieprawidłowa kwota</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Oznaczono jako zagrane na %1: zakłady: %n, stawka %2.</numerusform>
            <numerusform>Oznaczono jako zagrane na %1: zakłady: %n, stawka %2.</numerusform>
            <numerusform>Oznaczono jako zagrane na %1: zakłady: %n, stawka %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Te zakłady są już oznaczone jako zagrane na %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Brak pełnego zakładu do oznaczenia.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>tylko liczby do 31: wielu gra urodziny i rocznice</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>tylko liczby do 10: najmniejsze liczby często gra się razem</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>tylko liczby od 45: największe liczby często gra się razem</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>równe odstępy (jak 1-2-3-4-5 albo 5-10-15-20-25): wzór wybierany przez bardzo wielu</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>cztery kolejne liczby: lubiany wzór</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>trzy kolejne liczby: często grany wzór</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>wszystkie w jednym wierszu pola liczb: linie skreśla się często</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>wszystkie w jednej kolumnie pola liczb: linie skreśla się często</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>wszystkie na jednej przekątnej pola liczb: linie skreśla się często</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>wszystkie wielokrotnościami tej samej liczby (jak 7, 14, 21, 28, 35): lubiana zabawa liczbami</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>trzy lub więcej szczęśliwych liczb (3, 7, 9, 11, 13, 17): wybiera się je szczególnie często</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>już wylosowany: opublikowane zwycięskie zakłady często gra się ponownie</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Unikaj popularnych zakładów, najwyższa popularność</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Żaden zakład, którego popularność (0-100) przekracza wartość obok. Popularność szacuje, ilu innych gra ten sam zakład: nie zmienia szansy na wygraną, tylko udział w wygranej.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Popularność: %1 z %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Brak znanego popularnego wzoru.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Popularność nie zmienia szansy na wygraną. Zmienia tylko udział: jeśli zakład wygra, wygraną jego stopnia dzieli więcej graczy.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Pary</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: w okresie jest za mało losowań do tego testu.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Liczby od 1 do 54 padały bardziej nierówno, niż zwykle daje czysty przypadek (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Liczby od 1 do 54 padały mniej więcej równie często, jak można oczekiwać przy czystym przypadku (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Nº Clave od 0 do 9 padały bardziej nierówno, niż zwykle daje czysty przypadek (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Nº Clave od 0 do 9 padały mniej więcej równie często, jak można oczekiwać przy czystym przypadku (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Przerwy między dwoma wylosowaniami tej samej liczby odbiegają bardziej, niż zwykle daje czysty przypadek (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Przerwy między dwoma wylosowaniami tej samej liczby są tak długie, jak można oczekiwać przy czystym przypadku (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Niektóre pary liczb padały razem częściej lub rzadziej, niż zwykle daje czysty przypadek (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Pary liczb padały razem tak często, jak pozwalają oczekiwać przypadek i częstość ich liczb (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Losowania z nieprawidłowymi liczbami, niepoliczone: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Dawne losowania nie zmieniają szans następnego: każdy zakład ma w każdym losowaniu tę samą szansę. Wśród kilku testów od czasu do czasu należy się spodziewać małej wartości p, nawet gdy losowania są czystym przypadkiem.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Ocenione losowania: %Ln.</numerusform>
            <numerusform>Ocenione losowania: %Ln.</numerusform>
            <numerusform>Ocenione losowania: %Ln.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>„%1” nie jest zwykłym plikiem, ustawienia nie zostały zapisane</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>„%1” nie jest zwykłym plikiem, jego ustawienia nie są odczytywane</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>Nº Clave „%1” nie jest liczbą od 0 do 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>zapisano: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>System nie jest udowodniony; nie jest oceniany.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Test wsteczny systemu %1 z liczbami %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Od %1 nie zapisano żadnego losowania.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Losowania od %1 do %2: %3, zagrane zakłady: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Stopień wygranej	System	Losowe zakłady (oczekiwane)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Losowania z co najmniej %1 Twoimi liczbami: %2; w %3 z nich jeden zakład miał co najmniej %4 trafień.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Porównanie z losowymi zakładami</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Trafienia systemu: %1, oczekiwane przy tylu losowych zakładach: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 z %2 losowych kuponów (ziarno %3) uzyskało co najmniej tyle trafień (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Wynik: system wypadł lepiej niż przypadek.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Wynik: system nie wypadł lepiej niż przypadek.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Liczby do systemu</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>Lista liczb zawiera %1 liczb; wzięto 30 najczęstszych.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>System nie jest udowodniony i nie jest zapisywany.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Nie można utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Nie można usunąć starego pliku „%1”.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>„%1” nie jest ani liczbą, ani zakresem jak 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>Zakres „%1” jest pusty: musi rosnąć.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Liczba %1 nie leży między 1 a 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>Gwarancja „%1” nie ma postaci T/M, np. 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Liczba %1 jest wybrana kilka razy.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>Wybrane liczby: %1; system potrzebuje co najmniej 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>Wybrane liczby: %1; system bierze najwyżej 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>Gwarancja %1 z %2: muszą być co najmniej 2 trafienia.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>Gwarancja %1 z %2: trafień nie może być więcej niż wylosowanych liczb.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>Gwarancja %1 z %2: losuje się tylko 5 liczb.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>System pełny bierze najwyżej 12 liczb; wybrane: %1.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>System pełny</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>wszystkie zakłady z tych liczb</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>znana konstrukcja (każda kombinacja dokładnie raz)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>metoda zachłanna</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>symulowane wyżarzanie, od systemu zachłannego</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>Zakłady: %1</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Stawka: %1 (%2 za zakład)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Ograniczenie Schönheima: co najmniej %1 zakładów</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Ograniczenie z liczenia: co najmniej %1 zakładów</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>System zachłanny: zakłady: %1</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Nie udowodniono: zakład %1 nie jest zakładem z pięciu wybranych liczb.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Nie udowodniono: %1 z %2 kombinacji po %3 liczby nie trafia żadnego zakładu w %4 liczbach, np. %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Udowodniono: każda z %1 kombinacji po 5 liczb jest zakładem.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Udowodniono: każda z %1 kombinacji po %2 liczby trafia zakład w co najmniej %3 liczbach.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>System %1 z %2 liczbami: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Znaleziono metodą: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Przerwano: najlepszy system znaleziony do tej chwili.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Trwa wyszukiwanie …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Nie znaleziono systemu.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Wylosowane z Twoich liczb</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>Liczby: %1</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>co najmniej %1 trafień</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>Zapisane pliki zakładów: %Ln, pierwszy: %1</numerusform>
            <numerusform>Zapisane pliki zakładów: %Ln, pierwszy: %1</numerusform>
            <numerusform>Zapisane pliki zakładów: %Ln, pierwszy: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % gotowe</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline wymaga liczby losowych kuponów od 1 do %1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Test losowości</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Moje kupony...</translation>
    </message>
</context>
<context>
    <name>divoziz::MainWindow</name>
    <message>
        <source>System…</source>
        <translation>System…</translation>
    </message>
</context>
<context>
    <name>divoziz::PlayedSheetsDialog</name>
    <message>
        <source>Kategorie %1 (%2)</source>
        <translation>Stopień %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Moje kupony</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Stawka za zakład:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Losowanie</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Zakłady</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Stawka</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Najlepszy stopień wygranej</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Wygrana (wpisana przez Ciebie)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Eksportuj CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Wszystkie lata</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Zakład %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>jeszcze nie wylosowano</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>brak wygranej</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Kupony: %1, w tym sprawdzone: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Stawka: %1 · Wygrano: %2 · Bilans: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Wygrane wg stopni: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>To nie jest kwota: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Test losowości</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Chi-kwadrat</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Stopnie swobody</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>Wartość p</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Eksportuj CSV...</translation>
    </message>
</context>
<context>
    <name>divoziz::SystemDialog</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>etwa 1,5,9-20</source>
        <translation>np. 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Wybór…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Z listy liczb</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Twoje liczby (od 6 do 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>System pełny: wszystkie zakłady (najwyżej 12 liczb)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 trafienia, jeśli padnie %2 z Twoich liczb</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Gwarancja:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>jak ustawiono w „Nº Clave”, na kupon</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>stały</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>od 0 do 9 po kolei</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Stawka za zakład:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analiza na tle przypadku</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>divoziz::TipPage</name>
    <message>
        <source>Als gespielt merken</source>
        <translation>Oznacz jako zagrany</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Moje kupony...</translation>
    </message>
    <message>
        <source>System…</source>
        <translation>System…</translation>
    </message>
</context>
<context>
    <name>textfiles</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei</source>
        <translation>„%1” nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>„%1” ma %2 bajtów, odczytuje się najwyżej %3</translation>
    </message>
</context>
</TS>
