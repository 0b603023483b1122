<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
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
        <translation>(ongeldig)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>verwacht: een datum, vijf getallen en de Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>geen datum: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>datum buiten de periode die het programma opslaat (2005-02-06 tot 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>getal %1 ligt niet tussen 1 en 54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>getal %1 komt twee keer voor</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>Nº Clave ligt niet tussen 0 en 9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>laatste waarde ligt niet tussen 0 en 255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>langer dan %1 tekens</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>geen trekking gevonden</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>De eerdere trekkingen blijven beschikbaar: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>Kan &quot;%1&quot; niet openen (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>Kan &quot;%1&quot; niet lezen (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>Kan &quot;%1&quot; niet schrijven (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>Kan &quot;%1&quot; niet aanmaken (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>Kan &quot;%1&quot; niet vervangen (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>Kan &quot;%1&quot; niet verwijderen (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>Kan &quot;%1&quot; niet verplaatsen (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>Kan &quot;%1&quot; niet hernoemen naar &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>Kan &quot;%1&quot; niet vergrendelen (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>Kan &quot;%1&quot; niet vergrendelen</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Kan de map &quot;%1&quot; niet aanmaken</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>de map kon niet naar de schijf worden geschreven</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>een ander programma houdt de vergrendeling vast</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>geen toestemming</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>&quot;%1&quot; bestaat en blijft bewaard</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>Geen PEM-certificaat in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Geen webadres: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Alleen https-adressen zijn toegestaan: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Meer dan %1 omleidingen</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Geen verbinding na %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>Het antwoord duurde langer dan %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Verzoek afgebroken</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Al %1 ms geen gegevens</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Kan niet luisteren op %1 poort %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>Geen persoonlijke PEM-sleutel in &quot;%1&quot;</translation>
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
        <translation>Er zijn geen trekkingen opgeslagen.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>In de gekozen periode ligt geen trekking.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Effect van de regels</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>toegelaten rijen</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>uitgesloten</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>verworpen trekkingen</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>alle regels samen</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Geteld over alle 31.625.100 mogelijke rijen (5 uit 54 en Nº Clave 0-9) als rij 1 van een berekening op de einddatum. Verworpen trekkingen: hoeveel trekkingen uit de periode de regel alleen als rij 1 van een berekening op de dag ervoor zou hebben verworpen.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>geen prijs</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Prijsklasse: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Prijsklasse: %1 (kans %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Vergelijking met willekeurige rijen</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Verwacht bij willekeurige rijen	zonder Nº Clave	met Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Beoordeelde rijen: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Treffers van de instellingen: %1   verwacht bij willekeurige rijen: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 van %2 willekeurige formulieren (startwaarde %3) haalden minstens zoveel treffers (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Resultaat: de instellingen deden het beter dan het toeval (minder dan 5 % van de willekeurige formulieren was minstens zo goed).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Resultaat: de instellingen deden het niet beter dan het toeval.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Er is geen rij beoordeeld; een vergelijking is niet mogelijk.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Fout: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Opmerking: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>ongeldige datum (dagnummer %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>trekking staat achter de trekking van %1 (verkeerde volgorde)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>twee trekkingen op dezelfde dag</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Andere trekkingsdag: %n trekking op %1 in plaats van op %2</numerusform>
            <numerusform>Andere trekkingsdag: %n trekkingen op %1 in plaats van op %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Getal buiten 1-54: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave buiten 0-9: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Getal dubbel: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>De controle van de trekkingsgegevens heeft fouten gevonden:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>De trekkingsgegevens zijn in orde.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Gegevens controleren</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Effect van de regels...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analyse tegen het toeval</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Beoordeling CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Zoeken CSV...</translation>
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
        <translation>Afgebroken</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n week zonder trekking</numerusform>
            <numerusform>%n weken zonder trekking</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Pauze van de trekkingen in het voorjaar van 2020, %n week zonder trekking</numerusform>
            <numerusform>Pauze van de trekkingen in het voorjaar van 2020, %n weken zonder trekking</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>laatste trekking is %n dag oud</numerusform>
            <numerusform>laatste trekking is %n dagen oud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Let op: de laatst opgeslagen trekking is van %1 (%n dag oud). Werk de trekkingen bij.</numerusform>
            <numerusform>Let op: de laatst opgeslagen trekking is van %1 (%n dagen oud). Werk de trekkingen bij.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Trekkingen %n dag oud!</numerusform>
            <numerusform>Trekkingen %n dagen oud!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>&quot;%1&quot; staat op 0: de getallen van de laatste trekking worden al uit de getallenlijst verwijderd, de regel controleert geen enkele rij.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>De sleutelbos heeft niet binnen %1 ms geantwoord</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Opnieuw opbouwen onderbroken: oude gegevens hersteld</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Een ander programma bouwt &quot;%1&quot; op dit moment opnieuw op; wacht tot het klaar is.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Dienst niet bereikbaar: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>De dienst %1 is niet bereikbaar (%2). De trekkingsgegevens zijn niet verder bijgewerkt.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Trekkingen importeren…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Trekkingsgegevens|*.csv;*.txt|Alle bestanden|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Overgenomen uit &quot;%1&quot; – nieuwe trekkingen: %2, vervangen: %3, ongewijzigd: %4, geweigerde regels: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Eerste geweigerde regel: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gelezen: %2. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Het bestand &quot;%1&quot; is leeg. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Het bestand &quot;%1&quot; is geen tekstbestand. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Het bestand &quot;%1&quot; is %2 bytes groot, hoogstens %3 zijn mogelijk. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Het bestand &quot;%1&quot; bevat geen bruikbare trekking: %2. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Oude gegevens behouden</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Proxypoort &apos;%1&apos; ligt niet tussen 1 en 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Rest van het record genegeerd</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Alleen een datum van 06.02.2005 tot 31.12.9999 wordt geaccepteerd</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>De waardelijst &quot;%1&quot; is niet geladen: regel %2 (&quot;%3&quot;) is geen geheel getal</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>De wegingen geven %1 items, hoogstens %2 zijn mogelijk</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Het bestand &quot;%1&quot; is geschreven, maar er is geen programma gevonden om het te openen.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>Het adres &quot;%1&quot; kon niet worden geopend: geen browser gevonden.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>De gegevensmap &quot;%1&quot; kan niet worden aangemaakt: DiVoziz werkt met de bestanden in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>De taalbestanden ontbreken (&quot;%1&quot;): opschriften, tips en meldingen blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>De meegeleverde bestanden ontbreken (&quot;%1&quot;): DiVoziz start zonder taalbestanden, winstgeluid en voorbeeldscript.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>&quot;%1&quot; kon niet naar &quot;%2&quot; worden gekopieerd.</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>Het winkelwagenadres zou %1 tekens lang zijn, hoogstens %2 zijn mogelijk; er is niets geopend</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>Het winkelwagenadres is geen geldig internetadres; er is niets geopend: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 niet opgeslagen: geen sleutelbos bereikbaar (geldt tot het programma sluit)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>&quot;%1&quot; kon niet worden gestart</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Het Click-Script &quot;%1&quot; is geen leesbaar bestand</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Het Click-Script &quot;%1&quot; is %2 bytes groot, hoogstens %3 zijn mogelijk</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Het Click-Script &quot;%1&quot; is geen tekstbestand</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Het ingevulde Click-Script bevat tekens die &quot;%1&quot; in zijn codering niet kan opslaan</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Prijs op %1: klasse %2 in rij %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>gegevens ontbreken of zijn ongeldig</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>een rij is ongeldig</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>geen rij</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, regel %2 overgeslagen: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>geen geldige invoer</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>het formulier staat al in een eerdere regel</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>onbekende soort invoer</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>hoort bij geen enkel formulier</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>het bedrag is ongeldig</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Als gespeeld gemarkeerd voor %1: %n rij, inzet %2.</numerusform>
            <numerusform>Als gespeeld gemarkeerd voor %1: %n rijen, inzet %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Deze rijen zijn al als gespeeld gemarkeerd voor %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Geen volledige rij om te markeren.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>alleen getallen tot 31: velen spelen verjaardagen en gedenkdagen</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>alleen getallen tot 10: de kleinste getallen worden vaak samen gespeeld</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>alleen getallen vanaf 45: de grootste getallen worden vaak samen gespeeld</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>gelijke afstanden (zoals 1-2-3-4-5 of 5-10-15-20-25): een patroon dat heel velen kiezen</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>vier getallen op rij: een geliefd patroon</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>drie getallen op rij: een vaak gespeeld patroon</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>allemaal in één rij van het getallenveld: lijnen worden vaak aangekruist</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>allemaal in één kolom van het getallenveld: lijnen worden vaak aangekruist</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>allemaal op één diagonaal van het getallenveld: lijnen worden vaak aangekruist</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>allemaal veelvouden van hetzelfde getal (zoals 7, 14, 21, 28, 35): een geliefd getallenspel</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>drie of meer geluksgetallen (3, 7, 9, 11, 13, 17): die worden bijzonder vaak gekozen</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>al eens getrokken: gepubliceerde winnende rijen worden vaak opnieuw gespeeld</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Populaire rijen vermijden, hoogste populariteit</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Geen rij waarvan de populariteit (0-100) boven de waarde ernaast ligt. De populariteit schat hoeveel anderen dezelfde rij spelen: ze verandert de winkans niet, alleen het aandeel in de prijs.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Populariteit: %1 van %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Geen bekend populair patroon.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Populariteit verandert de winkans niet. Ze verandert alleen het aandeel: wint de rij, dan delen meer spelers de prijs van haar klasse.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Pauzes</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Paren</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: voor deze test liggen te weinig trekkingen in de periode.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>De getallen 1 tot 54 kwamen ongelijkmatiger dan puur toeval meestal geeft (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>De getallen 1 tot 54 kwamen ongeveer even vaak, zoals bij puur toeval te verwachten is (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>De Nº Clave 0 tot 9 kwamen ongelijkmatiger dan puur toeval meestal geeft (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>De Nº Clave 0 tot 9 kwamen ongeveer even vaak, zoals bij puur toeval te verwachten is (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>De pauzes tussen twee trekkingen van hetzelfde getal wijken sterker af dan puur toeval meestal geeft (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>De pauzes tussen twee trekkingen van hetzelfde getal zijn zo lang als bij puur toeval te verwachten is (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Sommige getallenparen kwamen vaker of minder vaak samen dan puur toeval meestal geeft (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>De getallenparen kwamen zo vaak samen als het toeval en de frequentie van hun getallen doen verwachten (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Trekkingen met ongeldige getallen, niet meegeteld: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Eerdere trekkingen veranderen de kansen van de volgende niet: elke rij heeft bij elke trekking dezelfde kans. Onder meerdere tests is af en toe een kleine p-waarde te verwachten, ook als de trekkingen puur toeval zijn.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Beoordeeld: %Ln trekking.</numerusform>
            <numerusform>Beoordeeld: %Ln trekkingen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>&quot;%1&quot; is geen gewoon bestand, de instellingen zijn niet opgeslagen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>&quot;%1&quot; is geen gewoon bestand, de instellingen ervan worden niet gelezen</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>De Nº Clave &quot;%1&quot; is geen getal van 0 tot 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>geschreven: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>Het systeem is niet bewezen; het wordt niet beoordeeld.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Terugtest van het systeem %1 met de getallen %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Vanaf %1 is geen trekking opgeslagen.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Trekkingen van %1 tot %2: %3, gespeelde rijen: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Prijsklasse	Systeem	Willekeurige rijen (verwacht)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Trekkingen met minstens %1 van uw getallen: %2; in %3 daarvan had een rij minstens %4 treffers.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Vergelijking met willekeurige rijen</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Treffers van het systeem: %1, verwacht bij evenveel willekeurige rijen: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 van %2 willekeurige formulieren (startwaarde %3) haalden minstens zoveel treffers (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Resultaat: het systeem deed het beter dan het toeval.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Resultaat: het systeem deed het niet beter dan het toeval.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Getallen voor het systeem</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>De getallenlijst bevat %1 getallen; de 30 vaakste zijn genomen.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Het systeem is niet bewezen en wordt niet geschreven.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>De map &quot;%1&quot; kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Het oude bestand &quot;%1&quot; kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>&quot;%1&quot; is geen getal en geen bereik zoals 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>Het bereik &quot;%1&quot; is leeg: het moet oplopen.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Het getal %1 ligt niet tussen 1 en 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>De garantie &quot;%1&quot; heeft niet de vorm T/M, bijvoorbeeld 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Het getal %1 is meer dan eens gekozen.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>Er zijn %1 getallen gekozen; een systeem heeft er minstens 6 nodig.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>Er zijn %1 getallen gekozen; een systeem neemt er hoogstens 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>De garantie %1 uit %2: er moeten minstens 2 treffers zijn.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>De garantie %1 uit %2: de treffers mogen niet meer zijn dan de getrokken getallen.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>De garantie %1 uit %2: er worden maar 5 getallen getrokken.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Een volsysteem neemt hoogstens 12 getallen; er zijn %1 gekozen.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Volsysteem</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 uit %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>alle rijen van de getallen</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>bekende constructie (elke combinatie precies één keer)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>greedy-methode</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>simulated annealing, vanaf het greedy-systeem</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 rijen</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Inzet: %1 (%2 per rij)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Schönheim-grens: minstens %1 rijen</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Telgrens: minstens %1 rijen</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Greedy-systeem: %1 rijen</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Niet bewezen: de rij %1 is geen rij van vijf van de gekozen getallen.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Niet bewezen: %1 van %2 combinaties van %3 getallen raken geen rij met %4 getallen, bijvoorbeeld %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Bewezen: elk van de %1 combinaties van 5 getallen is een rij.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Bewezen: elk van de %1 combinaties van %2 getallen raakt een rij met minstens %3 getallen.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>Systeem %1 met %2 getallen: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Gevonden met: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Afgebroken: het beste systeem dat tot dan toe gevonden is.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Bezig met zoeken …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Geen systeem gevonden.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Getrokken uit uw getallen</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 getallen</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>min. %1 treffers</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln rijbestand geschreven: %1</numerusform>
            <numerusform>%Ln rijbestanden geschreven, het eerste: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % klaar</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline vraagt een aantal willekeurige formulieren van 1 tot %1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Toevalstoets</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mijn formulieren...</translation>
    </message>
</context>
<context>
    <name>divoziz::MainWindow</name>
    <message>
        <source>System…</source>
        <translation>Systeem…</translation>
    </message>
</context>
<context>
    <name>divoziz::PlayedSheetsDialog</name>
    <message>
        <source>Kategorie %1 (%2)</source>
        <translation>Klasse %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Mijn formulieren</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Jaar:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Inzet per rij:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Trekking</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Inzet</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Beste prijsklasse</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Prijs (zelf ingevuld)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>CSV exporteren...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Alle jaren</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Rij %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>nog niet getrokken</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>geen prijs</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Formulieren: %1, waarvan gecontroleerd: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Inzet: %1 · Gewonnen: %2 · Saldo: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Prijzen per klasse: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Geen bedrag: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Toevalstoets</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Chi-kwadraat</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Vrijheidsgraden</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>p-waarde</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>CSV exporteren...</translation>
    </message>
</context>
<context>
    <name>divoziz::SystemDialog</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>etwa 1,5,9-20</source>
        <translation>bijvoorbeeld 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Uit de getallenlijst</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Uw getallen (6 tot 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Volsysteem: alle rijen (hoogstens 12 getallen)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 treffers als %2 van uw getallen getrokken worden</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Garantie:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>zoals ingesteld op &quot;Nº Clave&quot;, per formulier</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>vast</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0 tot 9 om de beurt</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Inzet per rij:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analyse tegen het toeval</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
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
        <translation>Als gespeeld markeren</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mijn formulieren...</translation>
    </message>
    <message>
        <source>System…</source>
        <translation>Systeem…</translation>
    </message>
</context>
<context>
    <name>textfiles</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei</source>
        <translation>&quot;%1&quot; is geen gewoon bestand</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>&quot;%1&quot; is %2 bytes groot, hoogstens %3 worden gelezen</translation>
    </message>
</context>
</TS>
