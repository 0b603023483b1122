<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
        <translation>(invalid)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>expected a date, five numbers and the Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>not a date: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>date outside the range the program stores (2005-02-06 to 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>number %1 is not within 1..54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>number %1 occurs twice</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>Nº Clave is not within 0..9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>last value is not within 0..255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>longer than %1 characters</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>no draw found</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>The draws so far are still being served: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>Cannot open &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>Cannot read &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>Cannot write &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>Cannot create &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>Cannot replace &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>Cannot delete &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>Cannot move &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>Cannot rename &quot;%1&quot; to &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>Cannot lock &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>Cannot lock &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Cannot create the folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>the folder could not be written to disk</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>another program holds the lock</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>&quot;%1&quot; exists and is kept</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>No PEM certificate in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Not a web address: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Only https addresses are allowed: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>More than %1 redirects</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>No connection after %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>The answer took longer than %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Request cancelled</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>No data for %1 ms</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Cannot listen on %1 port %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>No PEM private key in &quot;%1&quot;</translation>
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
        <translation>No draws are stored.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>There is no draw in the chosen period.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Effect of the rules</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>rows allowed</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>excluded</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>rejected draws</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>all rules together</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Counted over all 31,625,100 possible rows (5 out of 54 and Nº Clave 0-9) as tip 1 of a calculation for the end date. Rejected draws: how many draws of the period the rule alone would have rejected as tip 1 of a calculation on the day before.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>no prize</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Prize category: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Prize category: %1 (odds %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Comparison with random tips</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Expected for random rows	without Nº Clave	with Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Rows evaluated: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Hits of the settings: %1   expected for random tips: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 of %2 random sheets (seed %3) reached at least as many hits (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Result: the settings did better than chance (fewer than 5 % of the random sheets were at least as good).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Result: the settings did no better than chance.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>No row was evaluated; a comparison is not possible.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>invalid date (day number %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>draw stands after the draw of %1 (wrong order)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>two draws on the same day</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Change of draw day: %n draw on %1 instead of %2</numerusform>
            <numerusform>Change of draw day: %n draws on %1 instead of %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Number outside 1-54: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave outside 0-9: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Number repeated: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>The check of the draw data found errors:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>The draw data are in order.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Check data</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Effect of the rules...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analysis against chance</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Evaluation CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Search CSV...</translation>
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
        <translation>Cancelled</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n week without a draw</numerusform>
            <numerusform>%n weeks without a draw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Draws paused in spring 2020, %n week without a draw</numerusform>
            <numerusform>Draws paused in spring 2020, %n weeks without a draw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>last draw is %n day old</numerusform>
            <numerusform>last draw is %n days old</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Attention: the last stored draw is from %1 (%n day old). Please update the draws.</numerusform>
            <numerusform>Attention: the last stored draw is from %1 (%n days old). Please update the draws.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Draws %n day old!</numerusform>
            <numerusform>Draws %n days old!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>&quot;%1&quot; is set to 0: the numbers of the last draw are already taken out of the number list, so the rule checks no row.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>The keyring did not answer within %1 ms</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Rebuild interrupted: old data restored</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Another program is rebuilding &quot;%1&quot; right now; please wait until it has finished.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Service unreachable: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>The service %1 cannot be reached (%2). The draw data were not updated any further.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Import draws…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Draw data|*.csv;*.txt|All files|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Taken from &quot;%1&quot; – new draws: %2, replaced: %3, unchanged: %4, lines refused: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>First refused line: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>The file &quot;%1&quot; cannot be read: %2. Nothing was imported.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>The file &quot;%1&quot; is empty. Nothing was imported.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>The file &quot;%1&quot; is not a text file. Nothing was imported.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>The file &quot;%1&quot; is %2 bytes large, at most %3 are possible. Nothing was imported.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>The file &quot;%1&quot; holds no draw that can be taken: %2. Nothing was imported.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Old data kept</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Proxy port &apos;%1&apos; is not between 1 and 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Rest of record ignored</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Only a date from 06.02.2005 to 31.12.9999 is accepted</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>The value list &quot;%1&quot; was not loaded: line %2 (&quot;%3&quot;) is not a whole number</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>The weights add up to %1 entries, at most %2 are possible</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>The file &quot;%1&quot; was written, but no program was found to open it.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>The address &quot;%1&quot; could not be opened: no browser found.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>The data folder &quot;%1&quot; cannot be created: DiVoziz works with the files in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>The language files are missing (&quot;%1&quot;): captions, hints and messages stay as they are.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>The supplied files are missing (&quot;%1&quot;): DiVoziz starts without language files, win sound and sample script.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>&quot;%1&quot; could not be copied to &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>The cart address would be %1 characters long, at most %2 are possible; nothing was opened</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>The cart address is not a valid internet address; nothing was opened: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 not saved: no keyring reachable (kept until the program ends)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>&quot;%1&quot; could not be started</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>The click script &quot;%1&quot; is not a readable file</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>The click script &quot;%1&quot; is %2 bytes large, at most %3 are possible</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>The click script &quot;%1&quot; is not a text file</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>The filled click script holds characters that &quot;%1&quot; cannot store in its encoding</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Win on %1: category %2 in row %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>details missing or invalid</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>a row is invalid</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>no row</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, line %2 skipped: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>not a valid entry</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>the sheet is already in an earlier line</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>unknown kind of entry</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>belongs to no sheet</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>the amount is invalid</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Marked as played for %1: %n row, stake %2.</numerusform>
            <numerusform>Marked as played for %1: %n rows, stake %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>These rows are already marked as played for %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>No complete row to mark.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>only numbers up to 31: many play birthdays and anniversaries</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>only numbers up to 10: the smallest numbers are often played together</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>only numbers from 45: the largest numbers are often played together</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>equal gaps (like 1-2-3-4-5 or 5-10-15-20-25): a pattern very many choose</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>four numbers in a row: a popular pattern</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>three numbers in a row: a frequently played pattern</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>all in one row of the number grid: lines are often marked</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>all in one column of the number grid: lines are often marked</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>all on one diagonal of the number grid: lines are often marked</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>all multiples of the same number (like 7, 14, 21, 28, 35): a popular number game</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>three or more lucky numbers (3, 7, 9, 11, 13, 17): they are chosen especially often</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>drawn before: published winning rows are often played again</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Avoid popular rows, highest popularity</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>No row whose popularity (0-100) lies above the value beside it. The popularity estimates how many others play the same row: it does not change the chance of a win, only the share of the prize.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Popularity: %1 of %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>No known popular pattern.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Popularity does not change the chance of a win. It only changes the share: if the row wins, more players share the prize of its category.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Gaps</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: there are too few draws in the period for this test.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>The numbers 1 to 54 came more unevenly than pure chance usually gives (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>The numbers 1 to 54 came about equally often, as pure chance would lead one to expect (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>The Nº Clave 0 to 9 came more unevenly than pure chance usually gives (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>The Nº Clave 0 to 9 came about equally often, as pure chance would lead one to expect (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>The gaps between two draws of the same number deviate more than pure chance usually gives (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>The gaps between two draws of the same number are as long as pure chance would lead one to expect (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Some pairs of numbers came together more or less often than pure chance usually gives (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>The pairs of numbers came together as often as chance and the frequency of their numbers would lead one to expect (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Draws with invalid numbers, not counted: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Past draws do not change the chances of the next one: every row has the same chance at every draw. Among several tests a small p-value now and then is to be expected, even when the draws are pure chance.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Evaluated: %Ln draw.</numerusform>
            <numerusform>Evaluated: %Ln draws.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>&quot;%1&quot; is not a regular file; the settings were not saved</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>&quot;%1&quot; is not a regular file; its settings are not read</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>The Nº Clave &quot;%1&quot; is not a number from 0 to 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>written: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>The system is not proven; it is not evaluated.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Back-test of the system %1 with the numbers %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>No draw is stored from %1 on.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Draws from %1 to %2: %3, rows played: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Prize category	System	Random rows (expected)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Draws with at least %1 of your numbers: %2; in %3 of them a row held at least %4 hits.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Comparison with random tips</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Hits of the system: %1, expected for as many random rows: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 of %2 random sheets (seed %3) reached at least as many hits (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Result: the system did better than chance.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Result: the system did no better than chance.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Numbers for the system</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>The number list holds %1 numbers; the 30 most frequent are taken.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>The system is not proven and is not written.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>The folder &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>The old file &quot;%1&quot; cannot be removed.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>&quot;%1&quot; is neither a number nor a range like 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>The range &quot;%1&quot; is empty: it must ascend.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>The number %1 is not between 1 and 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>The guarantee &quot;%1&quot; does not have the form T/M, such as 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>The number %1 is chosen more than once.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>%1 numbers are chosen; a system needs at least 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>%1 numbers are chosen; a system takes at most 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>The guarantee %1 out of %2: there must be at least 2 hits.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>The guarantee %1 out of %2: the hits may not be more than the numbers drawn.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>The guarantee %1 out of %2: only 5 numbers are drawn.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>A full system takes at most 12 numbers; %1 are chosen.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Full system</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 out of %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>all rows of the numbers</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>known construction (every combination exactly once)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>greedy method</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>simulated annealing, starting from the greedy system</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Stake: %1 (%2 per row)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Schönheim bound: at least %1 rows</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Counting bound: at least %1 rows</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Greedy system: %1 rows</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Not proven: the row %1 is not a row of five of the chosen numbers.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Not proven: %1 of %2 combinations of %3 numbers meet no row with %4 numbers, for example %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Proven: each of the %1 combinations of 5 numbers is a row.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Proven: each of the %1 combinations of %2 numbers meets a row with at least %3 numbers.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>System %1 with %2 numbers: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Found by: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Cancelled: the best system found so far.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Searching …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>No system found.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Drawn among your numbers</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 numbers</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>at least %1 hits</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln tip file written: %1</numerusform>
            <numerusform>%Ln tip files written, the first: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % done</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline needs a number of random sheets from 1 to %1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Randomness check</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>My sheets...</translation>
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
        <translation>Category %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>My sheets</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Stake per row:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Best prize category</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Prize (entered by you)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Check now</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>All years</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>not drawn yet</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>no prize</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Sheets: %1, of which checked: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Stake: %1 · Won: %2 · Balance: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Prizes per category: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Not an amount: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Randomness check</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Chi-square</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Degrees of freedom</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>p-value</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Export CSV...</translation>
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
        <translation>such as 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>From the number list</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Your numbers (6 to 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Full system: all rows (at most 12 numbers)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 hits if %2 of your numbers are drawn</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Guarantee:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>as set on &quot;Nº Clave&quot;, per sheet</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0 to 9 in turn</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Stake per row:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analysis against chance</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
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
        <translation>Mark as played</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>My sheets...</translation>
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
        <translation>&quot;%1&quot; is not a regular file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>&quot;%1&quot; is %2 bytes large, at most %3 are read</translation>
    </message>
</context>
</TS>
