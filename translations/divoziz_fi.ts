<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="de_DE">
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
        <translation>(virheellinen)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>odotettiin päivämäärää, viittä numeroa ja Nº Clave -numeroa</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>ei päivämäärä: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>päivämäärä ohjelman tallentaman jakson ulkopuolella (2005-02-06 – 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>numero %1 ei ole välillä 1..54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>numero %1 esiintyy kahdesti</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>Nº Clave ei ole välillä 0..9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>viimeinen arvo ei ole välillä 0..255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>rivi %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>pidempi kuin %1 merkkiä</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>arvontaa ei löytynyt</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>Aiemmat arvonnat ovat edelleen tarjolla: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>Tiedostoa ”%1” ei voi avata (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>Tiedostoa ”%1” ei voi lukea (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>Tiedostoa ”%1” ei voi kirjoittaa (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>Tiedostoa ”%1” ei voi luoda (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>Tiedostoa ”%1” ei voi korvata (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>Tiedostoa ”%1” ei voi poistaa (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>Tiedostoa ”%1” ei voi siirtää (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>Tiedostoa ”%1” ei voi nimetä uudelleen nimelle ”%2” (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>Tiedostoa ”%1” ei voi lukita (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>Tiedostoa ”%1” ei voi lukita</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Kansiota ”%1” ei voi luoda</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>se on kansio</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>kansiota ei saatu kirjoitettua levylle</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>toinen ohjelma pitää lukkoa</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>ei käyttöoikeutta</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>tuntematon virhe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>”%1” on olemassa ja säilytetään</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>tiedostoa ei ole</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>Tiedostossa ”%1” ei ole PEM-varmennetta</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Ei verkko-osoite: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Vain https-osoitteet sallitaan: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Yli %1 uudelleenohjausta</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Ei yhteyttä %1 ms:n jälkeen</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>Vastaus kesti yli %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Pyyntö peruttu</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Ei tietoja %1 ms:iin</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Ei voi kuunnella osoitetta %1 porttia %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>Tiedostossa ”%1” ei ole yksityistä PEM-avainta</translation>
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
        <translation>Arvontoja ei ole tallennettu.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>Valitulla jaksolla ei ole arvontaa.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Sääntöjen vaikutus</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Sääntö</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>sallitut rivit</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>poissuljettu</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>hylätyt arvonnat</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>kaikki säännöt yhdessä</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Laskettu kaikista 31 625 100 mahdollisesta rivistä (5/54 ja Nº Clave 0-9) loppupäivän laskennan rivinä 1. Hylätyt arvonnat: kuinka monta jakson arvontaa sääntö yksinään olisi hylännyt edellisen päivän laskennan rivinä 1.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>ei voittoa</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Voittoluokka: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Voittoluokka: %1 (todennäköisyys %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Vertailu satunnaisiin riveihin</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Odotettu satunnaisilla riveillä	ilman Nº Clave -numeroa	Nº Clave -numeron kanssa</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Arvioidut rivit: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Asetusten osumat: %1   odotettu satunnaisilla riveillä: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1/%2 satunnaisesta kupongista (siemenluku %3) sai vähintään yhtä monta osumaa (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Tulos: asetukset pärjäsivät sattumaa paremmin (alle 5 % satunnaisista kupongeista oli vähintään yhtä hyviä).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Tulos: asetukset eivät pärjänneet sattumaa paremmin.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Yhtään riviä ei arvioitu; vertailu ei ole mahdollinen.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Virhe: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Huomautus: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>virheellinen päivämäärä (päivänumero %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>arvonta on päivän %1 arvonnan jäljessä (väärä järjestys)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>kaksi arvontaa samana päivänä</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Arvontapäivä vaihtunut: %1 eikä %2, %n arvonta</numerusform>
            <numerusform>Arvontapäivä vaihtunut: %1 eikä %2, %n arvontaa</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Numero välin 1-54 ulkopuolella: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave välin 0-9 ulkopuolella: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Numero kahdesti: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>Arvontatietojen tarkistus löysi virheitä:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Arvontatiedot ovat kunnossa.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Tarkista tiedot</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Sääntöjen vaikutus...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analyysi sattumaan verrattuna</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Arviointi CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Haku CSV...</translation>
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
        <translation>Keskeytetty</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n viikko ilman arvontaa</numerusform>
            <numerusform>%n viikkoa ilman arvontaa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Tauko arvonnoissa keväällä 2020, %n viikko ilman arvontaa</numerusform>
            <numerusform>Tauko arvonnoissa keväällä 2020, %n viikkoa ilman arvontaa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>viimeisin arvonta on %n päivän vanha</numerusform>
            <numerusform>viimeisin arvonta on %n päivää vanha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Huomio: viimeisin tallennettu arvonta on päivältä %1 (%n päivän vanha). Päivitä arvonnat.</numerusform>
            <numerusform>Huomio: viimeisin tallennettu arvonta on päivältä %1 (%n päivää vanha). Päivitä arvonnat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Arvonnat %n päivän vanhoja!</numerusform>
            <numerusform>Arvonnat %n päivää vanhoja!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>”%1” on 0: viimeisen arvonnan numerot poistetaan jo numeroluettelosta, sääntö ei tarkista yhtään riviä.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; ei ole kelvollinen kokonaisluku</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Avainnippu ei vastannut %1 ms:n kuluessa</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Uudelleenrakennus keskeytyi: vanhat tiedot palautettu</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Toinen ohjelma rakentaa tiedostoa ”%1” juuri nyt uudelleen; odota, kunnes se on valmis.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Palvelu ei ole tavoitettavissa: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>Palvelua %1 ei tavoiteta (%2). Arvontatietoja ei päivitetty pidemmälle.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Tuo arvontoja…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Arvontatiedot|*.csv;*.txt|Kaikki tiedostot|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Otettu tiedostosta ”%1” – uudet arvonnat: %2, korvattu: %3, ennallaan: %4, hylätyt rivit: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Ensimmäinen hylätty rivi: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Tiedostoa ”%1” ei voi lukea: %2. Mitään ei tuotu.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Tiedosto ”%1” on tyhjä. Mitään ei tuotu.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Tiedosto ”%1” ei ole tekstitiedosto. Mitään ei tuotu.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Tiedosto ”%1” on %2 tavua, enintään %3 on mahdollista. Mitään ei tuotu.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Tiedostossa ”%1” ei ole käyttökelpoista arvontaa: %2. Mitään ei tuotu.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Vanhat tiedot säilytetty</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Välityspalvelimen portti &apos;%1&apos; ei ole välillä 1–65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Tietueen loppu ohitettu</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Vain päivämäärä väliltä 06.02.2005–31.12.9999 hyväksytään</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>Arvoluetteloa ”%1” ei ladattu: rivi %2 (”%3”) ei ole kokonaisluku</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Painotukset antavat %1 merkintää, enintään %2 on mahdollista</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Tiedosto ”%1” kirjoitettiin, mutta sen avaamiseen ei löytynyt ohjelmaa.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>Osoitetta ”%1” ei voitu avata: selainta ei löytynyt.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>Datakansiota ”%1” ei voi luoda: DiVoziz käyttää kansion ”%2” tiedostoja.</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Kielitiedostot puuttuvat (”%1”): otsikot, vihjeet ja ilmoitukset pysyvät ennallaan.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>Mukana tulevat tiedostot puuttuvat (”%1”): DiVoziz käynnistyy ilman kielitiedostoja, voittoääntä ja esimerkkiskriptiä.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>Tiedostoa ”%1” ei voitu kopioida kohteeseen ”%2”.</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>Ostoskorin osoite olisi %1 merkkiä pitkä, enintään %2 on mahdollista; mitään ei avattu</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>Ostoskorin osoite ei ole kelvollinen internetosoite; mitään ei avattu: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2:ta ei tallennettu: avainnippua ei tavoiteta (voimassa ohjelman loppuun)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>Ohjelmaa ”%1” ei voitu käynnistää</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Click-Script ”%1” ei ole luettava tiedosto</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Click-Script ”%1” on %2 tavua, enintään %3 on mahdollista</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Click-Script ”%1” ei ole tekstitiedosto</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Täytetty Click-Script sisältää merkkejä, joita ”%1” ei voi tallentaa omassa koodauksessaan</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Voitto %1: luokka %2 rivillä %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>tietoja puuttuu tai ne ovat virheellisiä</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>rivi on virheellinen</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>ei riviä</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, rivi %2 ohitettu: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>ei kelvollinen merkintä</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>kuponki on jo aiemmalla rivillä</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>tuntematon merkinnän laji</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>ei kuulu mihinkään kuponkiin</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>summa on virheellinen</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Merkitty pelatuksi %1: %n rivi, panos %2.</numerusform>
            <numerusform>Merkitty pelatuksi %1: %n riviä, panos %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Nämä rivit on jo merkitty pelatuiksi %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Ei täydellistä riviä merkittäväksi.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>vain numeroita 31:een asti: moni pelaa syntymäpäiviä ja merkkipäiviä</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>vain numeroita 10:een asti: pienimpiä numeroita pelataan usein yhdessä</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>vain numeroita 45:stä alkaen: suurimpia numeroita pelataan usein yhdessä</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>tasavälit (kuten 1-2-3-4-5 tai 5-10-15-20-25): kuvio, jonka hyvin moni valitsee</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>neljä peräkkäistä numeroa: suosittu kuvio</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>kolme peräkkäistä numeroa: usein pelattu kuvio</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>kaikki numeroruudukon samalla rivillä: viivoja rastitetaan usein</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>kaikki numeroruudukon samassa sarakkeessa: viivoja rastitetaan usein</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>kaikki numeroruudukon samalla lävistäjällä: viivoja rastitetaan usein</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>kaikki saman luvun monikertoja (kuten 7, 14, 21, 28, 35): suosittu numeroleikki</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>kolme tai useampi onnennumero (3, 7, 9, 11, 13, 17): niitä valitaan erityisen usein</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>arvottu jo aiemmin: julkaistuja voittorivejä pelataan usein uudelleen</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Vältä suosittuja rivejä, suurin suosio</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Ei yhtään riviä, jonka suosio (0-100) ylittää vieressä olevan arvon. Suosio arvioi, moniko muu pelaa samaa riviä: se ei muuta voittomahdollisuutta, vain osuutta voitosta.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Suosio: %1/%2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Ei tunnettua suosittua kuviota.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Suosio ei muuta voittomahdollisuutta. Se muuttaa vain osuutta: jos rivi voittaa, useampi pelaaja jakaa sen luokan voiton.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Numerot</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Tauot</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Parit</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: jaksolla on liian vähän arvontoja tähän testiin.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Numerot 1–54 tulivat epätasaisemmin kuin puhdas sattuma yleensä antaa (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Numerot 1–54 tulivat suunnilleen yhtä usein, kuten puhtaalta sattumalta voi odottaa (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Nº Clave -numerot 0–9 tulivat epätasaisemmin kuin puhdas sattuma yleensä antaa (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Nº Clave -numerot 0–9 tulivat suunnilleen yhtä usein, kuten puhtaalta sattumalta voi odottaa (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Saman numeron kahden arvonnan väliset tauot poikkeavat enemmän kuin puhdas sattuma yleensä antaa (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Saman numeron kahden arvonnan väliset tauot ovat niin pitkiä kuin puhtaalta sattumalta voi odottaa (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Jotkin numeroparit tulivat yhdessä useammin tai harvemmin kuin puhdas sattuma yleensä antaa (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Numeroparit tulivat yhdessä niin usein kuin sattuma ja niiden numeroiden yleisyys antavat odottaa (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Arvonnat, joissa on virheellisiä numeroita, ei laskettu: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Menneet arvonnat eivät muuta seuraavan mahdollisuuksia: jokaisella rivillä on joka arvonnassa sama mahdollisuus. Useiden testien joukossa pieni p-arvo on odotettavissa silloin tällöin, vaikka arvonnat olisivat puhdasta sattumaa.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Arvioitu: %Ln arvonta.</numerusform>
            <numerusform>Arvioitu: %Ln arvontaa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>”%1” ei ole tavallinen tiedosto, asetuksia ei tallennettu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>”%1” ei ole tavallinen tiedosto, sen asetuksia ei lueta</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>Nº Clave ”%1” ei ole luku väliltä 0–9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>kirjoitettu: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>Järjestelmää ei ole todistettu; sitä ei arvioida.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Järjestelmän %1 takautuva testi numeroilla %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Päivästä %1 alkaen ei ole tallennettu arvontaa.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Arvonnat %1–%2: %3, pelatut rivit: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Voittoluokka	Järjestelmä	Satunnaiset rivit (odotettu)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Arvonnat, joissa vähintään %1 numeroistasi: %2; niistä %3:ssa jollakin rivillä oli vähintään %4 osumaa.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Vertailu satunnaisiin riveihin</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Järjestelmän osumat: %1, odotettu yhtä monella satunnaisella rivillä: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1/%2 satunnaisesta kupongista (siemenluku %3) sai vähintään yhtä monta osumaa (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Tulos: järjestelmä pärjäsi sattumaa paremmin.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Tulos: järjestelmä ei pärjännyt sattumaa paremmin.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Järjestelmän numerot</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>Numeroluettelossa on %1 numeroa; mukaan otetaan 30 yleisintä.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Järjestelmää ei ole todistettu, eikä sitä kirjoiteta.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Kansiota ”%1” ei voi luoda.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Vanhaa tiedostoa ”%1” ei voi poistaa.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>”%1” ei ole numero eikä väli kuten 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>Väli ”%1” on tyhjä: sen on oltava nouseva.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Numero %1 ei ole välillä 1–54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>Takuu ”%1” ei ole muotoa T/M, esimerkiksi 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Numero %1 on valittu useaan kertaan.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>Valittuna on %1 numeroa; järjestelmä tarvitsee vähintään 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>Valittuna on %1 numeroa; järjestelmä ottaa enintään 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>Takuu %1/%2: osumia on oltava vähintään 2.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>Takuu %1/%2: osumia ei voi olla enempää kuin arvottuja numeroita.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>Takuu %1/%2: arvotaan vain 5 numeroa.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Täysjärjestelmä ottaa enintään 12 numeroa; valittuna on %1.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Täysjärjestelmä</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>numeroiden kaikki rivit</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>tunnettu rakenne (jokainen yhdistelmä täsmälleen kerran)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>ahne menetelmä</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>simuloitu jäähdytys ahneesta järjestelmästä alkaen</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 riviä</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Panos: %1 (%2 riviltä)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Schönheimin raja: vähintään %1 riviä</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Laskentaraja: vähintään %1 riviä</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Ahne järjestelmä: %1 riviä</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Ei todistettu: rivi %1 ei ole viiden valitun numeron rivi.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Ei todistettu: %1/%2 yhdistelmää %3 numerosta ei kohtaa yhtäkään riviä %4 numerossa, esimerkiksi %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Todistettu: jokainen %1 yhdistelmästä 5 numerosta on rivi.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Todistettu: jokainen %1 yhdistelmästä %2 numerosta kohtaa rivin vähintään %3 numerossa.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>Järjestelmä %1, %2 numeroa: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Löytänyt: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Keskeytetty: paras siihen mennessä löydetty järjestelmä.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Haetaan …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Järjestelmää ei löytynyt.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Arvottu numeroistasi</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 numeroa</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>väh. %1 osumaa</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln rivitiedosto kirjoitettu: %1</numerusform>
            <numerusform>%Ln rivitiedostoa kirjoitettu, ensimmäinen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % valmis</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline vaatii satunnaisten kuponkien määrän väliltä 1–%1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Satunnaisuustesti</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Omat kupongit...</translation>
    </message>
</context>
<context>
    <name>divoziz::MainWindow</name>
    <message>
        <source>System…</source>
        <translation>Järjestelmä…</translation>
    </message>
</context>
<context>
    <name>divoziz::PlayedSheetsDialog</name>
    <message>
        <source>Kategorie %1 (%2)</source>
        <translation>Luokka %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Omat kupongit</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Vuosi:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Panos riviltä:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Arvonta</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Rivit</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Panos</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Paras voittoluokka</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Voitto (itse syötetty)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Tarkista nyt</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Vie CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Kaikki vuodet</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Rivi %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>ei vielä arvottu</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>ei voittoa</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Kupongit: %1, joista tarkistettu: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Panos: %1 · Voitettu: %2 · Tase: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Voitot luokittain: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ei yhtään</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Ei summa: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Satunnaisuustesti</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Khii toiseen</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Vapausasteet</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>p-arvo</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Vie CSV...</translation>
    </message>
</context>
<context>
    <name>divoziz::SystemDialog</name>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>etwa 1,5,9-20</source>
        <translation>esimerkiksi 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Valitse…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Numeroluettelosta</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Numerosi (6–30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Täysjärjestelmä: kaikki rivit (enintään 12 numeroa)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 osumaa, jos %2 numeroistasi arvotaan</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Takuu:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>kuten asetettu kohdassa ”Nº Clave”, kupongittain</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>kiinteä</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0–9 vuorotellen</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Panos riviltä:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Laske</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analyysi sattumaan verrattuna</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Pysäytä</translation>
    </message>
</context>
<context>
    <name>divoziz::TipPage</name>
    <message>
        <source>Als gespielt merken</source>
        <translation>Merkitse pelatuksi</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Omat kupongit...</translation>
    </message>
    <message>
        <source>System…</source>
        <translation>Järjestelmä…</translation>
    </message>
</context>
<context>
    <name>textfiles</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei</source>
        <translation>”%1” ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>”%1” on %2 tavua, enintään %3 luetaan</translation>
    </message>
</context>
</TS>
