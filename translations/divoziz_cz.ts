<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="de_DE">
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
        <translation>(neplatné)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>očekává se datum, pět čísel a Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>není datum: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>datum mimo období, které program ukládá (2005-02-06 až 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>číslo %1 není v rozsahu 1..54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>číslo %1 se vyskytuje dvakrát</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>Nº Clave není v rozsahu 0..9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>poslední hodnota není v rozsahu 0..255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>delší než %1 znaků</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>nenalezen žádný tah</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>Dosavadní tahy se dále poskytují: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>„%1“ nelze otevřít (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>„%1“ nelze přečíst (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>„%1“ nelze zapsat (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>„%1“ nelze vytvořit (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>„%1“ nelze nahradit (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>„%1“ nelze smazat (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>„%1“ nelze přesunout (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>„%1“ nelze přejmenovat na „%2“ (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>„%1“ nelze zamknout (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>„%1“ nelze zamknout</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Složku „%1“ nelze vytvořit</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>složku se nepodařilo zapsat na disk</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>zámek drží jiný program</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>přístup odepřen</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>neznámá chyba</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>„%1“ existuje a zůstává zachován</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>V „%1“ není žádný certifikát PEM</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Není to webová adresa: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Povoleny jsou jen adresy https: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Více než %1 přesměrování</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Žádné spojení po %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>Odpověď trvala déle než %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Požadavek zrušen</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Žádná data už %1 ms</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Nelze naslouchat na %1, port %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>V „%1“ není žádný soukromý klíč PEM</translation>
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
        <translation>Nejsou uloženy žádné tahy.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>Ve zvoleném období není žádný tah.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Účinek pravidel</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Pravidlo</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>povolené tipy</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>vyloučeno</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>zamítnuté tahy</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>všechna pravidla dohromady</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Spočteno přes všech 31 625 100 možných tipů (5 z 54 a Nº Clave 0-9) jako tip 1 výpočtu ke koncovému datu. Zamítnuté tahy: kolik tahů období by samotné pravidlo zamítlo jako tip 1 výpočtu v předchozí den.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>bez výhry</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Výherní pořadí: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Výherní pořadí: %1 (šance %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Srovnání s náhodnými tipy</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Očekáváno u náhodných tipů	bez Nº Clave	s Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Vyhodnocené tipy: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Shody nastavení: %1   očekáváno u náhodných tipů: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 z %2 náhodných tiketů (počáteční hodnota %3) dosáhlo alespoň tolika shod (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Výsledek: nastavení dopadlo lépe než náhoda (méně než 5 % náhodných tiketů bylo alespoň stejně dobrých).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Výsledek: nastavení nedopadlo lépe než náhoda.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Nebyl vyhodnocen žádný tip; srovnání není možné.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Chyba: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Poznámka: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>neplatné datum (číslo dne %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>tah stojí za tahem ze dne %1 (špatné pořadí)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>dva tahy v tentýž den</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Změna dne tahu: %1, obvykle %2; %n tah</numerusform>
            <numerusform>Změna dne tahu: %1, obvykle %2; %n tahy</numerusform>
            <numerusform>Změna dne tahu: %1, obvykle %2; %n tahů</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Číslo mimo 1-54: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave mimo 0-9: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Opakované číslo: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>Kontrola dat tahů našla chyby:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Data tahů jsou v pořádku.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Zkontrolovat data</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Účinek pravidel...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analýza proti náhodě</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Vyhodnocení CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Hledání CSV...</translation>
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
        <translation>Přerušeno</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n týden bez tahu</numerusform>
            <numerusform>%n týdny bez tahu</numerusform>
            <numerusform>%n týdnů bez tahu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Přestávka v tazích na jaře 2020, %n týden bez tahu</numerusform>
            <numerusform>Přestávka v tazích na jaře 2020, %n týdny bez tahu</numerusform>
            <numerusform>Přestávka v tazích na jaře 2020, %n týdnů bez tahu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>poslední tah je starý %n den</numerusform>
            <numerusform>poslední tah je starý %n dny</numerusform>
            <numerusform>poslední tah je starý %n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Pozor: poslední uložený tah je ze dne %1 (starý %n den). Aktualizujte prosím tahy.</numerusform>
            <numerusform>Pozor: poslední uložený tah je ze dne %1 (starý %n dny). Aktualizujte prosím tahy.</numerusform>
            <numerusform>Pozor: poslední uložený tah je ze dne %1 (starý %n dní). Aktualizujte prosím tahy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Tahy staré %n den!</numerusform>
            <numerusform>Tahy staré %n dny!</numerusform>
            <numerusform>Tahy staré %n dní!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>„%1“ je nastaveno na 0: čísla posledního tahu se už odebírají ze seznamu čísel, pravidlo nekontroluje žádný tip.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; není platné celé číslo</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Klíčenka neodpověděla do %1 ms</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Obnova přerušena: stará data obnovena</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Jiný program právě znovu vytváří „%1“; počkejte prosím, až skončí.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Služba nedostupná: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>Služba %1 je nedostupná (%2). Data tahů se dále neaktualizovala.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Importovat tahy…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Data tahů|*.csv;*.txt|Všechny soubory|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Převzato z „%1“ – nové tahy: %2, nahrazeno: %3, beze změny: %4, odmítnuté řádky: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>První odmítnutý řádek: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Soubor „%1“ nelze přečíst: %2. Nic nebylo importováno.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Soubor „%1“ je prázdný. Nic nebylo importováno.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Soubor „%1“ není textový soubor. Nic nebylo importováno.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Soubor „%1“ má %2 bajtů, možné je nejvýše %3. Nic nebylo importováno.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Soubor „%1“ neobsahuje žádný použitelný tah: %2. Nic nebylo importováno.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Stará data zachována</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Port proxy &apos;%1&apos; není mezi 1 a 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Zbytek záznamu ignorován</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Přijímá se jen datum od 06.02.2005 do 31.12.9999</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>Seznam hodnot „%1“ nebyl načten: řádek %2 („%3“) není celé číslo</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Váhy dávají %1 položek, možné je nejvýše %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Soubor „%1“ byl zapsán, ale nebyl nalezen žádný program k jeho otevření.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>Adresu „%1“ se nepodařilo otevřít: nebyl nalezen žádný prohlížeč.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>Datovou složku „%1“ nelze vytvořit: DiVoziz pracuje se soubory v „%2“.</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Jazykové soubory chybí („%1“): popisky, nápovědy a hlášení zůstávají, jak jsou.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>Dodané soubory chybí („%1“): DiVoziz se spouští bez jazykových souborů, zvuku výhry a ukázkového skriptu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>„%1“ se nepodařilo zkopírovat do „%2“.</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>Adresa košíku by měla %1 znaků, možné je nejvýše %2; nic nebylo otevřeno</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>Adresa košíku není platná internetová adresa; nic nebylo otevřeno: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 neuložen: žádná klíčenka není dostupná (platí do ukončení programu)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>„%1“ se nepodařilo spustit</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Click-Script „%1“ není čitelný soubor</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Click-Script „%1“ má %2 bajtů, možné je nejvýše %3</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Click-Script „%1“ není textový soubor</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Vyplněný Click-Script obsahuje znaky, které „%1“ nemůže ve svém kódování uložit</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Výhra %1: pořadí %2 v tipu %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>údaje chybí nebo jsou neplatné</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>jeden tip je neplatný</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>žádný tip</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, řádek %2 přeskočen: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>neplatný záznam</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>tiket už je v dřívějším řádku</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>neznámý druh záznamu</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>nepatří k žádnému tiketu</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>částka je neplatná</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Označeno jako vsazené na %1: tipy: %n, vklad %2.</numerusform>
            <numerusform>Označeno jako vsazené na %1: tipy: %n, vklad %2.</numerusform>
            <numerusform>Označeno jako vsazené na %1: tipy: %n, vklad %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Tyto tipy jsou už pro %1 označeny jako vsazené.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Žádný úplný tip k označení.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>jen čísla do 31: mnozí sázejí narozeniny a výročí</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>jen čísla do 10: nejmenší čísla se často sázejí spolu</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>jen čísla od 45: největší čísla se často sázejí spolu</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>stejné rozestupy (jako 1-2-3-4-5 nebo 5-10-15-20-25): vzor, který volí velmi mnoho lidí</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>čtyři čísla po sobě: oblíbený vzor</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>tři čísla po sobě: často sázený vzor</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>všechna v jednom řádku číselného pole: linie se často zaškrtávají</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>všechna v jednom sloupci číselného pole: linie se často zaškrtávají</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>všechna na jedné úhlopříčce číselného pole: linie se často zaškrtávají</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>všechna násobky téhož čísla (jako 7, 14, 21, 28, 35): oblíbená hra s čísly</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>tři nebo více šťastných čísel (3, 7, 9, 11, 13, 17): volí se obzvlášť často</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>už tažený: zveřejněné výherní tipy se často sázejí znovu</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Vyhnout se oblíbeným tipům, nejvyšší oblíbenost</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Žádný tip, jehož oblíbenost (0-100) je nad hodnotou vedle. Oblíbenost odhaduje, kolik dalších sází stejný tip: nemění šanci na výhru, jen podíl na výhře.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Oblíbenost: %1 z %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Žádný známý oblíbený vzor.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Oblíbenost nemění šanci na výhru. Mění jen podíl: když tip vyhraje, o výhru jeho pořadí se dělí více hráčů.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Čísla</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Pauzy</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Dvojice</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: pro tento test je v období příliš málo tahů.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Čísla 1 až 54 padala nerovnoměrněji, než obvykle dává čistá náhoda (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Čísla 1 až 54 padala přibližně stejně často, jak lze u čisté náhody čekat (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Nº Clave 0 až 9 padala nerovnoměrněji, než obvykle dává čistá náhoda (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Nº Clave 0 až 9 padala přibližně stejně často, jak lze u čisté náhody čekat (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Pauzy mezi dvěma taženími téhož čísla se odchylují více, než obvykle dává čistá náhoda (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Pauzy mezi dvěma taženími téhož čísla jsou tak dlouhé, jak lze u čisté náhody čekat (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Některé dvojice čísel padaly spolu častěji nebo méně často, než obvykle dává čistá náhoda (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Dvojice čísel padaly spolu tak často, jak dávají čekat náhoda a četnost jejich čísel (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Tahy s neplatnými čísly, nezapočítány: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Minulé tahy nemění šance příštího: každý tip má v každém tahu stejnou šanci. Mezi několika testy je občas třeba čekat malou hodnotu p, i když jsou tahy čistá náhoda.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Vyhodnoceno tahů: %Ln.</numerusform>
            <numerusform>Vyhodnoceno tahů: %Ln.</numerusform>
            <numerusform>Vyhodnoceno tahů: %Ln.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>„%1“ není běžný soubor, nastavení nebylo uloženo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>„%1“ není běžný soubor, jeho nastavení se nečte</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>Nº Clave „%1“ není číslo od 0 do 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>zapsáno: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>Systém není dokázán; nevyhodnocuje se.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Zpětný test systému %1 s čísly %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Od %1 není uložen žádný tah.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Tahy od %1 do %2: %3, vsazené tipy: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Výherní pořadí	Systém	Náhodné tipy (očekáváno)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Tahy s alespoň %1 z vašich čísel: %2; v %3 z nich měl jeden tip alespoň %4 shod.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Srovnání s náhodnými tipy</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Shody systému: %1, očekáváno u stejného počtu náhodných tipů: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 z %2 náhodných tiketů (počáteční hodnota %3) dosáhlo alespoň tolika shod (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Výsledek: systém dopadl lépe než náhoda.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Výsledek: systém nedopadl lépe než náhoda.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Čísla pro systém</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>Seznam čísel obsahuje %1 čísel; vzato je 30 nejčastějších.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Systém není dokázán a nezapisuje se.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Složku „%1“ nelze vytvořit.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Starý soubor „%1“ nelze odstranit.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>„%1“ není ani číslo, ani rozsah jako 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>Rozsah „%1“ je prázdný: musí stoupat.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Číslo %1 neleží mezi 1 a 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>Záruka „%1“ nemá tvar T/M, např. 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Číslo %1 je zvoleno vícekrát.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>Zvolená čísla: %1; systém jich potřebuje alespoň 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>Zvolená čísla: %1; systém jich bere nejvýše 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>Záruka %1 z %2: musí to být alespoň 2 shody.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>Záruka %1 z %2: shod nesmí být více než tažených čísel.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>Záruka %1 z %2: táhne se jen 5 čísel.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Plný systém bere nejvýše 12 čísel; zvoleno: %1.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Plný systém</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>všechny tipy z těchto čísel</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>známá konstrukce (každá kombinace právě jednou)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>hladová metoda</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>simulované žíhání, od hladového systému</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>Tipy: %1</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Vklad: %1 (%2 za tip)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Schönheimova mez: alespoň %1 tipů</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Mez z počítání: alespoň %1 tipů</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Hladový systém: tipy: %1</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Nedokázáno: tip %1 není tip z pěti zvolených čísel.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Nedokázáno: %1 z %2 kombinací po %3 číslech nemá s žádným tipem %4 společná čísla, např. %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Dokázáno: každá z %1 kombinací po 5 číslech je tip.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Dokázáno: každá z %1 kombinací po %2 číslech má s některým tipem alespoň %3 společná čísla.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>Systém %1 s %2 čísly: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Nalezeno metodou: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Přerušeno: nejlepší dosud nalezený systém.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Hledá se …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Žádný systém nenalezen.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Taženo z vašich čísel</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>Čísla: %1</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>alespoň %1 shod</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>Zapsané soubory tipů: %Ln, první: %1</numerusform>
            <numerusform>Zapsané soubory tipů: %Ln, první: %1</numerusform>
            <numerusform>Zapsané soubory tipů: %Ln, první: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % hotovo</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline vyžaduje počet náhodných tiketů od 1 do %1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Test náhodnosti</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Moje tikety...</translation>
    </message>
</context>
<context>
    <name>divoziz::MainWindow</name>
    <message>
        <source>System…</source>
        <translation>Systém…</translation>
    </message>
</context>
<context>
    <name>divoziz::PlayedSheetsDialog</name>
    <message>
        <source>Kategorie %1 (%2)</source>
        <translation>Pořadí %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Moje tikety</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Vklad za tip:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Tah</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Tipy</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Vklad</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Nejlepší výherní pořadí</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Výhra (zadaná vámi)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Zkontrolovat teď</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exportovat CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Všechny roky</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Tip %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>ještě netaženo</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>bez výhry</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Tikety: %1, z toho zkontrolováno: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Vklad: %1 · Vyhráno: %2 · Bilance: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Výhry podle pořadí: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Není to částka: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Test náhodnosti</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Chí-kvadrát</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Stupně volnosti</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>Hodnota p</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exportovat CSV...</translation>
    </message>
</context>
<context>
    <name>divoziz::SystemDialog</name>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>etwa 1,5,9-20</source>
        <translation>např. 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Výběr…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Ze seznamu čísel</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Vaše čísla (6 až 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Plný systém: všechny tipy (nejvýše 12 čísel)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 shody, když padne %2 z vašich čísel</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Záruka:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>jak je nastaveno na „Nº Clave“, na tiket</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>pevné</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0 až 9 postupně</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Vklad za tip:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Vypočítat</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analýza proti náhodě</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zavřít</translation>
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
        <translation>Označit jako vsazený</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Moje tikety...</translation>
    </message>
    <message>
        <source>System…</source>
        <translation>Systém…</translation>
    </message>
</context>
<context>
    <name>textfiles</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei</source>
        <translation>„%1“ není běžný soubor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>„%1“ má %2 bajtů, čte se nejvýše %3</translation>
    </message>
</context>
</TS>
