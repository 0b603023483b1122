<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="de_DE">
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
        <translation>forventede en dato, fem tal og Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>ikke en dato: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>dato uden for perioden, som programmet gemmer (2005-02-06 til 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>tal %1 ligger ikke mellem 1 og 54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>tal %1 forekommer to gange</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>Nº Clave ligger ikke mellem 0 og 9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>sidste værdi ligger ikke mellem 0 og 255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>linje %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>længere end %1 tegn</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>ingen trækning fundet</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>De hidtidige trækninger stilles fortsat til rådighed: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>Kan ikke åbne »%1« (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>Kan ikke læse »%1« (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>Kan ikke skrive »%1« (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>Kan ikke oprette »%1« (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>Kan ikke erstatte »%1« (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>Kan ikke slette »%1« (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>Kan ikke flytte »%1« (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>Kan ikke omdøbe »%1« til »%2« (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>Kan ikke låse »%1« (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>Kan ikke låse »%1«</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Kan ikke oprette mappen »%1«</translation>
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
        <translation>et andet program holder låsen</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>adgang nægtet</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>ukendt fejl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>»%1« findes og bevares</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>filen findes ikke</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>ikke en almindelig fil</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>Intet PEM-certifikat i »%1«</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Ikke en webadresse: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Kun https-adresser er tilladt: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Mere end %1 omdirigeringer</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Ingen forbindelse efter %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>Svaret tog længere end %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Forespørgsel annulleret</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Ingen data i %1 ms</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Kan ikke lytte på %1 port %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>Ingen privat PEM-nøgle i »%1«</translation>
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
        <translation>Der er ikke gemt nogen trækninger.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>I den valgte periode er der ingen trækning.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Reglernes virkning</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>tilladte rækker</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>udelukket</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>forkastede trækninger</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>alle regler tilsammen</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Talt over alle 31.625.100 mulige rækker (5 af 54 og Nº Clave 0-9) som række 1 i en beregning til slutdatoen. Forkastede trækninger: hvor mange trækninger i perioden reglen alene ville have forkastet som række 1 i en beregning dagen før.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>ingen gevinst</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Præmiekategori: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Præmiekategori: %1 (chance %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Sammenligning med tilfældige rækker</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Forventet ved tilfældige rækker	uden Nº Clave	med Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Vurderede rækker: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Indstillingernes rigtige: %1   forventet ved tilfældige rækker: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 af %2 tilfældige kuponer (startværdi %3) fik mindst lige så mange rigtige (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Resultat: indstillingerne klarede sig bedre end tilfældet (færre end 5 % af de tilfældige kuponer var mindst lige så gode).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Resultat: indstillingerne klarede sig ikke bedre end tilfældet.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Ingen række blev vurderet; en sammenligning er ikke mulig.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Fejl: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Bemærk: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>ugyldig dato (dagnummer %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>trækningen står efter trækningen den %1 (forkert rækkefølge)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>to trækninger samme dag</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Ændret trækningsdag: %n trækning om %1 i stedet for %2</numerusform>
            <numerusform>Ændret trækningsdag: %n trækninger om %1 i stedet for %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Tal uden for 1-54: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave uden for 0-9: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Tal gentaget: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>Kontrollen af trækningsdataene fandt fejl:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Trækningsdataene er i orden.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Kontrollér data</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Reglernes virkning...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analyse mod tilfældet</translation>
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
        <translation>Søgning CSV...</translation>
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
        <translation>Afbrudt</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n uge uden trækning</numerusform>
            <numerusform>%n uger uden trækning</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Pause i trækningerne i foråret 2020, %n uge uden trækning</numerusform>
            <numerusform>Pause i trækningerne i foråret 2020, %n uger uden trækning</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>sidste trækning er %n dag gammel</numerusform>
            <numerusform>sidste trækning er %n dage gammel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Bemærk: den senest gemte trækning er fra %1 (%n dag gammel). Opdater venligst trækningerne.</numerusform>
            <numerusform>Bemærk: den senest gemte trækning er fra %1 (%n dage gammel). Opdater venligst trækningerne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Trækninger %n dag gamle!</numerusform>
            <numerusform>Trækninger %n dage gamle!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>„%1“ står på 0: tallene fra den sidste trækning fjernes allerede fra tallisten, reglen kontrollerer ingen række.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; er ikke et gyldigt heltal</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Nøgleringen svarede ikke inden for %1 ms</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Genopbygningen blev afbrudt: gamle data gendannet</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Et andet program genopbygger »%1« lige nu; vent venligst, til det er færdigt.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Tjenesten kan ikke nås: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>Tjenesten %1 kan ikke nås (%2). Trækningsdataene blev ikke opdateret yderligere.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Importér trækninger…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Trækningsdata|*.csv;*.txt|Alle filer|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Hentet fra »%1« – nye trækninger: %2, erstattet: %3, uændret: %4, afviste linjer: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Første afviste linje: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Filen »%1« kan ikke læses: %2. Intet blev importeret.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Filen »%1« er tom. Intet blev importeret.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Filen »%1« er ikke en tekstfil. Intet blev importeret.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Filen »%1« er %2 byte stor, højst %3 er muligt. Intet blev importeret.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Filen »%1« indeholder ingen trækning, der kan bruges: %2. Intet blev importeret.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Gamle data bevaret</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Proxyporten &apos;%1&apos; ligger ikke mellem 1 og 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Resten af posten ignoreret</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Kun en dato fra 06.02.2005 til 31.12.9999 accepteres</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>Værdilisten »%1« blev ikke indlæst: linje %2 (»%3«) er ikke et heltal</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Vægtningerne giver %1 poster, højst %2 er muligt</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Filen »%1« blev skrevet, men der blev ikke fundet noget program til at åbne den.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>Adressen »%1« kunne ikke åbnes: ingen browser fundet.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>Datamappen »%1« kan ikke oprettes: DiVoziz arbejder med filerne i »%2«.</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Sprogfilerne mangler (»%1«): etiketter, tips og meddelelser forbliver, som de er.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>De medfølgende filer mangler (»%1«): DiVoziz starter uden sprogfiler, gevinstlyd og eksempelscript.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>»%1« kunne ikke kopieres til »%2«.</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>Kurvens adresse ville blive %1 tegn lang, højst %2 er muligt; intet blev åbnet</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>Kurvens adresse er ikke en gyldig internetadresse; intet blev åbnet: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 ikke gemt: ingen nøglering tilgængelig (gælder, til programmet lukkes)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>»%1« kunne ikke startes</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Click-Script »%1« er ikke en læsbar fil</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Click-Script »%1« er %2 byte stort, højst %3 er muligt</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Click-Script »%1« er ikke en tekstfil</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Det udfyldte Click-Script indeholder tegn, som »%1« ikke kan gemme i sin kodning</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Gevinst den %1: kategori %2 i række %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>oplysninger mangler eller er ugyldige</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>en række er ugyldig</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>ingen række</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, linje %2 sprunget over: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>ingen gyldig post</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>kuponen står allerede i en tidligere linje</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>ukendt type post</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>hører ikke til nogen kupon</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>beløbet er ugyldigt</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Markeret som spillet for %1: %n række, indsats %2.</numerusform>
            <numerusform>Markeret som spillet for %1: %n rækker, indsats %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Disse rækker er allerede markeret som spillet for %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Ingen fuldstændig række at markere.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>kun tal op til 31: mange spiller fødselsdage og mærkedage</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>kun tal op til 10: de mindste tal spilles ofte sammen</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>kun tal fra 45: de største tal spilles ofte sammen</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>lige store afstande (som 1-2-3-4-5 eller 5-10-15-20-25): et mønster, som rigtig mange vælger</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>fire tal i træk: et populært mønster</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>tre tal i træk: et ofte spillet mønster</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>alle i én række af talfeltet: linjer krydses ofte af</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>alle i én kolonne af talfeltet: linjer krydses ofte af</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>alle på én diagonal af talfeltet: linjer krydses ofte af</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>alle multipla af samme tal (som 7, 14, 21, 28, 35): en populær talleg</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>tre eller flere lykketal (3, 7, 9, 11, 13, 17): de vælges særlig ofte</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>trukket før: offentliggjorte vinderrækker spilles ofte igen</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Undgå populære rækker, højeste popularitet</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Ingen række, hvis popularitet (0-100) ligger over værdien ved siden af. Populariteten anslår, hvor mange andre der spiller samme række: den ændrer ikke vinderchancen, kun andelen af gevinsten.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Popularitet: %1 af %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Intet kendt populært mønster.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Populariteten ændrer ikke vinderchancen. Den ændrer kun andelen: vinder rækken, deler flere spillere gevinsten i dens kategori.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Tal</translation>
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
        <translation>%1: der er for få trækninger i perioden til denne test.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Tallene 1 til 54 kom mere ujævnt, end ren tilfældighed plejer at give (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Tallene 1 til 54 kom omtrent lige ofte, som man kan forvente ved ren tilfældighed (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Nº Clave 0 til 9 kom mere ujævnt, end ren tilfældighed plejer at give (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Nº Clave 0 til 9 kom omtrent lige ofte, som man kan forvente ved ren tilfældighed (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Pauserne mellem to trækninger af samme tal afviger mere, end ren tilfældighed plejer at give (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Pauserne mellem to trækninger af samme tal er så lange, som man kan forvente ved ren tilfældighed (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Nogle talpar kom sammen oftere eller sjældnere, end ren tilfældighed plejer at give (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Talparrene kom sammen så ofte, som tilfældigheden og hyppigheden af deres tal lader forvente (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Trækninger med ugyldige tal, ikke talt med: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Tidligere trækninger ændrer ikke chancerne i den næste: hver række har samme chance ved hver trækning. Blandt flere test må man af og til forvente en lille p-værdi, også når trækningerne er ren tilfældighed.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Vurderet: %Ln trækning.</numerusform>
            <numerusform>Vurderet: %Ln trækninger.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>»%1« er ikke en almindelig fil, indstillingerne blev ikke gemt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>»%1« er ikke en almindelig fil, dens indstillinger læses ikke</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>Nº Clave »%1« er ikke et tal fra 0 til 9.</translation>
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
        <translation>Tilbagetest af systemet %1 med tallene %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Fra og med %1 er der ingen trækning gemt.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Trækninger fra %1 til %2: %3, spillede rækker: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Præmiekategori	System	Tilfældige rækker (forventet)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Trækninger med mindst %1 af dine tal: %2; i %3 af dem havde en række mindst %4 rigtige.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Sammenligning med tilfældige rækker</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Systemets rigtige: %1, forventet med lige så mange tilfældige rækker: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 af %2 tilfældige kuponer (startværdi %3) fik mindst lige så mange rigtige (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Resultat: systemet klarede sig bedre end tilfældet.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Resultat: systemet klarede sig ikke bedre end tilfældet.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Tal til systemet</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>Tallisten har %1 tal; de 30 hyppigste er taget.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Systemet er ikke bevist og skrives ikke.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Mappen »%1« kan ikke oprettes.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Den gamle fil »%1« kan ikke fjernes.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>»%1« er hverken et tal eller et interval som 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>Intervallet »%1« er tomt: det skal være stigende.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Tallet %1 ligger ikke mellem 1 og 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>Garantien »%1« har ikke formen T/M, for eksempel 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Tallet %1 er valgt flere gange.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>Der er valgt %1 tal; et system skal bruge mindst 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>Der er valgt %1 tal; et system tager højst 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>Garantien %1 af %2: der skal være mindst 2 rigtige.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>Garantien %1 af %2: de rigtige må ikke være flere end de trukne tal.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>Garantien %1 af %2: der trækkes kun 5 tal.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Et fuldsystem tager højst 12 tal; der er valgt %1.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Fuldsystem</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 af %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>alle rækker af tallene</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>kendt konstruktion (hver kombination præcis én gang)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>grådig metode</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>simuleret udglødning, med start i det grådige system</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 rækker</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Indsats: %1 (%2 pr. række)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Schönheim-grænse: mindst %1 rækker</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Tællegrænse: mindst %1 rækker</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Grådigt system: %1 rækker</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Ikke bevist: rækken %1 er ikke en række af fem af de valgte tal.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Ikke bevist: %1 af %2 kombinationer af %3 tal møder ingen række i %4 tal, for eksempel %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Bevist: hver af de %1 kombinationer af 5 tal er en række.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Bevist: hver af de %1 kombinationer af %2 tal møder en række i mindst %3 tal.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>System %1 med %2 tal: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Fundet med: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Afbrudt: det bedste system, der var fundet indtil da.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Søger …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Intet system fundet.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Trukket blandt dine tal</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 tal</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>mindst %1 rigtige</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln rækkefil skrevet: %1</numerusform>
            <numerusform>%Ln rækkefiler skrevet, den første: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % færdig</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline kræver et antal tilfældige kuponer fra 1 til %1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Tilfældighedstest</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mine kuponer...</translation>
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
        <translation>Kategori %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Mine kuponer</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>År:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Indsats pr. række:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Trækning</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Rækker</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Indsats</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Bedste præmiekategori</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Gevinst (indtastet af dig)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Kontrollér nu</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Eksportér CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Alle år</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Række %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>ikke trukket endnu</translation>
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
        <translation>Kuponer: %1, heraf kontrolleret: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Indsats: %1 · Vundet: %2 · Saldo: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Gevinster pr. kategori: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Ikke et beløb: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Tilfældighedstest</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Chi i anden</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Frihedsgrader</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>p-værdi</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Eksportér CSV...</translation>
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
        <translation>Vælg…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Fra tallisten</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Dine tal (6 til 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Fuldsystem: alle rækker (højst 12 tal)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 rigtige, hvis %2 af dine tal trækkes</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Garanti:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>som indstillet under »Nº Clave«, pr. kupon</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0 til 9 på skift</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Indsats pr. række:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analyse mod tilfældet</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Luk</translation>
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
        <translation>Markér som spillet</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mine kuponer...</translation>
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
        <translation>»%1« er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>»%1« er %2 byte stor, højst %3 læses</translation>
    </message>
</context>
</TS>
