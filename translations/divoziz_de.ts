<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Insight</name>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Wechsel des Ziehungstags: %n Ziehung am %1 statt am %2</numerusform>
            <numerusform>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n Woche ohne Ziehung</numerusform>
            <numerusform>%n Wochen ohne Ziehung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Pause der Ziehungen im Frühjahr 2020, %n Woche ohne Ziehung</numerusform>
            <numerusform>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>letzte Ziehung ist %n Tag alt</numerusform>
            <numerusform>letzte Ziehung ist %n Tage alt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tag alt). Bitte Ziehungen aktualisieren.</numerusform>
            <numerusform>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Ziehungen %n Tag alt!</numerusform>
            <numerusform>Ziehungen %n Tage alt!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Als gespielt gemerkt für den %1: %n Reihe, Einsatz %2.</numerusform>
            <numerusform>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Ausgewertet: %Ln Ziehung.</numerusform>
            <numerusform>Ausgewertet: %Ln Ziehungen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln Tippdatei geschrieben: %1</numerusform>
            <numerusform>%Ln Tippdateien geschrieben, die erste: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
