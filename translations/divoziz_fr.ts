<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>CaptionGaps</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption followed by the values of its fields that have no gap in it, e.g. &quot;mindest Anzahl von Primzahlen in jedem Tipp erzwingen: 2&quot;</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>DataHealth</name>
    <message>
        <source>(ungültig)</source>
        <translation>(non valide)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>attendu : une date, cinq numéros et le Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>pas une date : %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>date hors de la période que le programme enregistre (2005-02-06 à 9999-12-31) : %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>le numéro %1 n&apos;est pas compris entre 1 et 54 : %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>le numéro %1 apparaît deux fois</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>le Nº Clave n&apos;est pas compris entre 0 et 9 : %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>la dernière valeur n&apos;est pas comprise entre 0 et 255 : %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>plus de %1 caractères</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>aucun tirage trouvé</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>Les tirages précédents restent disponibles : %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>Impossible d&apos;ouvrir « %1 » (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>Impossible de lire « %1 » (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>Impossible d&apos;écrire « %1 » (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>Impossible de créer « %1 » (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>Impossible de remplacer « %1 » (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>Impossible de supprimer « %1 » (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>Impossible de déplacer « %1 » (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>Impossible de renommer « %1 » en « %2 » (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>Impossible de verrouiller « %1 » (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>Impossible de verrouiller « %1 »</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>le dossier n&apos;a pas pu être écrit sur le disque</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>un autre programme détient le verrou</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>« %1 » existe et est conservé</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>Aucun certificat PEM dans « %1 »</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Pas une adresse web : %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Seules les adresses https sont autorisées : %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Plus de %1 redirections</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Aucune connexion après %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>La réponse a pris plus de %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Requête annulée</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Aucune donnée depuis %1 ms</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Impossible d&apos;écouter sur %1 port %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>Aucune clé privée PEM dans « %1 »</translation>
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
        <translation>Aucun tirage n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>Aucun tirage dans la période choisie.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Effet des règles</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>grilles admises</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>exclues</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>tirages rejetés</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>toutes les règles ensemble</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Compté sur les 31 625 100 grilles possibles (5 sur 54 et Nº Clave 0-9) comme grille 1 d&apos;un calcul à la date de fin. Tirages rejetés : combien de tirages de la période la règle seule aurait rejetés comme grille 1 d&apos;un calcul la veille.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>aucun gain</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Rang de gain : %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Rang de gain : %1 (chance %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Comparaison avec des grilles aléatoires</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Attendu pour des grilles aléatoires	sans Nº Clave	avec Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Grilles évaluées : %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Bons numéros des réglages : %1   attendu pour des grilles aléatoires : %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 des %2 bulletins aléatoires (graine %3) ont obtenu au moins autant de bons numéros (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Résultat : les réglages ont fait mieux que le hasard (moins de 5 % des bulletins aléatoires ont fait au moins aussi bien).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Résultat : les réglages n&apos;ont pas fait mieux que le hasard.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Aucune grille n&apos;a été évaluée ; une comparaison est impossible.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Remarque : </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>date non valide (numéro de jour %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>le tirage suit celui du %1 (ordre erroné)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>deux tirages le même jour</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Changement du jour de tirage : %n tirage le %1 au lieu du %2</numerusform>
            <numerusform>Changement du jour de tirage : %n tirages le %1 au lieu du %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Numéro hors de 1-54 : %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave hors de 0-9 : %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Numéro en double : %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>La vérification des données de tirage a trouvé des erreurs :</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Les données de tirage sont en ordre.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Vérifier les données</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Effet des règles...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analyse face au hasard</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Évaluation CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Recherche CSV...</translation>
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
        <translation>Interrompu</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n semaine sans tirage</numerusform>
            <numerusform>%n semaines sans tirage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Pause des tirages au printemps 2020, %n semaine sans tirage</numerusform>
            <numerusform>Pause des tirages au printemps 2020, %n semaines sans tirage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>le dernier tirage date de %n jour</numerusform>
            <numerusform>le dernier tirage date de %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Attention : le dernier tirage enregistré date du %1 (il y a %n jour). Veuillez mettre les tirages à jour.</numerusform>
            <numerusform>Attention : le dernier tirage enregistré date du %1 (il y a %n jours). Veuillez mettre les tirages à jour.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Tirages vieux de %n jour !</numerusform>
            <numerusform>Tirages vieux de %n jours !</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>« %1 » est à 0 : les numéros du dernier tirage sont déjà retirés de la liste des numéros, la règle ne vérifie aucune grille.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; n&apos;est pas un entier valide</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Le trousseau de clés n&apos;a pas répondu dans les %1 ms</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Reconstruction interrompue : anciennes données restaurées</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Un autre programme reconstruit « %1 » en ce moment ; veuillez attendre qu&apos;il ait fini.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Service injoignable : %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>Le service %1 est injoignable (%2). Les données de tirage n&apos;ont pas été davantage mises à jour.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Importer des tirages…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Données de tirage|*.csv;*.txt|Tous les fichiers|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Repris de « %1 » – nouveaux tirages : %2, remplacés : %3, inchangés : %4, lignes refusées : %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Première ligne refusée : %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Le fichier « %1 » est illisible : %2. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Le fichier « %1 » est vide. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Le fichier « %1 » n&apos;est pas un fichier texte. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Le fichier « %1 » fait %2 octets, au plus %3 sont possibles. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Le fichier « %1 » ne contient aucun tirage utilisable : %2. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Anciennes données conservées</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Le port proxy &apos;%1&apos; n&apos;est pas compris entre 1 et 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Reste de l&apos;enregistrement ignoré</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Seule une date du 06.02.2005 au 31.12.9999 est acceptée</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>La liste de valeurs « %1 » n&apos;a pas été chargée : la ligne %2 (« %3 ») n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Les pondérations donnent %1 entrées, au plus %2 sont possibles</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Le fichier « %1 » a été écrit, mais aucun programme n&apos;a été trouvé pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>L&apos;adresse « %1 » n&apos;a pas pu être ouverte : aucun navigateur trouvé.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>Le dossier de données « %1 » ne peut pas être créé : DiVoziz travaille avec les fichiers de « %2 ».</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Les fichiers de langue manquent (« %1 ») : libellés, info-bulles et messages restent tels quels.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>Les fichiers fournis manquent (« %1 ») : DiVoziz démarre sans fichiers de langue, son de gain ni script d&apos;exemple.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>« %1 » n&apos;a pas pu être copié vers « %2 ».</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>L&apos;adresse du panier ferait %1 caractères, au plus %2 sont possibles ; rien n&apos;a été ouvert</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>L&apos;adresse du panier n&apos;est pas une adresse Internet valide ; rien n&apos;a été ouvert : %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 non enregistré : aucun trousseau de clés joignable (valable jusqu&apos;à la fin du programme)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>« %1 » n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Le Click-Script « %1 » n&apos;est pas un fichier lisible</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Le Click-Script « %1 » fait %2 octets, au plus %3 sont possibles</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Le Click-Script « %1 » n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Le Click-Script rempli contient des caractères que « %1 » ne peut pas enregistrer dans son codage</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Gain le %1 : rang %2 dans la grille %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>données manquantes ou invalides</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>une grille est invalide</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>aucune grille</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, ligne %2 ignorée : %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>entrée non valide</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>le bulletin figure déjà dans une ligne précédente</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>type d&apos;entrée inconnu</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>n&apos;appartient à aucun bulletin</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>le montant est invalide</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Marqué comme joué pour le %1 : %n grille, mise %2.</numerusform>
            <numerusform>Marqué comme joué pour le %1 : %n grilles, mise %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Ces grilles sont déjà marquées comme jouées pour le %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Aucune grille complète à marquer.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>seulement des numéros jusqu&apos;à 31 : beaucoup jouent des anniversaires et des dates</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>seulement des numéros jusqu&apos;à 10 : les plus petits numéros sont souvent joués ensemble</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>seulement des numéros à partir de 45 : les plus grands numéros sont souvent joués ensemble</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>écarts égaux (comme 1-2-3-4-5 ou 5-10-15-20-25) : un motif que beaucoup choisissent</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>quatre numéros qui se suivent : un motif apprécié</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>trois numéros qui se suivent : un motif souvent joué</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>tous sur une ligne de la grille : les lignes sont souvent cochées</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>tous dans une colonne de la grille : les lignes sont souvent cochées</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>tous sur une diagonale de la grille : les lignes sont souvent cochées</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>tous multiples du même nombre (comme 7, 14, 21, 28, 35) : un jeu de nombres apprécié</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>trois porte-bonheur ou plus (3, 7, 9, 11, 13, 17) : ils sont choisis particulièrement souvent</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>déjà tirée : les grilles gagnantes publiées sont souvent rejouées</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Éviter les grilles populaires, popularité maximale</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Aucune grille dont la popularité (0-100) dépasse la valeur à côté. La popularité estime combien d&apos;autres jouent la même grille : elle ne change pas la chance de gagner, seulement la part du gain.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Popularité : %1 sur %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Aucun motif populaire connu.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>La popularité ne change pas la chance de gagner. Elle ne change que la part : si la grille gagne, davantage de joueurs se partagent le gain de son rang.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Écarts</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1 : trop peu de tirages dans la période pour ce test.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Les numéros 1 à 54 sont sortis plus inégalement que le pur hasard ne le donne d&apos;habitude (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Les numéros 1 à 54 sont sortis à peu près aussi souvent les uns que les autres, comme le pur hasard le laisse attendre (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Les Nº Clave 0 à 9 sont sortis plus inégalement que le pur hasard ne le donne d&apos;habitude (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Les Nº Clave 0 à 9 sont sortis à peu près aussi souvent les uns que les autres, comme le pur hasard le laisse attendre (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Les écarts entre deux sorties du même numéro s&apos;écartent plus que le pur hasard ne le donne d&apos;habitude (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Les écarts entre deux sorties du même numéro sont aussi longs que le pur hasard le laisse attendre (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Certaines paires de numéros sont sorties ensemble plus ou moins souvent que le pur hasard ne le donne d&apos;habitude (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Les paires de numéros sont sorties ensemble aussi souvent que le hasard et la fréquence de leurs numéros le laissent attendre (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Tirages avec des numéros non valides, non comptés : %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Les tirages passés ne changent pas les chances du suivant : chaque grille a la même chance à chaque tirage. Parmi plusieurs tests, une petite valeur p de temps en temps est normale, même si les tirages sont purement aléatoires.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Évalué : %Ln tirage.</numerusform>
            <numerusform>Évalués : %Ln tirages.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>« %1 » n&apos;est pas un fichier ordinaire, les réglages n&apos;ont pas été enregistrés</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>« %1 » n&apos;est pas un fichier ordinaire, ses réglages ne sont pas lus</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>Le Nº Clave « %1 » n&apos;est pas un nombre de 0 à 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>écrit : %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>Le système n&apos;est pas prouvé ; il n&apos;est pas évalué.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Test rétrospectif du système %1 avec les numéros %2 : %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Aucun tirage n&apos;est enregistré à partir du %1.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Tirages du %1 au %2 : %3, grilles jouées : %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Rang de gain	Système	Grilles aléatoires (attendu)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Tirages avec au moins %1 de vos numéros : %2 ; dans %3 d&apos;entre eux, une grille avait au moins %4 bons numéros.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Comparaison avec des grilles aléatoires</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Bons numéros du système : %1, attendu pour autant de grilles aléatoires : %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 des %2 bulletins aléatoires (graine %3) ont obtenu au moins autant de bons numéros (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Résultat : le système a fait mieux que le hasard.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Résultat : le système n&apos;a pas fait mieux que le hasard.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Numéros du système</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>La liste des numéros en contient %1 ; les 30 plus fréquents sont pris.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Le système n&apos;est pas prouvé et n&apos;est pas écrit.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Le dossier « %1 » ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>L&apos;ancien fichier « %1 » ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>« %1 » n&apos;est ni un numéro ni une plage comme 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>La plage « %1 » est vide : elle doit être croissante.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Le numéro %1 n&apos;est pas compris entre 1 et 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>La garantie « %1 » n&apos;a pas la forme T/M, par exemple 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Le numéro %1 est choisi plusieurs fois.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>%1 numéros sont choisis ; un système en demande au moins 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>%1 numéros sont choisis ; un système en prend au plus 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>La garantie %1 sur %2 : il faut au moins 2 bons numéros.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>La garantie %1 sur %2 : les bons numéros ne peuvent pas dépasser les numéros tirés.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>La garantie %1 sur %2 : seuls 5 numéros sont tirés.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Un système intégral prend au plus 12 numéros ; %1 sont choisis.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Système intégral</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>toutes les grilles des numéros</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>construction connue (chaque combinaison exactement une fois)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>méthode gloutonne</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>recuit simulé, à partir du système glouton</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 grilles</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Mise : %1 (%2 par grille)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Borne de Schönheim : au moins %1 grilles</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Borne de comptage : au moins %1 grilles</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Système glouton : %1 grilles</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Non prouvé : la grille %1 n&apos;est pas une grille de cinq des numéros choisis.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Non prouvé : %1 des %2 combinaisons de %3 numéros ne rencontrent aucune grille avec %4 numéros, par exemple %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Prouvé : chacune des %1 combinaisons de 5 numéros est une grille.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Prouvé : chacune des %1 combinaisons de %2 numéros rencontre une grille avec au moins %3 numéros.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>Système %1 avec %2 numéros : %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Trouvé par : %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Interrompu : le meilleur système trouvé jusque-là.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Recherche en cours …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Aucun système trouvé.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Tirés parmi vos numéros</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 numéros</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>au moins %1 bons numéros</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln fichier de grilles écrit : %1</numerusform>
            <numerusform>%Ln fichiers de grilles écrits, le premier : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % terminé</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline demande un nombre de bulletins aléatoires de 1 à %1 : %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Test du hasard</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mes bulletins...</translation>
    </message>
</context>
<context>
    <name>divoziz::MainWindow</name>
    <message>
        <source>System…</source>
        <translation>Système…</translation>
    </message>
</context>
<context>
    <name>divoziz::PlayedSheetsDialog</name>
    <message>
        <source>Kategorie %1 (%2)</source>
        <translation>Rang %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Mes bulletins</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Mise par grille :</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Meilleur rang de gain</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Gain (saisi par vous)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Toutes les années</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Grille %1 : %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>pas encore tiré</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>aucun gain</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1 : %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Bulletins : %1, dont vérifiés : %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Mise : %1 · Gagné : %2 · Bilan : %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Gains par rang : %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Pas un montant : %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Test du hasard</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Khi carré</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Degrés de liberté</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>Valeur p</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exporter en CSV...</translation>
    </message>
</context>
<context>
    <name>divoziz::SystemDialog</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>etwa 1,5,9-20</source>
        <translation>par exemple 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>De la liste des numéros</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Vos numéros (6 à 30) :</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Système intégral : toutes les grilles (12 numéros au plus)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 bons numéros si %2 de vos numéros sont tirés</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Garantie :</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>comme réglé sous « Nº Clave », par bulletin</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0 à 9 à tour de rôle</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave :</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Mise par grille :</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Analyse face au hasard</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>divoziz::TipPage</name>
    <message>
        <source>Als gespielt merken</source>
        <translation>Marquer comme joué</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mes bulletins...</translation>
    </message>
    <message>
        <source>System…</source>
        <translation>Système…</translation>
    </message>
</context>
<context>
    <name>textfiles</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei</source>
        <translation>« %1 » n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>« %1 » fait %2 octets, au plus %3 sont lus</translation>
    </message>
</context>
</TS>
