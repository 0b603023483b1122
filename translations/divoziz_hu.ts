<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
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
        <translation>(érvénytelen)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>dátum, öt szám és a Nº Clave várható</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>nem dátum: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>a dátum kívül esik a program által tárolt időszakon (2005-02-06 – 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>a(z) %1. szám nem 1..54 közötti: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>a(z) %1 szám kétszer szerepel</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>a Nº Clave nem 0..9 közötti: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>az utolsó érték nem 0..255 közötti: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>%1. sor: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>hosszabb %1 karakternél</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>nem található húzás</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>A korábbi húzások továbbra is elérhetők: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>„%1” nem nyitható meg (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>„%1” nem olvasható (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>„%1” nem írható (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>„%1” nem hozható létre (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>„%1” nem cserélhető le (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>„%1” nem törölhető (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>„%1” nem helyezhető át (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>„%1” nem nevezhető át erre: „%2” (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>„%1” nem zárolható (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>„%1” nem zárolható</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>A(z) „%1” mappa nem hozható létre</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>ez egy mappa</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>a mappát nem sikerült lemezre írni</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>egy másik program tartja a zárolást</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>ismeretlen hiba</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>„%1” létezik és megmarad</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>nincs ilyen fájl</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>nem szabályos fájl</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>Nincs PEM-tanúsítvány ebben: „%1”</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Nem webcím: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Csak https-címek engedélyezettek: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Több mint %1 átirányítás</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Nincs kapcsolat %1 ms után</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>A válasz tovább tartott %1 ms-nál</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Kérés megszakítva</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>%1 ms óta nincs adat</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Nem lehet figyelni ezen: %1, %2. port (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>Nincs PEM titkos kulcs ebben: „%1”</translation>
    </message>
</context>
<context>
    <name>Insight</name>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Es sind keine Ziehungen gespeichert.</source>
        <translation>Nincsenek tárolt húzások.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>A választott időszakban nincs húzás.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>A szabályok hatása</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Szabály</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>engedélyezett tippek</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>kizárva</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>elvetett húzások</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>minden szabály együtt</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Mind a 31 625 100 lehetséges tippre számolva (5 az 54-ből és Nº Clave 0-9) egy záró dátumra végzett számítás 1. tippjeként. Elvetett húzások: az időszak hány húzását vetette volna el egyedül a szabály az előző napi számítás 1. tippjeként.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>nincs nyeremény</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Nyerőosztály: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Nyerőosztály: %1 (esély %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Összehasonlítás véletlen tippekkel</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Várható véletlen tippeknél	Nº Clave nélkül	Nº Clave-val</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Kiértékelt tippek: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>A beállítások találatai: %1   várható véletlen tippeknél: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%2 véletlen szelvényből %1 (kezdőérték %3) ért el legalább ennyi találatot (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Eredmény: a beállítások jobbak voltak a véletlennél (a véletlen szelvények kevesebb mint 5 %-a volt legalább ilyen jó).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Eredmény: a beállítások nem voltak jobbak a véletlennél.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Egy tipp sem lett kiértékelve; összehasonlítás nem lehetséges.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Megjegyzés: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>érvénytelen dátum (napszám %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>a húzás a(z) %1 napi húzás mögött áll (rossz sorrend)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>két húzás ugyanazon a napon</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>A húzás napja megváltozott: %1 a(z) %2 helyett, %n húzás</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Szám 1-54 között kívül: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave 0-9 között kívül: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Ismétlődő szám: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>A húzási adatok ellenőrzése hibákat talált:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>A húzási adatok rendben vannak.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Adatok ellenőrzése</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>A szabályok hatása...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Elemzés a véletlenhez mérve</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Kiértékelés CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Keresés CSV...</translation>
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
        <translation>Megszakítva</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n hét húzás nélkül</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Szünet a húzásokban 2020 tavaszán, %n hét húzás nélkül</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>az utolsó húzás %n napos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Figyelem: az utolsó tárolt húzás %1 napi (%n napos). Kérjük, frissítse a húzásokat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>A húzások %n naposak!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>„%1” értéke 0: az utolsó húzás számai már kikerülnek a számlistából, a szabály egyetlen tippet sem ellenőriz.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; nem érvényes egész szám</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>A kulcstartó nem válaszolt %1 ms alatt</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Újraépítés megszakítva: a régi adatok visszaállítva</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Egy másik program éppen újra felépíti ezt: „%1”; kérjük, várjon, amíg befejezi.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>A szolgáltatás nem érhető el: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>A(z) %1 szolgáltatás nem érhető el (%2). A húzási adatok nem frissültek tovább.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Húzások importálása…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Húzási adatok|*.csv;*.txt|Minden fájl|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Átvéve innen: „%1” – új húzások: %2, lecserélve: %3, változatlan: %4, elutasított sorok: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Első elutasított sor: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>A(z) „%1” fájl nem olvasható: %2. Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>A(z) „%1” fájl üres. Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>A(z) „%1” fájl nem szövegfájl. Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>A(z) „%1” fájl %2 bájt, legfeljebb %3 lehetséges. Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>A(z) „%1” fájl nem tartalmaz átvehető húzást: %2. Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Régi adatok megtartva</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>A(z) &apos;%1&apos; proxyport nem 1 és 65535 közötti</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>A rekord maradéka figyelmen kívül hagyva</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Csak 06.02.2005 és 31.12.9999 közötti dátum fogadható el</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>A(z) „%1” értéklista nem töltődött be: a(z) %2. sor („%3”) nem egész szám</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>A súlyozások %1 bejegyzést adnak, legfeljebb %2 lehetséges</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>A(z) „%1” fájl elkészült, de nem található program a megnyitásához.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>A(z) „%1” cím nem nyitható meg: nem található böngésző.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>A(z) „%1” adatmappa nem hozható létre: a DiVoziz a(z) „%2” mappa fájljaival dolgozik.</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>A nyelvi fájlok hiányoznak („%1”): a feliratok, tippek és üzenetek változatlanok maradnak.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>A mellékelt fájlok hiányoznak („%1”): a DiVoziz nyelvi fájlok, nyerési hang és mintaszkript nélkül indul.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>„%1” nem másolható ide: „%2”.</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>A kosár címe %1 karakter hosszú lenne, legfeljebb %2 lehetséges; semmi sem nyílt meg</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>A kosár címe nem érvényes internetcím; semmi sem nyílt meg: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 nincs mentve: nem érhető el kulcstartó (a program bezárásáig érvényes)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>„%1” nem indítható el</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>A(z) „%1” Click-Script nem olvasható fájl</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>A(z) „%1” Click-Script %2 bájt, legfeljebb %3 lehetséges</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>A(z) „%1” Click-Script nem szövegfájl</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>A kitöltött Click-Script olyan karaktereket tartalmaz, amelyeket „%1” a saját kódolásában nem tud tárolni</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Nyeremény %1 napon: %2. osztály a(z) %3. tippben</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>az adatok hiányoznak vagy érvénytelenek</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>egy tipp érvénytelen</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>nincs tipp</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, %2. sor kihagyva: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>érvénytelen bejegyzés</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>a szelvény már egy korábbi sorban szerepel</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>ismeretlen bejegyzésfajta</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>egyik szelvényhez sem tartozik</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>az összeg érvénytelen</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Játszottként megjelölve (%1): %n tipp, tét %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Ezek a tippek már játszottként vannak megjelölve (%1).</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Nincs megjelölhető teljes tipp.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>csak 31-ig terjedő számok: sokan születésnapokat és évfordulókat játszanak</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>csak 10-ig terjedő számok: a legkisebb számokat gyakran együtt játsszák</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>csak 45-től kezdődő számok: a legnagyobb számokat gyakran együtt játsszák</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>egyenlő közök (mint 1-2-3-4-5 vagy 5-10-15-20-25): nagyon sokan választják ezt a mintát</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>négy egymást követő szám: kedvelt minta</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>három egymást követő szám: gyakran játszott minta</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>mind a számmező egy sorában: a vonalakat gyakran jelölik be</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>mind a számmező egy oszlopában: a vonalakat gyakran jelölik be</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>mind a számmező egy átlóján: a vonalakat gyakran jelölik be</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>mind ugyanannak a számnak a többszörösei (mint 7, 14, 21, 28, 35): kedvelt számjáték</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>három vagy több szerencseszám (3, 7, 9, 11, 13, 17): különösen gyakran választják őket</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>már kihúzták: a közzétett nyerő tippeket gyakran újra megjátsszák</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Népszerű tippek kerülése, legnagyobb népszerűség</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Egyetlen tipp sem, amelynek népszerűsége (0-100) meghaladja a mellette álló értéket. A népszerűség megbecsüli, hányan játsszák még ugyanazt a tippet: nem változtatja a nyerési esélyt, csak a nyereményből való részt.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Népszerűség: %1 / %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Nincs ismert népszerű minta.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>A népszerűség nem változtatja a nyerési esélyt. Csak a részesedést: ha a tipp nyer, több játékos osztozik az osztálya nyereményén.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Számok</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Szünetek</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Párok</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: ehhez a teszthez túl kevés húzás van az időszakban.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Az 1–54 számok egyenetlenebbül jöttek ki, mint ahogy a tiszta véletlennél szokás (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Az 1–54 számok nagyjából egyformán gyakran jöttek ki, ahogy tiszta véletlennél várható (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>A 0–9 Nº Clave egyenetlenebbül jött ki, mint ahogy a tiszta véletlennél szokás (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>A 0–9 Nº Clave nagyjából egyformán gyakran jött ki, ahogy tiszta véletlennél várható (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Ugyanazon szám két húzása közötti szünetek jobban eltérnek, mint ahogy a tiszta véletlennél szokás (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Ugyanazon szám két húzása közötti szünetek olyan hosszúak, ahogy tiszta véletlennél várható (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Egyes számpárok gyakrabban vagy ritkábban jöttek ki együtt, mint ahogy a tiszta véletlennél szokás (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>A számpárok olyan gyakran jöttek ki együtt, ahogy a véletlen és számaik gyakorisága alapján várható (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Érvénytelen számokat tartalmazó húzások, nem számolva: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>A korábbi húzások nem változtatják a következő esélyeit: minden tippnek minden húzáskor ugyanakkora az esélye. Több teszt közül időnként várható egy kis p-érték, akkor is, ha a húzások tiszta véletlenek.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Kiértékelve: %Ln húzás.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>„%1” nem szabályos fájl, a beállítások nem lettek mentve</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>„%1” nem szabályos fájl, a beállításai nem olvashatók be</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>A(z) „%1” Nº Clave nem 0 és 9 közötti szám.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>írva: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>A rendszer nincs bizonyítva; nem lesz kiértékelve.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>A(z) %1 rendszer visszamenőleges tesztje a(z) %2 számokkal: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>%1 naptól kezdve nincs tárolt húzás.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Húzások %1 és %2 között: %3, megjátszott tippek: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Nyerőosztály	Rendszer	Véletlen tippek (várható)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Húzások legalább %1 számával az Ön számai közül: %2; ezek közül %3 esetben egy tipp legalább %4 találatot ért el.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Összehasonlítás véletlen tippekkel</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>A rendszer találatai: %1, ugyanennyi véletlen tippnél várható: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%2 véletlen szelvényből %1 (kezdőérték %3) ért el legalább ennyi találatot (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Eredmény: a rendszer jobb volt a véletlennél.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Eredmény: a rendszer nem volt jobb a véletlennél.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Számok a rendszerhez</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>A számlista %1 számot tartalmaz; a 30 leggyakoribb lett kiválasztva.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>A rendszer nincs bizonyítva, és nem lesz kiírva.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>A(z) „%1” mappa nem hozható létre.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>A régi „%1” fájl nem távolítható el.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>„%1” se nem szám, se nem tartomány, mint 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>A(z) „%1” tartomány üres: növekvőnek kell lennie.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>A(z) %1 szám nincs 1 és 54 között.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>A(z) „%1” garancia nem T/M alakú, például 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>A(z) %1 szám többször van kiválasztva.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>%1 szám van kiválasztva; egy rendszerhez legalább 6 kell.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>%1 szám van kiválasztva; egy rendszer legfeljebb 30-at vesz fel.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>%1 a(z) %2-ből garancia: legalább 2 találat kell.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>%1 a(z) %2-ből garancia: a találatok nem lehetnek többen a kihúzott számoknál.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>%1 a(z) %2-ből garancia: csak 5 számot húznak.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Egy teljes rendszer legfeljebb 12 számot vesz fel; kiválasztva: %1.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Teljes rendszer</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 a(z) %2-ből</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>a számok összes tippje</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>ismert szerkezet (minden kombináció pontosan egyszer)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>mohó módszer</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>szimulált hűtés, a mohó rendszerből kiindulva</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 tipp</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Tét: %1 (%2 tippenként)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Schönheim-korlát: legalább %1 tipp</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Számlálási korlát: legalább %1 tipp</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Mohó rendszer: %1 tipp</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Nincs bizonyítva: a(z) %1 tipp nem a kiválasztott számok közül ötből álló tipp.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Nincs bizonyítva: a(z) %2 darab %3 számos kombinációból %1 egyetlen tippel sem egyezik %4 számban, például %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Bizonyítva: a(z) %1 darab 5 számos kombináció mindegyike egy tipp.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Bizonyítva: a(z) %1 darab %2 számos kombináció mindegyike legalább %3 számban egyezik egy tippel.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>%1 rendszer %2 számmal: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Megtalálta: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Megszakítva: az addig talált legjobb rendszer.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Keresés folyamatban …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Nem található rendszer.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Kihúzva az Ön számai közül</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 szám</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>legalább %1 találat</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln tippfájl elkészült, az első: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1% kész</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>A --baseline 1 és %1 közötti számú véletlen szelvényt igényel: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Véletlenszerűség-vizsgálat</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Szelvényeim...</translation>
    </message>
</context>
<context>
    <name>divoziz::MainWindow</name>
    <message>
        <source>System…</source>
        <translation>Rendszer…</translation>
    </message>
</context>
<context>
    <name>divoziz::PlayedSheetsDialog</name>
    <message>
        <source>Kategorie %1 (%2)</source>
        <translation>%1. osztály (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Szelvényeim</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Év:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Tét tippenként:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Húzás</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Tippek</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Tét</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Legjobb nyerőosztály</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Nyeremény (Ön adta meg)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Ellenőrzés most</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exportálás CSV-be...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Minden év</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>%1. tipp: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>még nincs kihúzva</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>nincs nyeremény</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Szelvények: %1, ebből ellenőrizve: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Tét: %1 · Nyeremény: %2 · Egyenleg: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Nyeremények osztályonként: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Nem összeg: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Véletlenszerűség-vizsgálat</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teszt</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Khi-négyzet</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Szabadsági fok</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>p-érték</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exportálás CSV-be...</translation>
    </message>
</context>
<context>
    <name>divoziz::SystemDialog</name>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>etwa 1,5,9-20</source>
        <translation>például 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Kiválasztás…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>A számlistából</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Az Ön számai (6–30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Teljes rendszer: minden tipp (legfeljebb 12 szám)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 találat, ha %2 szám kihúzásra kerül az Önéi közül</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Garancia:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>ahogy a „Nº Clave” lapon be van állítva, szelvényenként</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>rögzített</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0-tól 9-ig sorban</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Tét tippenként:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Számítás</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Elemzés a véletlenhez mérve</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Leállítás</translation>
    </message>
</context>
<context>
    <name>divoziz::TipPage</name>
    <message>
        <source>Als gespielt merken</source>
        <translation>Megjelölés játszottként</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Szelvényeim...</translation>
    </message>
    <message>
        <source>System…</source>
        <translation>Rendszer…</translation>
    </message>
</context>
<context>
    <name>textfiles</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei</source>
        <translation>„%1” nem szabályos fájl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>„%1” %2 bájt, legfeljebb %3 olvasható be</translation>
    </message>
</context>
</TS>
