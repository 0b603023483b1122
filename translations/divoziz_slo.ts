<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="de_DE">
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen: %2 neue Ziehungen, %3 ersetzt, %4 unverändert; %5 Zeilen abgelehnt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>textfiles</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
