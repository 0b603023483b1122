<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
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
        <translation>(no válida)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>se esperaba una fecha, cinco números y el Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>no es una fecha: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>fecha fuera del período que guarda el programa (2005-02-06 a 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>el número %1 no está entre 1 y 54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>el número %1 aparece dos veces</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>el Nº Clave no está entre 0 y 9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>el último valor no está entre 0 y 255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>más de %1 caracteres</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>no se encontró ningún sorteo</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>Los sorteos anteriores siguen disponibles: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>No se puede abrir «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>No se puede leer «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>No se puede escribir «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>No se puede crear «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>No se puede reemplazar «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>No se puede borrar «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>No se puede mover «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>No se puede cambiar el nombre de «%1» a «%2» (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>No se puede bloquear «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>No se puede bloquear «%1»</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>No se puede crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>no se pudo escribir la carpeta en el disco</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>otro programa tiene el bloqueo</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>«%1» existe y se conserva</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>No hay ningún certificado PEM en «%1»</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>No es una dirección web: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Solo se permiten direcciones https: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Más de %1 redirecciones</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Sin conexión tras %1 ms</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>La respuesta tardó más de %1 ms</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Solicitud cancelada</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Sin datos desde hace %1 ms</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>No se puede escuchar en %1 puerto %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>No hay ninguna clave privada PEM en «%1»</translation>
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
        <translation>No hay sorteos guardados.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>No hay ningún sorteo en el período elegido.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Efecto de las reglas</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>apuestas admitidas</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>excluidas</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>sorteos descartados</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>todas las reglas juntas</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Contado sobre las 31.625.100 apuestas posibles (5 de 54 y Nº Clave 0-9) como apuesta 1 de un cálculo a la fecha final. Sorteos descartados: cuántos sorteos del período habría descartado la regla sola como apuesta 1 de un cálculo del día anterior.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>sin premio</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Categoría de premio: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Categoría de premio: %1 (probabilidad %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Comparación con apuestas al azar</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Esperado con apuestas al azar	sin Nº Clave	con Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Apuestas evaluadas: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Aciertos de los ajustes: %1   esperado con apuestas al azar: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 de %2 boletos al azar (semilla %3) lograron al menos tantos aciertos (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Resultado: los ajustes fueron mejores que el azar (menos del 5 % de los boletos al azar fueron al menos igual de buenos).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Resultado: los ajustes no fueron mejores que el azar.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>No se evaluó ninguna apuesta; no es posible comparar.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>fecha no válida (número de día %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>el sorteo va detrás del sorteo del %1 (orden incorrecto)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>dos sorteos el mismo día</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Cambio del día de sorteo: %n sorteo el %1 en lugar del %2</numerusform>
            <numerusform>Cambio del día de sorteo: %n sorteos el %1 en lugar del %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Número fuera de 1-54: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave fuera de 0-9: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Número repetido: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>La comprobación de los datos de sorteos encontró errores:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Los datos de sorteos están en orden.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Comprobar datos</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Efecto de las reglas...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Análisis frente al azar</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Evaluación CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Búsqueda CSV...</translation>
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
        <translation>Cancelado</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n semana sin sorteo</numerusform>
            <numerusform>%n semanas sin sorteo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Pausa de los sorteos en la primavera de 2020, %n semana sin sorteo</numerusform>
            <numerusform>Pausa de los sorteos en la primavera de 2020, %n semanas sin sorteo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>el último sorteo tiene %n día</numerusform>
            <numerusform>el último sorteo tiene %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Atención: el último sorteo guardado es del %1 (hace %n día). Actualice los sorteos.</numerusform>
            <numerusform>Atención: el último sorteo guardado es del %1 (hace %n días). Actualice los sorteos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>¡Sorteos de hace %n día!</numerusform>
            <numerusform>¡Sorteos de hace %n días!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>«%1» está en 0: los números del último sorteo ya se quitan de la lista de números, la regla no comprueba ninguna apuesta.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>El llavero no respondió en %1 ms</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Reconstrucción interrumpida: datos antiguos restaurados</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Otro programa está reconstruyendo «%1» ahora mismo; espere a que termine.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Servicio no disponible: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>No se puede acceder al servicio %1 (%2). Los datos de sorteos no se siguieron actualizando.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Importar sorteos…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Datos de sorteos|*.csv;*.txt|Todos los archivos|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Tomado de «%1» – sorteos nuevos: %2, reemplazados: %3, sin cambios: %4, líneas rechazadas: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Primera línea rechazada: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>No se puede leer el archivo «%1»: %2. No se importó nada.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>El archivo «%1» está vacío. No se importó nada.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>El archivo «%1» no es un archivo de texto. No se importó nada.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>El archivo «%1» ocupa %2 bytes, como máximo se admiten %3. No se importó nada.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>El archivo «%1» no contiene ningún sorteo aprovechable: %2. No se importó nada.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Datos antiguos conservados</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>El puerto proxy &apos;%1&apos; no está entre 1 y 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Resto del registro ignorado</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Solo se acepta una fecha del 06.02.2005 al 31.12.9999</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>La lista de valores «%1» no se cargó: la línea %2 («%3») no es un número entero</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Las ponderaciones dan %1 entradas, como máximo se admiten %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>El archivo «%1» se escribió, pero no se encontró ningún programa para abrirlo.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>No se pudo abrir la dirección «%1»: no se encontró ningún navegador.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>No se puede crear la carpeta de datos «%1»: DiVoziz trabaja con los archivos de «%2».</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Faltan los archivos de idioma («%1»): los textos, las ayudas y los mensajes se quedan como están.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>Faltan los archivos incluidos («%1»): DiVoziz se inicia sin archivos de idioma, sonido de premio ni script de ejemplo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>No se pudo copiar «%1» a «%2».</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>La dirección del carrito tendría %1 caracteres, como máximo se admiten %2; no se abrió nada</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>La dirección del carrito no es una dirección de Internet válida; no se abrió nada: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 no guardado: no hay ningún llavero accesible (vale hasta que termine el programa)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>No se pudo iniciar «%1»</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>El Click-Script «%1» no es un archivo legible</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>El Click-Script «%1» ocupa %2 bytes, como máximo se admiten %3</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>El Click-Script «%1» no es un archivo de texto</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>El Click-Script rellenado contiene caracteres que «%1» no puede guardar en su codificación</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Premio el %1: categoría %2 en la apuesta %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>faltan datos o no son válidos</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>una apuesta no es válida</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>ninguna apuesta</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, línea %2 omitida: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>entrada no válida</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>el boleto ya figura en una línea anterior</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>tipo de entrada desconocido</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>no pertenece a ningún boleto</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>el importe no es válido</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Marcado como jugado para el %1: %n apuesta, importe %2.</numerusform>
            <numerusform>Marcado como jugado para el %1: %n apuestas, importe %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Estas apuestas ya están marcadas como jugadas para el %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>No hay ninguna apuesta completa que marcar.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>solo números hasta 31: muchos juegan cumpleaños y aniversarios</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>solo números hasta 10: los números más pequeños se juegan a menudo juntos</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>solo números desde 45: los números más grandes se juegan a menudo juntos</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>distancias iguales (como 1-2-3-4-5 o 5-10-15-20-25): un patrón que eligen muchísimos</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>cuatro números seguidos: un patrón popular</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>tres números seguidos: un patrón muy jugado</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>todos en una fila del boleto: las líneas se marcan a menudo</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>todos en una columna del boleto: las líneas se marcan a menudo</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>todos en una diagonal del boleto: las líneas se marcan a menudo</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>todos múltiplos del mismo número (como 7, 14, 21, 28, 35): un juego de números popular</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>tres o más números de la suerte (3, 7, 9, 11, 13, 17): se eligen especialmente a menudo</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>ya salió: las combinaciones ganadoras publicadas se vuelven a jugar a menudo</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Evitar apuestas populares, popularidad máxima</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Ninguna apuesta cuya popularidad (0-100) supere el valor de al lado. La popularidad estima cuántos otros juegan la misma apuesta: no cambia la probabilidad de ganar, solo la parte del premio.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Popularidad: %1 de %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Ningún patrón popular conocido.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>La popularidad no cambia la probabilidad de ganar. Solo cambia la parte: si la apuesta gana, más jugadores se reparten el premio de su categoría.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Pausas</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: hay muy pocos sorteos en el período para esta prueba.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Los números 1 a 54 salieron de forma más desigual de lo que suele dar el puro azar (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Los números 1 a 54 salieron más o menos igual de a menudo, como cabe esperar del puro azar (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Los Nº Clave 0 a 9 salieron de forma más desigual de lo que suele dar el puro azar (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Los Nº Clave 0 a 9 salieron más o menos igual de a menudo, como cabe esperar del puro azar (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Las pausas entre dos salidas del mismo número se desvían más de lo que suele dar el puro azar (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Las pausas entre dos salidas del mismo número son tan largas como cabe esperar del puro azar (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Algunas parejas de números salieron juntas más o menos a menudo de lo que suele dar el puro azar (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Las parejas de números salieron juntas tan a menudo como hacen esperar el azar y la frecuencia de sus números (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Sorteos con números no válidos, no contados: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Los sorteos pasados no cambian las probabilidades del siguiente: cada apuesta tiene la misma probabilidad en cada sorteo. Entre varias pruebas es de esperar de vez en cuando un valor p pequeño, aunque los sorteos sean puro azar.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Evaluado: %Ln sorteo.</numerusform>
            <numerusform>Evaluados: %Ln sorteos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>«%1» no es un archivo normal; los ajustes no se guardaron</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>«%1» no es un archivo normal; sus ajustes no se leen</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>El Nº Clave «%1» no es un número de 0 a 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>escrito: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>El sistema no está demostrado; no se evalúa.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Prueba retrospectiva del sistema %1 con los números %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>No hay ningún sorteo guardado a partir del %1.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Sorteos del %1 al %2: %3, apuestas jugadas: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Categoría de premio	Sistema	Apuestas al azar (esperado)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Sorteos con al menos %1 de sus números: %2; en %3 de ellos una apuesta tuvo al menos %4 aciertos.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Comparación con apuestas al azar</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Aciertos del sistema: %1, esperado con tantas apuestas al azar: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 de %2 boletos al azar (semilla %3) lograron al menos tantos aciertos (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Resultado: el sistema fue mejor que el azar.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Resultado: el sistema no fue mejor que el azar.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Números para el sistema</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>La lista de números tiene %1 números; se toman los 30 más frecuentes.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>El sistema no está demostrado y no se escribe.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>No se puede quitar el archivo antiguo «%1».</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>«%1» no es ni un número ni un intervalo como 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>El intervalo «%1» está vacío: debe ser ascendente.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>El número %1 no está entre 1 y 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>La garantía «%1» no tiene la forma T/M, por ejemplo 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>El número %1 está elegido varias veces.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>Hay %1 números elegidos; un sistema necesita al menos 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>Hay %1 números elegidos; un sistema admite como máximo 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>La garantía %1 de %2: debe haber al menos 2 aciertos.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>La garantía %1 de %2: los aciertos no pueden superar los números sorteados.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>La garantía %1 de %2: solo se sortean 5 números.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Un sistema completo admite como máximo 12 números; hay %1 elegidos.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Sistema completo</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>todas las apuestas de los números</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>construcción conocida (cada combinación exactamente una vez)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>método voraz</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>recocido simulado, a partir del sistema voraz</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 apuestas</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Importe: %1 (%2 por apuesta)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Cota de Schönheim: al menos %1 apuestas</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Cota de conteo: al menos %1 apuestas</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Sistema voraz: %1 apuestas</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>No demostrado: la apuesta %1 no es una apuesta de cinco de los números elegidos.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>No demostrado: %1 de %2 combinaciones de %3 números no coinciden con ninguna apuesta en %4 números, por ejemplo %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Demostrado: cada una de las %1 combinaciones de 5 números es una apuesta.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Demostrado: cada una de las %1 combinaciones de %2 números coincide con una apuesta en al menos %3 números.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>Sistema %1 con %2 números: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Encontrado por: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Cancelado: el mejor sistema encontrado hasta ese momento.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Buscando …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>No se encontró ningún sistema.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Sorteados entre sus números</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 números</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>al menos %1 aciertos</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln archivo de apuestas escrito: %1</numerusform>
            <numerusform>%Ln archivos de apuestas escritos, el primero: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % completado</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline necesita un número de boletos al azar de 1 a %1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Prueba de azar</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mis boletos...</translation>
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
        <translation>Categoría %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Mis boletos</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Importe por apuesta:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Sorteo</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Mejor categoría de premio</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Premio (anotado por usted)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Todos los años</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Apuesta %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>aún no sorteado</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>sin premio</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Boletos: %1, comprobados: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Importe: %1 · Ganado: %2 · Balance: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Premios por categoría: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>No es un importe: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Prueba de azar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Chi cuadrado</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Grados de libertad</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>Valor p</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Exportar CSV...</translation>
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
        <translation>por ejemplo 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>De la lista de números</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Sus números (6 a 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Sistema completo: todas las apuestas (12 números como máximo)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 aciertos si salen %2 de sus números</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Garantía:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>como está ajustado en «Nº Clave», por boleto</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>fijo</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>0 a 9 por turno</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Importe por apuesta:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Análisis frente al azar</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>divoziz::TipPage</name>
    <message>
        <source>Als gespielt merken</source>
        <translation>Marcar como jugado</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Mis boletos...</translation>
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
        <translation>«%1» no es un archivo normal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>«%1» ocupa %2 bytes, como máximo se leen %3</translation>
    </message>
</context>
</TS>
