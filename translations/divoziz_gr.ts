<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="de_DE">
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
        <translation>(μη έγκυρη)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>αναμένεται ημερομηνία, πέντε αριθμοί και ο Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>δεν είναι ημερομηνία: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>ημερομηνία εκτός της περιόδου που αποθηκεύει το πρόγραμμα (2005-02-06 έως 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>ο αριθμός %1 δεν είναι μεταξύ 1 και 54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>ο αριθμός %1 εμφανίζεται δύο φορές</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>ο Nº Clave δεν είναι μεταξύ 0 και 9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>η τελευταία τιμή δεν είναι μεταξύ 0 και 255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>γραμμή %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>μεγαλύτερη από %1 χαρακτήρες</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>δεν βρέθηκε καμία κλήρωση</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>Οι προηγούμενες κληρώσεις παραμένουν διαθέσιμες: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>Δεν είναι δυνατή η εγγραφή του «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>Δεν είναι δυνατή η δημιουργία του «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>Δεν είναι δυνατή η αντικατάσταση του «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>Δεν είναι δυνατή η διαγραφή του «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>Δεν είναι δυνατή η μετακίνηση του «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>Δεν είναι δυνατή η μετονομασία του «%1» σε «%2» (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>Δεν είναι δυνατό το κλείδωμα του «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>Δεν είναι δυνατό το κλείδωμα του «%1»</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου «%1»</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>είναι φάκελος</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>ο φάκελος δεν γράφτηκε στον δίσκο</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>το κλείδωμα το κρατά άλλο πρόγραμμα</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>δεν επιτρέπεται η πρόσβαση</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>το «%1» υπάρχει και διατηρείται</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>δεν υπάρχει τέτοιο αρχείο</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>Κανένα πιστοποιητικό PEM στο «%1»</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Δεν είναι διεύθυνση ιστού: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Επιτρέπονται μόνο διευθύνσεις https: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Περισσότερες από %1 ανακατευθύνσεις</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Καμία σύνδεση μετά από %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>Η απάντηση χρειάστηκε πάνω από %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Το αίτημα ακυρώθηκε</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Κανένα δεδομένο εδώ και %1 ms</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Δεν είναι δυνατή η ακρόαση στο %1, θύρα %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>Κανένα ιδιωτικό κλειδί PEM στο «%1»</translation>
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
        <translation>Δεν υπάρχουν αποθηκευμένες κληρώσεις.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>Στην επιλεγμένη περίοδο δεν υπάρχει κλήρωση.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Επίδραση των κανόνων</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Κανόνας</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>επιτρεπόμενες στήλες</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>αποκλεισμένες</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>απορριφθείσες κληρώσεις</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>όλοι οι κανόνες μαζί</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Μετρήθηκε σε όλες τις 31.625.100 δυνατές στήλες (5 από 54 και Nº Clave 0-9) ως στήλη 1 ενός υπολογισμού για την τελική ημερομηνία. Απορριφθείσες κληρώσεις: πόσες κληρώσεις της περιόδου θα απέρριπτε μόνος του ο κανόνας ως στήλη 1 ενός υπολογισμού της προηγούμενης ημέρας.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>χωρίς κέρδος</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Κατηγορία κέρδους: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Κατηγορία κέρδους: %1 (πιθανότητα %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Σύγκριση με τυχαίες στήλες</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Αναμενόμενο σε τυχαίες στήλες	χωρίς Nº Clave	με Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Αξιολογημένες στήλες: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Επιτυχίες των ρυθμίσεων: %1   αναμενόμενες σε τυχαίες στήλες: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 από %2 τυχαία δελτία (αρχική τιμή %3) πέτυχαν τουλάχιστον τόσες επιτυχίες (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Αποτέλεσμα: οι ρυθμίσεις τα πήγαν καλύτερα από την τύχη (λιγότερο από το 5 % των τυχαίων δελτίων ήταν τουλάχιστον εξίσου καλό).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Αποτέλεσμα: οι ρυθμίσεις δεν τα πήγαν καλύτερα από την τύχη.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Δεν αξιολογήθηκε καμία στήλη· σύγκριση δεν είναι δυνατή.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Σφάλμα: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Σημείωση: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>μη έγκυρη ημερομηνία (αριθμός ημέρας %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>η κλήρωση βρίσκεται μετά την κλήρωση της %1 (λάθος σειρά)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>δύο κληρώσεις την ίδια ημέρα</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Αλλαγή ημέρας κλήρωσης: %1 αντί για %2, %n κλήρωση</numerusform>
            <numerusform>Αλλαγή ημέρας κλήρωσης: %1 αντί για %2, %n κληρώσεις</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Αριθμός εκτός 1-54: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave εκτός 0-9: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Διπλός αριθμός: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>Ο έλεγχος των δεδομένων κληρώσεων βρήκε σφάλματα:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Τα δεδομένα κληρώσεων είναι εντάξει.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Έλεγχος δεδομένων</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Επίδραση των κανόνων...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Ανάλυση σε σύγκριση με την τύχη</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Αξιολόγηση CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Αναζήτηση CSV...</translation>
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
        <translation>Διακόπηκε</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n εβδομάδα χωρίς κλήρωση</numerusform>
            <numerusform>%n εβδομάδες χωρίς κλήρωση</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Παύση των κληρώσεων την άνοιξη του 2020, %n εβδομάδα χωρίς κλήρωση</numerusform>
            <numerusform>Παύση των κληρώσεων την άνοιξη του 2020, %n εβδομάδες χωρίς κλήρωση</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>η τελευταία κλήρωση είναι %n ημέρας</numerusform>
            <numerusform>η τελευταία κλήρωση είναι %n ημερών</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Προσοχή: η τελευταία αποθηκευμένη κλήρωση είναι της %1 (πριν από %n ημέρα). Ενημερώστε τις κληρώσεις.</numerusform>
            <numerusform>Προσοχή: η τελευταία αποθηκευμένη κλήρωση είναι της %1 (πριν από %n ημέρες). Ενημερώστε τις κληρώσεις.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Κληρώσεις %n ημέρας!</numerusform>
            <numerusform>Κληρώσεις %n ημερών!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>Το «%1» είναι στο 0: οι αριθμοί της τελευταίας κλήρωσης αφαιρούνται ήδη από τη λίστα αριθμών, ο κανόνας δεν ελέγχει καμία στήλη.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρος ακέραιος</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Η κλειδοθήκη δεν απάντησε μέσα σε %1 ms</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Η ανακατασκευή διακόπηκε: τα παλιά δεδομένα επανήλθαν</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Άλλο πρόγραμμα ανακατασκευάζει αυτή τη στιγμή το «%1»· περιμένετε να τελειώσει.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Η υπηρεσία δεν είναι προσβάσιμη: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>Η υπηρεσία %1 δεν είναι προσβάσιμη (%2). Τα δεδομένα κληρώσεων δεν ενημερώθηκαν περαιτέρω.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Εισαγωγή κληρώσεων…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Δεδομένα κληρώσεων|*.csv;*.txt|Όλα τα αρχεία|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Από το «%1» – νέες κληρώσεις: %2, αντικαταστάθηκαν: %3, αμετάβλητες: %4, απορρίφθηκαν γραμμές: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Πρώτη απορριφθείσα γραμμή: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Το αρχείο «%1» δεν διαβάζεται: %2. Δεν εισήχθη τίποτα.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Το αρχείο «%1» είναι κενό. Δεν εισήχθη τίποτα.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Το αρχείο «%1» δεν είναι αρχείο κειμένου. Δεν εισήχθη τίποτα.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Το αρχείο «%1» έχει μέγεθος %2 byte, επιτρέπονται το πολύ %3. Δεν εισήχθη τίποτα.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Το αρχείο «%1» δεν περιέχει αξιοποιήσιμη κλήρωση: %2. Δεν εισήχθη τίποτα.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Τα παλιά δεδομένα διατηρήθηκαν</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Η θύρα διακομιστή μεσολάβησης &apos;%1&apos; δεν είναι μεταξύ 1 και 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Το υπόλοιπο της εγγραφής αγνοήθηκε</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Γίνεται δεκτή μόνο ημερομηνία από 06.02.2005 έως 31.12.9999</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>Η λίστα τιμών «%1» δεν φορτώθηκε: η γραμμή %2 («%3») δεν είναι ακέραιος αριθμός</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Τα βάρη δίνουν %1 καταχωρίσεις, επιτρέπονται το πολύ %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Το αρχείο «%1» γράφτηκε, αλλά δεν βρέθηκε πρόγραμμα για να ανοίξει.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>Η διεύθυνση «%1» δεν άνοιξε: δεν βρέθηκε πρόγραμμα περιήγησης.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>Ο φάκελος δεδομένων «%1» δεν μπορεί να δημιουργηθεί: το DiVoziz δουλεύει με τα αρχεία στο «%2».</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Λείπουν τα αρχεία γλώσσας («%1»): οι ετικέτες, οι υποδείξεις και τα μηνύματα μένουν όπως είναι.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>Λείπουν τα παρεχόμενα αρχεία («%1»): το DiVoziz ξεκινά χωρίς αρχεία γλώσσας, ήχο κέρδους και παράδειγμα σεναρίου.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>Το «%1» δεν αντιγράφηκε στο «%2».</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>Η διεύθυνση του καλαθιού θα είχε %1 χαρακτήρες, επιτρέπονται το πολύ %2· δεν άνοιξε τίποτα</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>Η διεύθυνση του καλαθιού δεν είναι έγκυρη διεύθυνση Διαδικτύου· δεν άνοιξε τίποτα: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>Το TEXT2 δεν αποθηκεύτηκε: καμία κλειδοθήκη προσβάσιμη (ισχύει μέχρι το κλείσιμο του προγράμματος)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>Το «%1» δεν ξεκίνησε</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Το Click-Script «%1» δεν είναι αναγνώσιμο αρχείο</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Το Click-Script «%1» έχει μέγεθος %2 byte, επιτρέπονται το πολύ %3</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Το Click-Script «%1» δεν είναι αρχείο κειμένου</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Το συμπληρωμένο Click-Script περιέχει χαρακτήρες που το «%1» δεν μπορεί να αποθηκεύσει στην κωδικοποίησή του</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Κέρδος στις %1: κατηγορία %2 στη στήλη %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>λείπουν ή δεν είναι έγκυρα στοιχεία</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>μια στήλη δεν είναι έγκυρη</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>καμία στήλη</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, η γραμμή %2 παραλείφθηκε: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>μη έγκυρη καταχώριση</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>το δελτίο υπάρχει ήδη σε προηγούμενη γραμμή</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>άγνωστο είδος καταχώρισης</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>δεν ανήκει σε κανένα δελτίο</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>το ποσό δεν είναι έγκυρο</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Σημειώθηκε ως παιγμένο για τις %1: %n στήλη, ποσό %2.</numerusform>
            <numerusform>Σημειώθηκε ως παιγμένο για τις %1: %n στήλες, ποσό %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Αυτές οι στήλες έχουν ήδη σημειωθεί ως παιγμένες για τις %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Καμία πλήρης στήλη για σήμανση.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>μόνο αριθμοί έως 31: πολλοί παίζουν γενέθλια και επετείους</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>μόνο αριθμοί έως 10: οι μικρότεροι αριθμοί παίζονται συχνά μαζί</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>μόνο αριθμοί από 45: οι μεγαλύτεροι αριθμοί παίζονται συχνά μαζί</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>ίσες αποστάσεις (όπως 1-2-3-4-5 ή 5-10-15-20-25): ένα μοτίβο που διαλέγουν πάρα πολλοί</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>τέσσερις διαδοχικοί αριθμοί: ένα αγαπημένο μοτίβο</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>τρεις διαδοχικοί αριθμοί: ένα συχνά παιγμένο μοτίβο</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>όλοι σε μία γραμμή του πεδίου αριθμών: οι γραμμές σημειώνονται συχνά</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>όλοι σε μία στήλη του πεδίου αριθμών: οι γραμμές σημειώνονται συχνά</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>όλοι σε μία διαγώνιο του πεδίου αριθμών: οι γραμμές σημειώνονται συχνά</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>όλοι πολλαπλάσια του ίδιου αριθμού (όπως 7, 14, 21, 28, 35): ένα αγαπημένο παιχνίδι αριθμών</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>τρεις ή περισσότεροι τυχεροί αριθμοί (3, 7, 9, 11, 13, 17): επιλέγονται ιδιαίτερα συχνά</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>έχει ήδη κληρωθεί: οι δημοσιευμένες νικηφόρες στήλες ξαναπαίζονται συχνά</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Αποφυγή δημοφιλών στηλών, μέγιστη δημοτικότητα</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Καμία στήλη με δημοτικότητα (0-100) πάνω από την τιμή δίπλα. Η δημοτικότητα εκτιμά πόσοι άλλοι παίζουν την ίδια στήλη: δεν αλλάζει την πιθανότητα κέρδους, μόνο το μερίδιο στο κέρδος.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Δημοτικότητα: %1 από %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Κανένα γνωστό δημοφιλές μοτίβο.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Η δημοτικότητα δεν αλλάζει την πιθανότητα κέρδους. Αλλάζει μόνο το μερίδιο: αν η στήλη κερδίσει, περισσότεροι παίκτες μοιράζονται το κέρδος της κατηγορίας της.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Αριθμοί</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Παύσεις</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Ζεύγη</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: για αυτό το τεστ υπάρχουν πολύ λίγες κληρώσεις στην περίοδο.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Οι αριθμοί 1 έως 54 βγήκαν πιο άνισα απ&apos; ό,τι δίνει συνήθως η καθαρή τύχη (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Οι αριθμοί 1 έως 54 βγήκαν περίπου εξίσου συχνά, όπως αναμένεται από την καθαρή τύχη (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Οι Nº Clave 0 έως 9 βγήκαν πιο άνισα απ&apos; ό,τι δίνει συνήθως η καθαρή τύχη (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Οι Nº Clave 0 έως 9 βγήκαν περίπου εξίσου συχνά, όπως αναμένεται από την καθαρή τύχη (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Οι παύσεις ανάμεσα σε δύο κληρώσεις του ίδιου αριθμού αποκλίνουν περισσότερο απ&apos; ό,τι δίνει συνήθως η καθαρή τύχη (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Οι παύσεις ανάμεσα σε δύο κληρώσεις του ίδιου αριθμού έχουν το μήκος που αναμένεται από την καθαρή τύχη (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Ορισμένα ζεύγη αριθμών βγήκαν μαζί συχνότερα ή σπανιότερα απ&apos; ό,τι δίνει συνήθως η καθαρή τύχη (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Τα ζεύγη αριθμών βγήκαν μαζί τόσο συχνά όσο αναμένεται από την τύχη και τη συχνότητα των αριθμών τους (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Κληρώσεις με μη έγκυρους αριθμούς, δεν μετρήθηκαν: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Οι παλιές κληρώσεις δεν αλλάζουν τις πιθανότητες της επόμενης: κάθε στήλη έχει σε κάθε κλήρωση την ίδια πιθανότητα. Ανάμεσα σε πολλά τεστ αναμένεται πού και πού μια μικρή τιμή p, ακόμη κι αν οι κληρώσεις είναι καθαρή τύχη.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Αξιολογήθηκε: %Ln κλήρωση.</numerusform>
            <numerusform>Αξιολογήθηκαν: %Ln κληρώσεις.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>Το «%1» δεν είναι κανονικό αρχείο, οι ρυθμίσεις δεν αποθηκεύτηκαν</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>Το «%1» δεν είναι κανονικό αρχείο, οι ρυθμίσεις του δεν διαβάζονται</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>Ο Nº Clave «%1» δεν είναι αριθμός από 0 έως 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>γράφτηκε: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>Το σύστημα δεν είναι αποδεδειγμένο· δεν αξιολογείται.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Αναδρομικό τεστ του συστήματος %1 με τους αριθμούς %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Από τις %1 και μετά δεν είναι αποθηκευμένη καμία κλήρωση.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Κληρώσεις από %1 έως %2: %3, στήλες που παίχτηκαν: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Κατηγορία κέρδους	Σύστημα	Τυχαίες στήλες (αναμενόμενο)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Κληρώσεις με τουλάχιστον %1 από τους αριθμούς σας: %2· σε %3 από αυτές μια στήλη είχε τουλάχιστον %4 επιτυχίες.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Σύγκριση με τυχαίες στήλες</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Επιτυχίες του συστήματος: %1, αναμενόμενες με τόσες τυχαίες στήλες: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 από %2 τυχαία δελτία (αρχική τιμή %3) πέτυχαν τουλάχιστον τόσες επιτυχίες (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Αποτέλεσμα: το σύστημα τα πήγε καλύτερα από την τύχη.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Αποτέλεσμα: το σύστημα δεν τα πήγε καλύτερα από την τύχη.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Αριθμοί για το σύστημα</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>Η λίστα αριθμών έχει %1 αριθμούς· λαμβάνονται οι 30 συχνότεροι.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Το σύστημα δεν είναι αποδεδειγμένο και δεν γράφεται.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Ο φάκελος «%1» δεν μπορεί να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Το παλιό αρχείο «%1» δεν μπορεί να αφαιρεθεί.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>Το «%1» δεν είναι ούτε αριθμός ούτε εύρος όπως 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>Το εύρος «%1» είναι κενό: πρέπει να είναι αύξον.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Ο αριθμός %1 δεν είναι μεταξύ 1 και 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>Η εγγύηση «%1» δεν έχει τη μορφή T/M, π.χ. 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Ο αριθμός %1 έχει επιλεγεί πάνω από μία φορά.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>Έχουν επιλεγεί %1 αριθμοί· ένα σύστημα χρειάζεται τουλάχιστον 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>Έχουν επιλεγεί %1 αριθμοί· ένα σύστημα παίρνει το πολύ 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>Η εγγύηση %1 από %2: πρέπει να είναι τουλάχιστον 2 επιτυχίες.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>Η εγγύηση %1 από %2: οι επιτυχίες δεν μπορούν να είναι περισσότερες από τους κληρωμένους αριθμούς.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>Η εγγύηση %1 από %2: κληρώνονται μόνο 5 αριθμοί.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Ένα πλήρες σύστημα παίρνει το πολύ 12 αριθμούς· έχουν επιλεγεί %1.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Πλήρες σύστημα</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>όλες οι στήλες των αριθμών</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>γνωστή κατασκευή (κάθε συνδυασμός ακριβώς μία φορά)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>άπληστη μέθοδος</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>προσομοιωμένη ανόπτηση, από το άπληστο σύστημα</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 στήλες</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Ποσό: %1 (%2 ανά στήλη)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Φράγμα Schönheim: τουλάχιστον %1 στήλες</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Φράγμα μέτρησης: τουλάχιστον %1 στήλες</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Άπληστο σύστημα: %1 στήλες</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Δεν αποδείχθηκε: η στήλη %1 δεν είναι στήλη από πέντε από τους επιλεγμένους αριθμούς.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Δεν αποδείχθηκε: %1 από %2 συνδυασμούς %3 αριθμών δεν συναντούν καμία στήλη σε %4 αριθμούς, π.χ. %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Αποδείχθηκε: κάθε ένας από τους %1 συνδυασμούς 5 αριθμών είναι στήλη.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Αποδείχθηκε: κάθε ένας από τους %1 συνδυασμούς %2 αριθμών συναντά μια στήλη σε τουλάχιστον %3 αριθμούς.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>Σύστημα %1 με %2 αριθμούς: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Βρέθηκε με: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Διακόπηκε: το καλύτερο σύστημα που βρέθηκε ως τότε.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Αναζήτηση …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Δεν βρέθηκε σύστημα.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Κληρώθηκαν από τους αριθμούς σας</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 αριθμοί</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>τουλ. %1 επιτυχίες</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>Γράφτηκε %Ln αρχείο στηλών: %1</numerusform>
            <numerusform>Γράφτηκαν %Ln αρχεία στηλών, το πρώτο: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>Το --baseline χρειάζεται πλήθος τυχαίων δελτίων από 1 έως %1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Έλεγχος τυχαιότητας</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Τα δελτία μου...</translation>
    </message>
</context>
<context>
    <name>divoziz::MainWindow</name>
    <message>
        <source>System…</source>
        <translation>Σύστημα…</translation>
    </message>
</context>
<context>
    <name>divoziz::PlayedSheetsDialog</name>
    <message>
        <source>Kategorie %1 (%2)</source>
        <translation>Κατηγορία %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Τα δελτία μου</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Έτος:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Ποσό ανά στήλη:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Κλήρωση</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Στήλες</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Καλύτερη κατηγορία κέρδους</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Κέρδος (καταχωρημένο από εσάς)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Έλεγχος τώρα</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Εξαγωγή CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Όλα τα έτη</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Στήλη %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>δεν έχει κληρωθεί ακόμη</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>χωρίς κέρδος</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Δελτία: %1, από αυτά ελεγμένα: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Ποσό: %1 · Κέρδη: %2 · Ισοζύγιο: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Κέρδη ανά κατηγορία: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>κανένα</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Δεν είναι ποσό: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Έλεγχος τυχαιότητας</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Τεστ</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Χι τετράγωνο</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Βαθμοί ελευθερίας</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>Τιμή p</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Εξαγωγή CSV...</translation>
    </message>
</context>
<context>
    <name>divoziz::SystemDialog</name>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>etwa 1,5,9-20</source>
        <translation>π.χ. 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Επιλογή…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Από τη λίστα αριθμών</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Οι αριθμοί σας (6 έως 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Πλήρες σύστημα: όλες οι στήλες (το πολύ 12 αριθμοί)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 επιτυχίες αν κληρωθούν %2 από τους αριθμούς σας</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Εγγύηση:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>όπως έχει οριστεί στο «Nº Clave», ανά δελτίο</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>σταθερό</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0 έως 9 με τη σειρά</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Ποσό ανά στήλη:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Υπολογισμός</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Ανάλυση σε σύγκριση με την τύχη</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Διακοπή</translation>
    </message>
</context>
<context>
    <name>divoziz::TipPage</name>
    <message>
        <source>Als gespielt merken</source>
        <translation>Σήμανση ως παιγμένο</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Τα δελτία μου...</translation>
    </message>
    <message>
        <source>System…</source>
        <translation>Σύστημα…</translation>
    </message>
</context>
<context>
    <name>textfiles</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei</source>
        <translation>Το «%1» δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>Το «%1» έχει μέγεθος %2 byte, διαβάζονται το πολύ %3</translation>
    </message>
</context>
</TS>
