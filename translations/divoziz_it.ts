<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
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
        <translation>(non valida)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>attesi: una data, cinque numeri e il Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>non è una data: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>data fuori dal periodo che il programma memorizza (2005-02-06 - 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>il numero %1 non è tra 1 e 54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>il numero %1 compare due volte</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>il Nº Clave non è tra 0 e 9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>l&apos;ultimo valore non è tra 0 e 255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>più lunga di %1 caratteri</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>nessuna estrazione trovata</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>Le estrazioni precedenti restano disponibili: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>Impossibile aprire &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>Impossibile leggere &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>Impossibile scrivere &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>Impossibile creare &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>Impossibile sostituire &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>Impossibile eliminare &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>Impossibile spostare &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>Impossibile rinominare &quot;%1&quot; in &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>Impossibile bloccare &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>Impossibile bloccare &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Impossibile creare la cartella &quot;%1&quot;</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>non è stato possibile scrivere la cartella sul disco</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>un altro programma detiene il blocco</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>&quot;%1&quot; esiste e viene conservato</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>Nessun certificato PEM in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Non è un indirizzo web: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Sono ammessi solo indirizzi https: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Più di %1 reindirizzamenti</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Nessuna connessione dopo %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>La risposta ha richiesto più di %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Richiesta annullata</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Nessun dato da %1 ms</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Impossibile restare in ascolto su %1 porta %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>Nessuna chiave privata PEM in &quot;%1&quot;</translation>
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
        <translation>Non ci sono estrazioni memorizzate.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>Nel periodo scelto non c&apos;è nessuna estrazione.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Effetto delle regole</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>colonne ammesse</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>escluse</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>estrazioni scartate</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>tutte le regole insieme</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Contato su tutte le 31.625.100 colonne possibili (5 su 54 e Nº Clave 0-9) come colonna 1 di un calcolo alla data finale. Estrazioni scartate: quante estrazioni del periodo la regola da sola avrebbe scartato come colonna 1 di un calcolo del giorno prima.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>nessuna vincita</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Categoria di vincita: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Categoria di vincita: %1 (probabilità %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Confronto con colonne casuali</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Atteso con colonne casuali	senza Nº Clave	con Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Colonne valutate: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Punti delle impostazioni: %1   attesi con colonne casuali: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 schedine casuali su %2 (seme %3) hanno ottenuto almeno altrettanti punti (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Risultato: le impostazioni hanno fatto meglio del caso (meno del 5 % delle schedine casuali è stato almeno altrettanto buono).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Risultato: le impostazioni non hanno fatto meglio del caso.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Nessuna colonna è stata valutata; un confronto non è possibile.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Errore: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>data non valida (numero del giorno %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>l&apos;estrazione segue quella del %1 (ordine errato)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>due estrazioni nello stesso giorno</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Cambio del giorno di estrazione: %n estrazione di %1 invece che di %2</numerusform>
            <numerusform>Cambio del giorno di estrazione: %n estrazioni di %1 invece che di %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Numero fuori da 1-54: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave fuori da 0-9: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Numero ripetuto: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>Il controllo dei dati delle estrazioni ha trovato errori:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>I dati delle estrazioni sono in ordine.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Controlla dati</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Effetto delle regole...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analisi rispetto al caso</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Valutazione CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Ricerca CSV...</translation>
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
        <translation>Interrotto</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n settimana senza estrazione</numerusform>
            <numerusform>%n settimane senza estrazione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Pausa delle estrazioni nella primavera 2020, %n settimana senza estrazione</numerusform>
            <numerusform>Pausa delle estrazioni nella primavera 2020, %n settimane senza estrazione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>l&apos;ultima estrazione risale a %n giorno fa</numerusform>
            <numerusform>l&apos;ultima estrazione risale a %n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Attenzione: l&apos;ultima estrazione memorizzata è del %1 (%n giorno fa). Aggiornare le estrazioni.</numerusform>
            <numerusform>Attenzione: l&apos;ultima estrazione memorizzata è del %1 (%n giorni fa). Aggiornare le estrazioni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Estrazioni vecchie di %n giorno!</numerusform>
            <numerusform>Estrazioni vecchie di %n giorni!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>«%1» è a 0: i numeri dell&apos;ultima estrazione sono già tolti dalla lista dei numeri, la regola non controlla nessuna colonna.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; non è un numero intero valido</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Il portachiavi non ha risposto entro %1 ms</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Ricostruzione interrotta: vecchi dati ripristinati</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Un altro programma sta ricostruendo &quot;%1&quot; proprio ora; attendere che abbia finito.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Servizio non raggiungibile: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>Il servizio %1 non è raggiungibile (%2). I dati delle estrazioni non sono stati aggiornati oltre.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Importa estrazioni…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Dati delle estrazioni|*.csv;*.txt|Tutti i file|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Ripreso da &quot;%1&quot; – nuove estrazioni: %2, sostituite: %3, invariate: %4, righe rifiutate: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Prima riga rifiutata: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Il file &quot;%1&quot; non si può leggere: %2. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Il file &quot;%1&quot; è vuoto. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Il file &quot;%1&quot; non è un file di testo. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Il file &quot;%1&quot; è di %2 byte, al massimo sono possibili %3. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Il file &quot;%1&quot; non contiene nessuna estrazione utilizzabile: %2. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Vecchi dati conservati</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>La porta proxy &apos;%1&apos; non è tra 1 e 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Resto del record ignorato</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Si accetta solo una data dal 06.02.2005 al 31.12.9999</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>La lista di valori &quot;%1&quot; non è stata caricata: la riga %2 (&quot;%3&quot;) non è un numero intero</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>I pesi danno %1 voci, al massimo ne sono possibili %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Il file &quot;%1&quot; è stato scritto, ma non è stato trovato nessun programma per aprirlo.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>Impossibile aprire l&apos;indirizzo &quot;%1&quot;: nessun browser trovato.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>Impossibile creare la cartella dati &quot;%1&quot;: DiVoziz lavora con i file in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Mancano i file di lingua (&quot;%1&quot;): etichette, suggerimenti e messaggi restano come sono.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>Mancano i file forniti (&quot;%1&quot;): DiVoziz si avvia senza file di lingua, suono di vincita e script di esempio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>Impossibile copiare &quot;%1&quot; in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>L&apos;indirizzo del carrello sarebbe lungo %1 caratteri, al massimo ne sono possibili %2; non è stato aperto nulla</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>L&apos;indirizzo del carrello non è un indirizzo Internet valido; non è stato aperto nulla: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 non salvato: nessun portachiavi raggiungibile (vale fino alla chiusura del programma)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>Impossibile avviare &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Il Click-Script &quot;%1&quot; non è un file leggibile</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Il Click-Script &quot;%1&quot; è di %2 byte, al massimo sono possibili %3</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Il Click-Script &quot;%1&quot; non è un file di testo</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Il Click-Script compilato contiene caratteri che &quot;%1&quot; non può salvare nella sua codifica</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Vincita del %1: categoria %2 nella colonna %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>dati mancanti o non validi</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>una colonna non è valida</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>nessuna colonna</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, riga %2 saltata: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>voce non valida</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>la schedina è già in una riga precedente</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>tipo di voce sconosciuto</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>non appartiene a nessuna schedina</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>l&apos;importo non è valido</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Segnato come giocato per il %1: %n colonna, puntata %2.</numerusform>
            <numerusform>Segnato come giocato per il %1: %n colonne, puntata %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Queste colonne sono già segnate come giocate per il %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Nessuna colonna completa da segnare.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>solo numeri fino a 31: molti giocano compleanni e anniversari</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>solo numeri fino a 10: i numeri più piccoli vengono spesso giocati insieme</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>solo numeri da 45: i numeri più grandi vengono spesso giocati insieme</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>distanze uguali (come 1-2-3-4-5 o 5-10-15-20-25): uno schema che scelgono moltissimi</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>quattro numeri consecutivi: uno schema amato</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>tre numeri consecutivi: uno schema giocato spesso</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>tutti in una riga della griglia: le linee vengono segnate spesso</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>tutti in una colonna della griglia: le linee vengono segnate spesso</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>tutti su una diagonale della griglia: le linee vengono segnate spesso</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>tutti multipli dello stesso numero (come 7, 14, 21, 28, 35): un gioco di numeri amato</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>tre o più numeri fortunati (3, 7, 9, 11, 13, 17): vengono scelti particolarmente spesso</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>già estratta: le combinazioni vincenti pubblicate vengono spesso rigiocate</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Evita colonne popolari, popolarità massima</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Nessuna colonna la cui popolarità (0-100) superi il valore accanto. La popolarità stima quanti altri giocano la stessa colonna: non cambia la probabilità di vincere, solo la quota della vincita.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Popolarità: %1 su %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Nessuno schema popolare noto.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>La popolarità non cambia la probabilità di vincere. Cambia solo la quota: se la colonna vince, più giocatori si dividono la vincita della sua categoria.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Ritardi</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Coppie</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: nel periodo ci sono troppo poche estrazioni per questo test.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>I numeri da 1 a 54 sono usciti in modo più disuguale di quanto dia di solito il puro caso (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>I numeri da 1 a 54 sono usciti all&apos;incirca con la stessa frequenza, come c&apos;è da aspettarsi dal puro caso (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>I Nº Clave da 0 a 9 sono usciti in modo più disuguale di quanto dia di solito il puro caso (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>I Nº Clave da 0 a 9 sono usciti all&apos;incirca con la stessa frequenza, come c&apos;è da aspettarsi dal puro caso (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Le pause tra due uscite dello stesso numero si discostano più di quanto dia di solito il puro caso (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Le pause tra due uscite dello stesso numero sono lunghe quanto c&apos;è da aspettarsi dal puro caso (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Alcune coppie di numeri sono uscite insieme più o meno spesso di quanto dia di solito il puro caso (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Le coppie di numeri sono uscite insieme tanto spesso quanto fanno attendere il caso e la frequenza dei loro numeri (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Estrazioni con numeri non validi, non contate: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Le estrazioni passate non cambiano le probabilità della prossima: ogni colonna ha la stessa probabilità a ogni estrazione. Tra più test è normale trovare ogni tanto un valore p piccolo, anche se le estrazioni sono puro caso.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Valutata: %Ln estrazione.</numerusform>
            <numerusform>Valutate: %Ln estrazioni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>&quot;%1&quot; non è un file normale, le impostazioni non sono state salvate</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>&quot;%1&quot; non è un file normale, le sue impostazioni non vengono lette</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>Il Nº Clave &quot;%1&quot; non è un numero da 0 a 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>scritto: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>Il sistema non è dimostrato; non viene valutato.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Test retrospettivo del sistema %1 con i numeri %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Dal %1 in poi non è memorizzata nessuna estrazione.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Estrazioni dal %1 al %2: %3, colonne giocate: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Categoria di vincita	Sistema	Colonne casuali (attese)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Estrazioni con almeno %1 dei vostri numeri: %2; in %3 di esse una colonna aveva almeno %4 punti.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Confronto con colonne casuali</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Punti del sistema: %1, attesi con altrettante colonne casuali: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 schedine casuali su %2 (seme %3) hanno ottenuto almeno altrettanti punti (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Risultato: il sistema ha fatto meglio del caso.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Risultato: il sistema non ha fatto meglio del caso.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Numeri per il sistema</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>La lista dei numeri ne contiene %1; si prendono i 30 più frequenti.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Il sistema non è dimostrato e non viene scritto.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Impossibile creare la cartella &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Impossibile rimuovere il vecchio file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>&quot;%1&quot; non è né un numero né un intervallo come 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>L&apos;intervallo &quot;%1&quot; è vuoto: deve essere crescente.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Il numero %1 non è tra 1 e 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>La garanzia &quot;%1&quot; non ha la forma T/M, per esempio 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Il numero %1 è scelto più volte.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>Sono scelti %1 numeri; un sistema ne richiede almeno 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>Sono scelti %1 numeri; un sistema ne prende al massimo 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>La garanzia %1 su %2: servono almeno 2 punti.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>La garanzia %1 su %2: i punti non possono superare i numeri estratti.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>La garanzia %1 su %2: vengono estratti solo 5 numeri.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Un sistema integrale prende al massimo 12 numeri; ne sono scelti %1.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Sistema integrale</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>tutte le colonne dei numeri</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>costruzione nota (ogni combinazione esattamente una volta)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>metodo greedy</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>simulated annealing, a partire dal sistema greedy</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 colonne</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Puntata: %1 (%2 per colonna)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Limite di Schönheim: almeno %1 colonne</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Limite di conteggio: almeno %1 colonne</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Sistema greedy: %1 colonne</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Non dimostrato: la colonna %1 non è una colonna di cinque dei numeri scelti.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Non dimostrato: %1 di %2 combinazioni di %3 numeri non incontrano nessuna colonna con %4 numeri, per esempio %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Dimostrato: ognuna delle %1 combinazioni di 5 numeri è una colonna.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Dimostrato: ognuna delle %1 combinazioni di %2 numeri incontra una colonna con almeno %3 numeri.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>Sistema %1 con %2 numeri: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Trovato con: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Interrotto: il miglior sistema trovato fin lì.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Ricerca in corso …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Nessun sistema trovato.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Estratti tra i vostri numeri</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 numeri</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>almeno %1 punti</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln file di colonne scritto: %1</numerusform>
            <numerusform>%Ln file di colonne scritti, il primo: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % completato</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline richiede un numero di schedine casuali da 1 a %1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Test del caso</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Le mie schedine...</translation>
    </message>
</context>
<context>
    <name>divoziz::MainWindow</name>
    <message>
        <source>System…</source>
        <translation>Sistema…</translation>
    </message>
</context>
<context>
    <name>divoziz::PlayedSheetsDialog</name>
    <message>
        <source>Kategorie %1 (%2)</source>
        <translation>Categoria %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Le mie schedine</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Anno:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Puntata per colonna:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Estrazione</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Puntata</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Miglior categoria di vincita</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Vincita (inserita da voi)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Esporta CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Tutti gli anni</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Colonna %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>non ancora estratta</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>nessuna vincita</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Schedine: %1, di cui controllate: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Puntata: %1 · Vinto: %2 · Bilancio: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Vincite per categoria: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Non è un importo: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Test del caso</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Chi quadrato</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Gradi di libertà</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>Valore p</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Esporta CSV...</translation>
    </message>
</context>
<context>
    <name>divoziz::SystemDialog</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>etwa 1,5,9-20</source>
        <translation>per esempio 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Dalla lista dei numeri</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>I vostri numeri (da 6 a 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Sistema integrale: tutte le colonne (al massimo 12 numeri)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 punti se escono %2 dei vostri numeri</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Garanzia:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>come impostato in &quot;Nº Clave&quot;, per schedina</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>fisso</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>da 0 a 9 a turno</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Puntata per colonna:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analisi rispetto al caso</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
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
        <translation>Segna come giocata</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Le mie schedine...</translation>
    </message>
    <message>
        <source>System…</source>
        <translation>Sistema…</translation>
    </message>
</context>
<context>
    <name>textfiles</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei</source>
        <translation>&quot;%1&quot; non è un file normale</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>&quot;%1&quot; è di %2 byte, al massimo se ne leggono %3</translation>
    </message>
</context>
</TS>
