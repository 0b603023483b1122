<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="de_DE">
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
        <translation>(neplatný)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>očakáva sa dátum, päť čísel a Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>nie je dátum: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>dátum mimo obdobia, ktoré program ukladá (2005-02-06 až 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>číslo %1 nie je v rozsahu 1..54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>číslo %1 sa vyskytuje dvakrát</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>Nº Clave nie je v rozsahu 0..9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>posledná hodnota nie je v rozsahu 0..255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>dlhší ako %1 znakov</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>nenašlo sa žiadne žrebovanie</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>Doterajšie žrebovania sa naďalej poskytujú: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>„%1“ sa nedá otvoriť (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>„%1“ sa nedá prečítať (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>„%1“ sa nedá zapísať (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>„%1“ sa nedá vytvoriť (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>„%1“ sa nedá nahradiť (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>„%1“ sa nedá vymazať (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>„%1“ sa nedá presunúť (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>„%1“ sa nedá premenovať na „%2“ (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>„%1“ sa nedá zamknúť (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>„%1“ sa nedá zamknúť</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Priečinok „%1“ sa nedá vytvoriť</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>je to priečinok</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>priečinok sa nepodarilo zapísať na disk</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>zámok drží iný program</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>prístup zamietnutý</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>neznáma chyba</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>„%1“ existuje a zostáva zachovaný</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>súbor neexistuje</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>nie je to bežný súbor</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>V „%1“ nie je žiadny certifikát PEM</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Nie je to webová adresa: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Povolené sú len adresy https: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Viac ako %1 presmerovaní</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Žiadne spojenie po %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>Odpoveď trvala dlhšie ako %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Požiadavka zrušená</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Žiadne údaje už %1 ms</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Nedá sa počúvať na %1, port %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>V „%1“ nie je žiadny súkromný kľúč PEM</translation>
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
        <translation>Nie sú uložené žiadne žrebovania.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>Vo zvolenom období nie je žiadne žrebovanie.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Účinok pravidiel</translation>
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
        <translation>vylúčené</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>zamietnuté žrebovania</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>všetky pravidlá spolu</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Spočítané cez všetkých 31 625 100 možných tipov (5 z 54 a Nº Clave 0-9) ako tip 1 výpočtu ku koncovému dátumu. Zamietnuté žrebovania: koľko žrebovaní obdobia by samotné pravidlo zamietlo ako tip 1 výpočtu v predchádzajúci deň.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>bez výhry</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Výherné poradie: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Výherné poradie: %1 (šanca %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Porovnanie s náhodnými tipmi</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Očakávané pri náhodných tipoch	bez Nº Clave	s Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Vyhodnotené tipy: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Zhody nastavení: %1   očakávané pri náhodných tipoch: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 z %2 náhodných tiketov (počiatočná hodnota %3) dosiahlo aspoň toľko zhôd (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Výsledok: nastavenia dopadli lepšie ako náhoda (menej ako 5 % náhodných tiketov bolo aspoň také dobré).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Výsledok: nastavenia nedopadli lepšie ako náhoda.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Nevyhodnotil sa žiadny tip; porovnanie nie je možné.</translation>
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
        <translation>neplatný dátum (číslo dňa %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>žrebovanie stojí za žrebovaním zo dňa %1 (nesprávne poradie)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>dve žrebovania v ten istý deň</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Zmena dňa žrebovania: %1, obvykle %2; %n žrebovanie</numerusform>
            <numerusform>Zmena dňa žrebovania: %1, obvykle %2; %n žrebovania</numerusform>
            <numerusform>Zmena dňa žrebovania: %1, obvykle %2; %n žrebovaní</numerusform>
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
        <translation>Kontrola údajov žrebovaní našla chyby:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Údaje žrebovaní sú v poriadku.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Skontrolovať údaje</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Účinok pravidiel...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analýza oproti náhode</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Vyhodnotenie CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Hľadanie CSV...</translation>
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
        <translation>Prerušené</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n týždeň bez žrebovania</numerusform>
            <numerusform>%n týždne bez žrebovania</numerusform>
            <numerusform>%n týždňov bez žrebovania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Prestávka v žrebovaniach na jar 2020, %n týždeň bez žrebovania</numerusform>
            <numerusform>Prestávka v žrebovaniach na jar 2020, %n týždne bez žrebovania</numerusform>
            <numerusform>Prestávka v žrebovaniach na jar 2020, %n týždňov bez žrebovania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>posledné žrebovanie je staré %n deň</numerusform>
            <numerusform>posledné žrebovanie je staré %n dni</numerusform>
            <numerusform>posledné žrebovanie je staré %n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Pozor: posledné uložené žrebovanie je zo dňa %1 (staré %n deň). Aktualizujte, prosím, žrebovania.</numerusform>
            <numerusform>Pozor: posledné uložené žrebovanie je zo dňa %1 (staré %n dni). Aktualizujte, prosím, žrebovania.</numerusform>
            <numerusform>Pozor: posledné uložené žrebovanie je zo dňa %1 (staré %n dní). Aktualizujte, prosím, žrebovania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Žrebovania staré %n deň!</numerusform>
            <numerusform>Žrebovania staré %n dni!</numerusform>
            <numerusform>Žrebovania staré %n dní!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>„%1“ je nastavené na 0: čísla posledného žrebovania sa už odoberajú zo zoznamu čísel, pravidlo nekontroluje žiadny tip.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; nie je platné celé číslo</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Kľúčenka neodpovedala do %1 ms</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Obnova prerušená: staré údaje obnovené</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Iný program práve znova vytvára „%1“; počkajte, prosím, kým skončí.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Služba nedostupná: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>Služba %1 je nedostupná (%2). Údaje žrebovaní sa ďalej neaktualizovali.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Importovať žrebovania…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Údaje žrebovaní|*.csv;*.txt|Všetky súbory|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Prevzaté z „%1“ – nové žrebovania: %2, nahradené: %3, bez zmeny: %4, odmietnuté riadky: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Prvý odmietnutý riadok: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Súbor „%1“ sa nedá prečítať: %2. Nič sa neimportovalo.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Súbor „%1“ je prázdny. Nič sa neimportovalo.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Súbor „%1“ nie je textový súbor. Nič sa neimportovalo.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Súbor „%1“ má %2 bajtov, možných je najviac %3. Nič sa neimportovalo.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Súbor „%1“ neobsahuje žiadne použiteľné žrebovanie: %2. Nič sa neimportovalo.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Staré údaje zachované</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Port proxy &apos;%1&apos; nie je medzi 1 a 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Zvyšok záznamu ignorovaný</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Prijíma sa len dátum od 06.02.2005 do 31.12.9999</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>Zoznam hodnôt „%1“ sa nenačítal: riadok %2 („%3“) nie je celé číslo</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Váhy dávajú %1 položiek, možných je najviac %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Súbor „%1“ sa zapísal, ale nenašiel sa žiadny program na jeho otvorenie.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>Adresu „%1“ sa nepodarilo otvoriť: nenašiel sa žiadny prehliadač.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>Dátový priečinok „%1“ sa nedá vytvoriť: DiVoziz pracuje so súbormi v „%2“.</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Jazykové súbory chýbajú („%1“): popisy, nápovedy a hlásenia zostávajú, ako sú.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>Dodané súbory chýbajú („%1“): DiVoziz sa spúšťa bez jazykových súborov, zvuku výhry a ukážkového skriptu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>„%1“ sa nepodarilo skopírovať do „%2“.</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>Adresa košíka by mala %1 znakov, možných je najviac %2; nič sa neotvorilo</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>Adresa košíka nie je platná internetová adresa; nič sa neotvorilo: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 neuložený: žiadna kľúčenka nie je dostupná (platí do ukončenia programu)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>„%1“ sa nepodarilo spustiť</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Click-Script „%1“ nie je čitateľný súbor</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Click-Script „%1“ má %2 bajtov, možných je najviac %3</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Click-Script „%1“ nie je textový súbor</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Vyplnený Click-Script obsahuje znaky, ktoré „%1“ nemôže vo svojom kódovaní uložiť</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Výhra %1: poradie %2 v tipe %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>údaje chýbajú alebo sú neplatné</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>jeden tip je neplatný</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>žiadny tip</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, riadok %2 preskočený: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>neplatný záznam</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>tiket už je v skoršom riadku</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>neznámy druh záznamu</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>nepatrí k žiadnemu tiketu</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>suma je neplatná</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Označené ako stávkované na %1: tipy: %n, vklad %2.</numerusform>
            <numerusform>Označené ako stávkované na %1: tipy: %n, vklad %2.</numerusform>
            <numerusform>Označené ako stávkované na %1: tipy: %n, vklad %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Tieto tipy sú už pre %1 označené ako stávkované.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Žiadny úplný tip na označenie.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>len čísla do 31: mnohí stávkujú narodeniny a výročia</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>len čísla do 10: najmenšie čísla sa často stávkujú spolu</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>len čísla od 45: najväčšie čísla sa často stávkujú spolu</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>rovnaké rozostupy (ako 1-2-3-4-5 alebo 5-10-15-20-25): vzor, ktorý volí veľmi veľa ľudí</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>štyri čísla po sebe: obľúbený vzor</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>tri čísla po sebe: často stávkovaný vzor</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>všetky v jednom riadku číselného poľa: línie sa často zaškrtávajú</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>všetky v jednom stĺpci číselného poľa: línie sa často zaškrtávajú</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>všetky na jednej uhlopriečke číselného poľa: línie sa často zaškrtávajú</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>všetky násobky toho istého čísla (ako 7, 14, 21, 28, 35): obľúbená hra s číslami</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>tri alebo viac šťastných čísel (3, 7, 9, 11, 13, 17): volia sa obzvlášť často</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>už žrebovaný: zverejnené výherné tipy sa často stávkujú znova</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Vyhnúť sa obľúbeným tipom, najvyššia obľúbenosť</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Žiadny tip, ktorého obľúbenosť (0-100) je nad hodnotou vedľa. Obľúbenosť odhaduje, koľko ďalších stávkuje ten istý tip: nemení šancu na výhru, len podiel na výhre.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Obľúbenosť: %1 z %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Žiadny známy obľúbený vzor.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Obľúbenosť nemení šancu na výhru. Mení len podiel: keď tip vyhrá, o výhru jeho poradia sa delí viac hráčov.</translation>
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
        <translation>Prestávky</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Dvojice</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: na tento test je v období príliš málo žrebovaní.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Čísla 1 až 54 padali nerovnomernejšie, než obvykle dáva čistá náhoda (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Čísla 1 až 54 padali približne rovnako často, ako možno pri čistej náhode čakať (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Nº Clave 0 až 9 padali nerovnomernejšie, než obvykle dáva čistá náhoda (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Nº Clave 0 až 9 padali približne rovnako často, ako možno pri čistej náhode čakať (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Prestávky medzi dvoma žrebovaniami toho istého čísla sa odchyľujú viac, než obvykle dáva čistá náhoda (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Prestávky medzi dvoma žrebovaniami toho istého čísla sú také dlhé, ako možno pri čistej náhode čakať (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Niektoré dvojice čísel padali spolu častejšie alebo zriedkavejšie, než obvykle dáva čistá náhoda (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Dvojice čísel padali spolu tak často, ako dávajú čakať náhoda a početnosť ich čísel (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Žrebovania s neplatnými číslami, nezapočítané: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Minulé žrebovania nemenia šance nasledujúceho: každý tip má pri každom žrebovaní rovnakú šancu. Medzi viacerými testami treba občas čakať malú hodnotu p, aj keď sú žrebovania čistá náhoda.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Vyhodnotené žrebovania: %Ln.</numerusform>
            <numerusform>Vyhodnotené žrebovania: %Ln.</numerusform>
            <numerusform>Vyhodnotené žrebovania: %Ln.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>„%1“ nie je bežný súbor, nastavenia sa neuložili</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>„%1“ nie je bežný súbor, jeho nastavenia sa nečítajú</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>Nº Clave „%1“ nie je číslo od 0 do 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>zapísané: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>Systém nie je dokázaný; nevyhodnocuje sa.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Spätný test systému %1 s číslami %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Od %1 nie je uložené žiadne žrebovanie.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Žrebovania od %1 do %2: %3, stávkované tipy: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Výherné poradie	Systém	Náhodné tipy (očakávané)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Žrebovania s aspoň %1 z vašich čísel: %2; v %3 z nich mal jeden tip aspoň %4 zhôd.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Porovnanie s náhodnými tipmi</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Zhody systému: %1, očakávané pri rovnakom počte náhodných tipov: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 z %2 náhodných tiketov (počiatočná hodnota %3) dosiahlo aspoň toľko zhôd (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Výsledok: systém dopadol lepšie ako náhoda.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Výsledok: systém nedopadol lepšie ako náhoda.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Čísla pre systém</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>Zoznam čísel obsahuje %1 čísel; vzatých je 30 najčastejších.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Systém nie je dokázaný a nezapisuje sa.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Priečinok „%1“ sa nedá vytvoriť.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Starý súbor „%1“ sa nedá odstrániť.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>„%1“ nie je ani číslo, ani rozsah ako 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>Rozsah „%1“ je prázdny: musí stúpať.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Číslo %1 neleží medzi 1 a 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>Záruka „%1“ nemá tvar T/M, napr. 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Číslo %1 je zvolené viackrát.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>Zvolené čísla: %1; systém ich potrebuje aspoň 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>Zvolené čísla: %1; systém ich berie najviac 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>Záruka %1 z %2: musia to byť aspoň 2 zhody.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>Záruka %1 z %2: zhôd nesmie byť viac ako žrebovaných čísel.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>Záruka %1 z %2: žrebuje sa len 5 čísel.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Plný systém berie najviac 12 čísel; zvolené: %1.</translation>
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
        <translation>všetky tipy z týchto čísel</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>známa konštrukcia (každá kombinácia práve raz)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>hladová metóda</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>simulované žíhanie, od hladového systému</translation>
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
        <translation>Schönheimova hranica: aspoň %1 tipov</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Hranica z počítania: aspoň %1 tipov</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Hladový systém: tipy: %1</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Nedokázané: tip %1 nie je tip z piatich zvolených čísel.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Nedokázané: %1 z %2 kombinácií po %3 číslach nemá so žiadnym tipom %4 spoločné čísla, napr. %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Dokázané: každá z %1 kombinácií po 5 číslach je tip.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Dokázané: každá z %1 kombinácií po %2 číslach má s niektorým tipom aspoň %3 spoločné čísla.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>Systém %1 s %2 číslami: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Nájdené metódou: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Prerušené: najlepší doteraz nájdený systém.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Hľadá sa …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Nenašiel sa žiadny systém.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Žrebované z vašich čísel</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>Čísla: %1</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>aspoň %1 zhôd</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>Zapísané súbory tipov: %Ln, prvý: %1</numerusform>
            <numerusform>Zapísané súbory tipov: %Ln, prvý: %1</numerusform>
            <numerusform>Zapísané súbory tipov: %Ln, prvý: %1</numerusform>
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
        <translation>--baseline vyžaduje počet náhodných tiketov od 1 do %1: %2</translation>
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
        <translation>Poradie %1 (%2)</translation>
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
        <translation>Žrebovanie</translation>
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
        <translation>Najlepšie výherné poradie</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Výhra (zadaná vami)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Skontrolovať teraz</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exportovať CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Všetky roky</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Tip %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>ešte nežrebované</translation>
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
        <translation>Tikety: %1, z toho skontrolované: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Vklad: %1 · Vyhrané: %2 · Bilancia: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Výhry podľa poradia: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Nie je to suma: %1</translation>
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
        <translation>Stupne voľnosti</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>Hodnota p</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exportovať CSV...</translation>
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
        <translation>napr. 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Výber…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Zo zoznamu čísel</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Vaše čísla (6 až 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Plný systém: všetky tipy (najviac 12 čísel)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 zhody, keď padne %2 z vašich čísel</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Záruka:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>ako je nastavené na „Nº Clave“, na tiket</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>pevné</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0 až 9 postupne</translation>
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
        <translation>Vypočítať</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analýza oproti náhode</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zavrieť</translation>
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
        <translation>Označiť ako stávkovaný</translation>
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
        <translation>„%1“ nie je bežný súbor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>„%1“ má %2 bajtov, číta sa najviac %3</translation>
    </message>
</context>
</TS>
