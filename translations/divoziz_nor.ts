<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="de_DE">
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
        <translation>(ugyldig)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>ventet en dato, fem tall og Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>ikke en dato: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>dato utenfor perioden programmet lagrer (2005-02-06 til 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>tall %1 ligger ikke mellom 1 og 54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>tall %1 forekommer to ganger</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>Nº Clave ligger ikke mellom 0 og 9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>siste verdi ligger ikke mellom 0 og 255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>linje %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>lengre enn %1 tegn</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>ingen trekning funnet</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>De tidligere trekningene tilbys fortsatt: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>Kan ikke åpne «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>Kan ikke lese «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>Kan ikke skrive «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>Kan ikke opprette «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>Kan ikke erstatte «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>Kan ikke slette «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>Kan ikke flytte «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>Kan ikke gi «%1» nytt navn til «%2» (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>Kan ikke låse «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>Kan ikke låse «%1»</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Kan ikke opprette mappen «%1»</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>det er en mappe</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>mappen kunne ikke skrives til disken</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>et annet program holder låsen</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>ingen tilgang</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>ukjent feil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>«%1» finnes og beholdes</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>filen finnes ikke</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>ikke en vanlig fil</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>Ikke noe PEM-sertifikat i «%1»</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Ikke en nettadresse: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Bare https-adresser er tillatt: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Mer enn %1 videresendinger</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Ingen tilkobling etter %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>Svaret tok lengre tid enn %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Forespørselen ble avbrutt</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Ingen data på %1 ms</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Kan ikke lytte på %1 port %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>Ingen privat PEM-nøkkel i «%1»</translation>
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
        <translation>Ingen trekninger er lagret.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>I den valgte perioden finnes ingen trekning.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Reglenes virkning</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>tillatte rekker</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>utelukket</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>forkastede trekninger</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>alle regler sammen</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Talt over alle 31 625 100 mulige rekker (5 av 54 og Nº Clave 0-9) som rekke 1 i en beregning til sluttdatoen. Forkastede trekninger: hvor mange trekninger i perioden regelen alene ville ha forkastet som rekke 1 i en beregning dagen før.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>ingen gevinst</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Premiegruppe: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Premiegruppe: %1 (sjanse %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Sammenligning med tilfeldige rekker</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Forventet med tilfeldige rekker	uten Nº Clave	med Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Vurderte rekker: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Innstillingenes treff: %1   forventet med tilfeldige rekker: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 av %2 tilfeldige kuponger (startverdi %3) fikk minst like mange treff (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Resultat: innstillingene gjorde det bedre enn tilfeldighetene (færre enn 5 % av de tilfeldige kupongene var minst like gode).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Resultat: innstillingene gjorde det ikke bedre enn tilfeldighetene.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Ingen rekke ble vurdert; en sammenligning er ikke mulig.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Feil: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Merk: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>ugyldig dato (dagnummer %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>trekningen står etter trekningen %1 (feil rekkefølge)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>to trekninger samme dag</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Endret trekningsdag: %n trekning på %1 i stedet for %2</numerusform>
            <numerusform>Endret trekningsdag: %n trekninger på %1 i stedet for %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Tall utenfor 1-54: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave utenfor 0-9: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Tall gjentatt: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>Kontrollen av trekningsdataene fant feil:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Trekningsdataene er i orden.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Kontroller data</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Reglenes virkning...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analyse mot tilfeldighetene</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Vurdering CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Søk CSV...</translation>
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
        <translation>Avbrutt</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n uke uten trekning</numerusform>
            <numerusform>%n uker uten trekning</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Pause i trekningene våren 2020, %n uke uten trekning</numerusform>
            <numerusform>Pause i trekningene våren 2020, %n uker uten trekning</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>siste trekning er %n dag gammel</numerusform>
            <numerusform>siste trekning er %n dager gammel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Merk: den sist lagrede trekningen er fra %1 (%n dag gammel). Oppdater trekningene.</numerusform>
            <numerusform>Merk: den sist lagrede trekningen er fra %1 (%n dager gammel). Oppdater trekningene.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Trekninger %n dag gamle!</numerusform>
            <numerusform>Trekninger %n dager gamle!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>«%1» står på 0: tallene fra siste trekning fjernes allerede fra talllisten, regelen kontrollerer ingen rekke.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; er ikke et gyldig heltall</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Nøkkelringen svarte ikke innen %1 ms</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Gjenoppbyggingen ble avbrutt: gamle data gjenopprettet</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Et annet program bygger opp «%1» på nytt akkurat nå; vent til det er ferdig.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Tjenesten kan ikke nås: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>Tjenesten %1 kan ikke nås (%2). Trekningsdataene ble ikke oppdatert videre.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Importer trekninger…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Trekningsdata|*.csv;*.txt|Alle filer|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Hentet fra «%1» – nye trekninger: %2, erstattet: %3, uendret: %4, avviste linjer: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Første avviste linje: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Filen «%1» kan ikke leses: %2. Ingenting ble importert.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Filen «%1» er tom. Ingenting ble importert.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Filen «%1» er ingen tekstfil. Ingenting ble importert.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Filen «%1» er %2 byte stor, høyst %3 er mulig. Ingenting ble importert.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Filen «%1» inneholder ingen trekning som kan tas med: %2. Ingenting ble importert.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Gamle data beholdt</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Proxyporten &apos;%1&apos; ligger ikke mellom 1 og 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Resten av posten ignorert</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Bare en dato fra 06.02.2005 til 31.12.9999 godtas</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>Verdilisten «%1» ble ikke lastet: linje %2 («%3») er ikke et heltall</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Vektingene gir %1 oppføringer, høyst %2 er mulig</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Filen «%1» ble skrevet, men det ble ikke funnet noe program som kan åpne den.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>Adressen «%1» kunne ikke åpnes: ingen nettleser funnet.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>Datamappen «%1» kan ikke opprettes: DiVoziz arbeider med filene i «%2».</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Språkfilene mangler («%1»): etiketter, tips og meldinger blir som de er.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>De medfølgende filene mangler («%1»): DiVoziz starter uten språkfiler, gevinstlyd og eksempelskript.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>«%1» kunne ikke kopieres til «%2».</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>Handlekurvadressen ville blitt %1 tegn lang, høyst %2 er mulig; ingenting ble åpnet</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>Handlekurvadressen er ingen gyldig internettadresse; ingenting ble åpnet: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 ble ikke lagret: ingen nøkkelring tilgjengelig (gjelder til programmet avsluttes)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>«%1» kunne ikke startes</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Click-Script «%1» er ingen lesbar fil</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Click-Script «%1» er %2 byte stort, høyst %3 er mulig</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Click-Script «%1» er ingen tekstfil</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Det utfylte Click-Script inneholder tegn som «%1» ikke kan lagre i sin koding</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Gevinst %1: premiegruppe %2 i rekke %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>opplysninger mangler eller er ugyldige</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>en rekke er ugyldig</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>ingen rekke</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, linje %2 hoppet over: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>ingen gyldig oppføring</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>kupongen står allerede i en tidligere linje</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>ukjent type oppføring</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>hører ikke til noen kupong</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>beløpet er ugyldig</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Merket som spilt for %1: %n rekke, innsats %2.</numerusform>
            <numerusform>Merket som spilt for %1: %n rekker, innsats %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Disse rekkene er allerede merket som spilt for %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Ingen fullstendig rekke å merke.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>bare tall opp til 31: mange spiller bursdager og merkedager</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>bare tall opp til 10: de minste tallene spilles ofte sammen</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>bare tall fra 45: de største tallene spilles ofte sammen</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>like avstander (som 1-2-3-4-5 eller 5-10-15-20-25): et mønster svært mange velger</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>fire tall på rad: et populært mønster</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>tre tall på rad: et mye spilt mønster</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>alle i én rad i tallfeltet: linjer krysses ofte av</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>alle i én kolonne i tallfeltet: linjer krysses ofte av</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>alle på én diagonal i tallfeltet: linjer krysses ofte av</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>alle multipler av samme tall (som 7, 14, 21, 28, 35): en populær tallek</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>tre eller flere lykketall (3, 7, 9, 11, 13, 17): de velges særlig ofte</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>trukket før: publiserte vinnerrekker spilles ofte igjen</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Unngå populære rekker, høyeste popularitet</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Ingen rekke med popularitet (0-100) over verdien ved siden av. Populariteten anslår hvor mange andre som spiller samme rekke: den endrer ikke vinnersjansen, bare andelen av gevinsten.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Popularitet: %1 av %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Ikke noe kjent populært mønster.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Populariteten endrer ikke vinnersjansen. Den endrer bare andelen: vinner rekken, deler flere spillere gevinsten i dens premiegruppe.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Tall</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Pauser</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: det er for få trekninger i perioden for denne testen.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Tallene 1 til 54 kom mer ujevnt enn ren tilfeldighet pleier å gi (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Tallene 1 til 54 kom omtrent like ofte, slik man kan vente ved ren tilfeldighet (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Nº Clave 0 til 9 kom mer ujevnt enn ren tilfeldighet pleier å gi (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Nº Clave 0 til 9 kom omtrent like ofte, slik man kan vente ved ren tilfeldighet (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Pausene mellom to trekninger av samme tall avviker mer enn ren tilfeldighet pleier å gi (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Pausene mellom to trekninger av samme tall er så lange som man kan vente ved ren tilfeldighet (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Noen tallpar kom sammen oftere eller sjeldnere enn ren tilfeldighet pleier å gi (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Tallparene kom sammen så ofte som tilfeldigheten og hyppigheten av tallene deres gir grunn til å vente (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Trekninger med ugyldige tall, ikke talt med: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Tidligere trekninger endrer ikke sjansene i den neste: hver rekke har samme sjanse i hver trekning. Blant flere tester er en liten p-verdi nå og da å vente, også når trekningene er ren tilfeldighet.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Vurdert: %Ln trekning.</numerusform>
            <numerusform>Vurdert: %Ln trekninger.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>«%1» er ingen vanlig fil, innstillingene ble ikke lagret</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>«%1» er ingen vanlig fil, innstillingene der leses ikke</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>Nº Clave «%1» er ikke et tall fra 0 til 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>skrevet: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>Systemet er ikke bevist; det vurderes ikke.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Tilbaketest av systemet %1 med tallene %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Fra og med %1 er ingen trekning lagret.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Trekninger fra %1 til %2: %3, spilte rekker: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Premiegruppe	System	Tilfeldige rekker (forventet)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Trekninger med minst %1 av tallene dine: %2; i %3 av dem hadde en rekke minst %4 treff.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Sammenligning med tilfeldige rekker</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Systemets treff: %1, forventet med like mange tilfeldige rekker: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 av %2 tilfeldige kuponger (startverdi %3) fikk minst like mange treff (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Resultat: systemet gjorde det bedre enn tilfeldighetene.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Resultat: systemet gjorde det ikke bedre enn tilfeldighetene.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Tall for systemet</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>Talllisten har %1 tall; de 30 vanligste er tatt.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Systemet er ikke bevist og skrives ikke.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Mappen «%1» kan ikke opprettes.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Den gamle filen «%1» kan ikke fjernes.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>«%1» er verken et tall eller et område som 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>Området «%1» er tomt: det må være stigende.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Tallet %1 ligger ikke mellom 1 og 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>Garantien «%1» har ikke formen T/M, for eksempel 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Tallet %1 er valgt flere ganger.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>%1 tall er valgt; et system trenger minst 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>%1 tall er valgt; et system tar høyst 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>Garantien %1 av %2: det må være minst 2 treff.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>Garantien %1 av %2: treffene kan ikke være flere enn tallene som trekkes.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>Garantien %1 av %2: bare 5 tall trekkes.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Et fullsystem tar høyst 12 tall; %1 er valgt.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Fullsystem</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>alle rekker av tallene</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>kjent konstruksjon (hver kombinasjon nøyaktig én gang)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>grådig metode</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>simulert herding, fra det grådige systemet</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 rekker</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Innsats: %1 (%2 per rekke)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Schönheim-grense: minst %1 rekker</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Tellegrense: minst %1 rekker</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Grådig system: %1 rekker</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Ikke bevist: rekken %1 er ikke en rekke av fem av de valgte tallene.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Ikke bevist: %1 av %2 kombinasjoner av %3 tall møter ingen rekke i %4 tall, for eksempel %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Bevist: hver av de %1 kombinasjonene av 5 tall er en rekke.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Bevist: hver av de %1 kombinasjonene av %2 tall møter en rekke i minst %3 tall.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>System %1 med %2 tall: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Funnet med: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Avbrutt: det beste systemet som var funnet til da.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Søker …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Fant ikke noe system.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Trukket blant tallene dine</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 tall</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>minst %1 treff</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln rekkefil skrevet: %1</numerusform>
            <numerusform>%Ln rekkefiler skrevet, den første: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % ferdig</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline krever et antall tilfeldige kuponger fra 1 til %1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Tilfeldighetskontroll</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mine kuponger...</translation>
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
        <translation>Premiegruppe %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Mine kuponger</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>År:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Innsats per rekke:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Trekning</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Rekker</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Innsats</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Beste premiegruppe</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Gevinst (fylt inn av deg)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Kontroller nå</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Eksporter CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Alle år</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Rekke %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>ikke trukket ennå</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>ingen gevinst</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Kuponger: %1, av dem kontrollert: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Innsats: %1 · Vunnet: %2 · Saldo: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Gevinster per premiegruppe: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Ikke et beløp: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Tilfeldighetskontroll</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Kjikvadrat</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Frihetsgrader</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>p-verdi</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Eksporter CSV...</translation>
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
        <translation>for eksempel 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Velg…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Fra talllisten</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Tallene dine (6 til 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Fullsystem: alle rekker (høyst 12 tall)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 treff hvis %2 av tallene dine trekkes</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Garanti:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>som innstilt under «Nº Clave», per kupong</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0 til 9 etter tur</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Innsats per rekke:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analyse mot tilfeldighetene</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Lukk</translation>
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
        <translation>Merk som spilt</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mine kuponger...</translation>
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
        <translation>«%1» er ingen vanlig fil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>«%1» er %2 byte stor, høyst %3 leses</translation>
    </message>
</context>
</TS>
