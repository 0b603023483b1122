<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="de_DE">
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
        <translation>(ogiltigt)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>väntade ett datum, fem nummer och Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>inte ett datum: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>datum utanför perioden som programmet sparar (2005-02-06 till 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>nummer %1 ligger inte mellan 1 och 54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>nummer %1 förekommer två gånger</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>Nº Clave ligger inte mellan 0 och 9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>sista värdet ligger inte mellan 0 och 255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>rad %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>längre än %1 tecken</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>ingen dragning hittades</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>De tidigare dragningarna tillhandahålls fortfarande: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>Kan inte öppna ”%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>Kan inte läsa ”%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>Kan inte skriva ”%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>Kan inte skapa ”%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>Kan inte ersätta ”%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>Kan inte ta bort ”%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>Kan inte flytta ”%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>Kan inte byta namn på ”%1” till ”%2” (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>Kan inte låsa ”%1” (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>Kan inte låsa ”%1”</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Kan inte skapa mappen ”%1”</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>det är en mapp</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>mappen kunde inte skrivas till disken</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>ett annat program håller låset</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>åtkomst nekad</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>okänt fel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>”%1” finns och behålls</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>ingen vanlig fil</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>Inget PEM-certifikat i ”%1”</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Ingen webbadress: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Endast https-adresser är tillåtna: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Fler än %1 omdirigeringar</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Ingen anslutning efter %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>Svaret tog längre än %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Begäran avbruten</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Inga data på %1 ms</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Kan inte lyssna på %1 port %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>Ingen privat PEM-nyckel i ”%1”</translation>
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
        <translation>Inga dragningar är sparade.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>Under den valda perioden finns ingen dragning.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Reglernas verkan</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>tillåtna rader</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>uteslutna</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>förkastade dragningar</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>alla regler tillsammans</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Räknat över alla 31 625 100 möjliga rader (5 av 54 och Nº Clave 0-9) som rad 1 i en beräkning till slutdatumet. Förkastade dragningar: hur många dragningar under perioden regeln ensam skulle ha förkastat som rad 1 i en beräkning dagen innan.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>ingen vinst</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Vinstklass: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Vinstklass: %1 (chans %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Jämförelse med slumpmässiga rader</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Förväntat med slumpmässiga rader	utan Nº Clave	med Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Utvärderade rader: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Inställningarnas träffar: %1   förväntat med slumpmässiga rader: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 av %2 slumpmässiga kuponger (startvärde %3) nådde minst lika många träffar (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Resultat: inställningarna var bättre än slumpen (färre än 5 % av de slumpmässiga kupongerna var minst lika bra).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Resultat: inställningarna var inte bättre än slumpen.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Ingen rad utvärderades; en jämförelse är inte möjlig.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Fel: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Obs: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>ogiltigt datum (dagnummer %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>dragningen står efter dragningen den %1 (fel ordning)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>två dragningar samma dag</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Ändrad dragningsdag: %n dragning på %1 i stället för %2</numerusform>
            <numerusform>Ändrad dragningsdag: %n dragningar på %1 i stället för %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Nummer utanför 1-54: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave utanför 0-9: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Dubbelt nummer: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>Kontrollen av dragningsdata hittade fel:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Dragningsdata är i ordning.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Kontrollera data</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Reglernas verkan...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analys mot slumpen</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Utvärdering CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Sökning CSV...</translation>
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
        <translation>Avbrutet</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n vecka utan dragning</numerusform>
            <numerusform>%n veckor utan dragning</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Uppehåll i dragningarna våren 2020, %n vecka utan dragning</numerusform>
            <numerusform>Uppehåll i dragningarna våren 2020, %n veckor utan dragning</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>senaste dragningen är %n dag gammal</numerusform>
            <numerusform>senaste dragningen är %n dagar gammal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Obs: den senast sparade dragningen är från %1 (%n dag gammal). Uppdatera dragningarna.</numerusform>
            <numerusform>Obs: den senast sparade dragningen är från %1 (%n dagar gammal). Uppdatera dragningarna.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Dragningar %n dag gamla!</numerusform>
            <numerusform>Dragningar %n dagar gamla!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>”%1” står på 0: den senaste dragningens nummer tas redan bort ur nummerlistan, regeln kontrollerar ingen rad.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; är inte ett giltigt heltal</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Nyckelringen svarade inte inom %1 ms</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Återuppbyggnaden avbröts: gamla data återställda</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Ett annat program bygger just nu upp ”%1” på nytt; vänta tills det är klart.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Tjänsten kan inte nås: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>Tjänsten %1 kan inte nås (%2). Dragningsdata uppdaterades inte längre.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Importera dragningar…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Dragningsdata|*.csv;*.txt|Alla filer|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Hämtat från ”%1” – nya dragningar: %2, ersatta: %3, oförändrade: %4, avvisade rader: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Första avvisade raden: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Filen ”%1” kan inte läsas: %2. Inget importerades.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Filen ”%1” är tom. Inget importerades.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Filen ”%1” är ingen textfil. Inget importerades.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Filen ”%1” är %2 byte stor, högst %3 är möjligt. Inget importerades.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Filen ”%1” innehåller ingen dragning som kan tas med: %2. Inget importerades.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Gamla data behölls</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Proxyporten &apos;%1&apos; ligger inte mellan 1 och 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Resten av posten ignorerades</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Endast ett datum från 06.02.2005 till 31.12.9999 godtas</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>Värdelistan ”%1” lästes inte in: rad %2 (”%3”) är inget heltal</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Viktningarna ger %1 poster, högst %2 är möjligt</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Filen ”%1” skrevs, men inget program hittades som kan öppna den.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>Adressen ”%1” kunde inte öppnas: ingen webbläsare hittades.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>Datamappen ”%1” kan inte skapas: DiVoziz arbetar med filerna i ”%2”.</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Språkfilerna saknas (”%1”): etiketter, tips och meddelanden förblir som de är.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>De medföljande filerna saknas (”%1”): DiVoziz startar utan språkfiler, vinstljud och exempelskript.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>”%1” kunde inte kopieras till ”%2”.</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>Varukorgsadressen skulle bli %1 tecken lång, högst %2 är möjligt; inget öppnades</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>Varukorgsadressen är ingen giltig internetadress; inget öppnades: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 sparades inte: ingen nyckelring kan nås (gäller tills programmet avslutas)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>”%1” kunde inte startas</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Click-Script ”%1” är ingen läsbar fil</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Click-Script ”%1” är %2 byte stort, högst %3 är möjligt</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Click-Script ”%1” är ingen textfil</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Det ifyllda Click-Script innehåller tecken som ”%1” inte kan spara i sin kodning</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Vinst den %1: klass %2 i rad %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>uppgifter saknas eller är ogiltiga</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>en rad är ogiltig</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>ingen rad</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, rad %2 överhoppad: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>ingen giltig post</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>kupongen finns redan på en tidigare rad</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>okänd sorts post</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>hör inte till någon kupong</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>beloppet är ogiltigt</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Markerad som spelad för %1: %n rad, insats %2.</numerusform>
            <numerusform>Markerad som spelad för %1: %n rader, insats %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Dessa rader är redan markerade som spelade för %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Ingen fullständig rad att markera.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>bara nummer upp till 31: många spelar födelsedagar och årsdagar</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>bara nummer upp till 10: de minsta numren spelas ofta tillsammans</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>bara nummer från 45: de största numren spelas ofta tillsammans</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>lika avstånd (som 1-2-3-4-5 eller 5-10-15-20-25): ett mönster som väldigt många väljer</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>fyra nummer i följd: ett populärt mönster</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>tre nummer i följd: ett ofta spelat mönster</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>alla i en rad av nummerfältet: linjer kryssas ofta</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>alla i en kolumn av nummerfältet: linjer kryssas ofta</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>alla på en diagonal av nummerfältet: linjer kryssas ofta</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>alla multiplar av samma tal (som 7, 14, 21, 28, 35): en populär sifferlek</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>tre eller fler lyckonummer (3, 7, 9, 11, 13, 17): de väljs särskilt ofta</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>redan dragen: publicerade vinstrader spelas ofta igen</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Undvik populära rader, högsta popularitet</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Ingen rad vars popularitet (0-100) ligger över värdet bredvid. Populariteten uppskattar hur många andra som spelar samma rad: den ändrar inte vinstchansen, bara andelen av vinsten.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Popularitet: %1 av %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Inget känt populärt mönster.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Populariteten ändrar inte vinstchansen. Den ändrar bara andelen: vinner raden delar fler spelare på vinsten i dess klass.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Uppehåll</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: det finns för få dragningar under perioden för det här testet.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Numren 1 till 54 kom ojämnare än vad ren slump brukar ge (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Numren 1 till 54 kom ungefär lika ofta, som man kan vänta sig av ren slump (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Nº Clave 0 till 9 kom ojämnare än vad ren slump brukar ge (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Nº Clave 0 till 9 kom ungefär lika ofta, som man kan vänta sig av ren slump (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Uppehållen mellan två dragningar av samma nummer avviker mer än vad ren slump brukar ge (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Uppehållen mellan två dragningar av samma nummer är så långa som man kan vänta sig av ren slump (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Vissa nummerpar kom tillsammans oftare eller mer sällan än vad ren slump brukar ge (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Nummerparen kom tillsammans så ofta som slumpen och deras nummers frekvens låter vänta (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Dragningar med ogiltiga nummer, inte räknade: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Tidigare dragningar ändrar inte chanserna i nästa: varje rad har samma chans vid varje dragning. Bland flera tester är ett litet p-värde då och då att vänta, även när dragningarna är ren slump.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Utvärderad: %Ln dragning.</numerusform>
            <numerusform>Utvärderade: %Ln dragningar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>”%1” är ingen vanlig fil, inställningarna sparades inte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>”%1” är ingen vanlig fil, dess inställningar läses inte</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>Nº Clave ”%1” är inget tal från 0 till 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>skriven: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>Systemet är inte bevisat; det utvärderas inte.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Bakåttest av systemet %1 med numren %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Från och med %1 finns ingen dragning sparad.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Dragningar från %1 till %2: %3, spelade rader: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Vinstklass	System	Slumpmässiga rader (förväntat)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Dragningar med minst %1 av dina nummer: %2; i %3 av dem hade en rad minst %4 träffar.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Jämförelse med slumpmässiga rader</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Systemets träffar: %1, förväntat med lika många slumpmässiga rader: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 av %2 slumpmässiga kuponger (startvärde %3) nådde minst lika många träffar (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Resultat: systemet var bättre än slumpen.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Resultat: systemet var inte bättre än slumpen.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Nummer för systemet</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>Nummerlistan har %1 nummer; de 30 vanligaste tas.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Systemet är inte bevisat och skrivs inte.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Mappen ”%1” kan inte skapas.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Den gamla filen ”%1” kan inte tas bort.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>”%1” är varken ett nummer eller ett intervall som 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>Intervallet ”%1” är tomt: det måste vara stigande.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Numret %1 ligger inte mellan 1 och 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>Garantin ”%1” har inte formen T/M, till exempel 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Numret %1 är valt flera gånger.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>%1 nummer är valda; ett system behöver minst 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>%1 nummer är valda; ett system tar högst 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>Garantin %1 av %2: det måste vara minst 2 träffar.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>Garantin %1 av %2: träffarna får inte vara fler än de dragna numren.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>Garantin %1 av %2: bara 5 nummer dras.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Ett fullständigt system tar högst 12 nummer; %1 är valda.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Fullständigt system</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>alla rader av numren</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>känd konstruktion (varje kombination exakt en gång)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>girig metod</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>simulerad glödgning, med början i det giriga systemet</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 rader</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Insats: %1 (%2 per rad)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Schönheimgräns: minst %1 rader</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Räknegräns: minst %1 rader</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Girigt system: %1 rader</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Inte bevisat: raden %1 är ingen rad av fem av de valda numren.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Inte bevisat: %1 av %2 kombinationer om %3 nummer möter ingen rad i %4 nummer, till exempel %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Bevisat: var och en av de %1 kombinationerna om 5 nummer är en rad.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Bevisat: var och en av de %1 kombinationerna om %2 nummer möter en rad i minst %3 nummer.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>System %1 med %2 nummer: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Hittat med: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Avbrutet: det bästa systemet som hittats dittills.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Söker …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Inget system hittades.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Dragna bland dina nummer</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 nummer</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>minst %1 träffar</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln radfil skriven: %1</numerusform>
            <numerusform>%Ln radfiler skrivna, den första: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % klart</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline kräver ett antal slumpmässiga kuponger från 1 till %1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Slumpkontroll</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mina kuponger...</translation>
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
        <translation>Klass %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Mina kuponger</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>År:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Insats per rad:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Dragning</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Rader</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Insats</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Bästa vinstklass</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Vinst (ifylld av dig)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Kontrollera nu</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exportera CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Alla år</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>inte dragen än</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>ingen vinst</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Kuponger: %1, varav kontrollerade: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Insats: %1 · Vunnet: %2 · Saldo: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Vinster per klass: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>inga</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Inget belopp: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Slumpkontroll</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Chi-två</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Frihetsgrader</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>p-värde</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exportera CSV...</translation>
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
        <translation>till exempel 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Välj…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Ur nummerlistan</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Dina nummer (6 till 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Fullständigt system: alla rader (högst 12 nummer)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 träffar om %2 av dina nummer dras</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Garanti:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>som inställt under ”Nº Clave”, per kupong</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0 till 9 i tur och ordning</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Insats per rad:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analys mot slumpen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>divoziz::TipPage</name>
    <message>
        <source>Als gespielt merken</source>
        <translation>Markera som spelad</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mina kuponger...</translation>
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
        <translation>”%1” är ingen vanlig fil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>”%1” är %2 byte stor, högst %3 läses</translation>
    </message>
</context>
</TS>
