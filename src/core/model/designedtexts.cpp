// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/designedtexts.h"

#include <QString>

#include "core/model/formcontrols.h"
#include "core/model/serviceaddresses.h"

namespace divoziz {

namespace {

constexpr auto kRowLabelHint = u"Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!";
constexpr auto kRowEditHint =
    u"Klicken Sie hier um den Tipp zu ändern oder per Zufallsgenerator erzeugen wollen";
constexpr auto kDownloadHint = u"aktualieren der Datenbank über Internet";
constexpr auto kAnalysisHint = u"Berechnung und Erfolg beginnend mit dem oben gewählten Datum";
constexpr auto kPercentHint =
    u"Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen";

constexpr DesignedText kTexts[] = {
    // Menu bar.
    {u"downloadMenuItem", u"&Ziehungsdaten laden", u""},
    {u"Berechnen1", u"&Berechnen", u""},
    {u"languageMenu", u"Sprache/&Language", u""},
    {u"Deutsch1", u"Deutsch", u""},
    {u"Englich1", u"Englisch", u""},
    {u"Franz1", u"Französisch", u""},
    {u"Spanisch1", u"Spanisch", u""},
    {u"Italenisch1", u"Italienisch", u""},
    {u"Russisch1", u"Russisch", u""},
    {u"rkisch1", u"Türkisch", u""},
    {u"Niederlndisch1", u"Niederländisch", u""},
    {u"Polnisch1", u"Polnisch", u""},
    {u"schechisch1", u"Tschechisch", u""},
    {u"Slowakisch1", u"Slowakisch", u""},
    {u"Ungarisch1", u"Ungarisch", u""},
    {u"Grischisch1", u"Griechisch", u""},
    {u"Schwedisch1", u"Schwedisch", u""},
    {u"Norwegisch1", u"Norwegisch", u""},
    {u"Finnisch1", u"Finnisch", u""},
    {u"Dnisch1", u"Dänisch", u""},
    {u"exportTextsMenuItem", u"Datei &speichern", u""},
    {u"Abgeben1", u"&Abgeben", u""},
    {u"closeMenuItem", u"&Schließen", u""},

    // Page "Tipp-Übersicht".
    {u"TabSheet1", u"Tipp-Übersicht", u""},
    {u"previousDrawButton", u"", u"vorhergehende Ziehung anzeigen"},
    {u"nextDrawButton", u"", u"nächste Ziehung anzeigen"},
    {u"Label13", u"Quersumme", u""},
    {u"headerDownloadButton", u"", kDownloadHint},
    {u"Label28", u"1. Tipp", kRowLabelHint},
    {u"Label30", u"2. Tipp", kRowLabelHint},
    {u"Label31", u"3. Tipp", kRowLabelHint},
    {u"Label32", u"4. Tipp", kRowLabelHint},
    {u"Label33", u"5. Tipp", kRowLabelHint},
    {u"Label34", u"6. Tipp", kRowLabelHint},
    {u"Label46", u"7. Tipp", kRowLabelHint},
    {u"Label48", u"8. Tipp", kRowLabelHint},
    {u"Label62", u"9. Tipp", kRowLabelHint},
    {u"Label61", u"10. Tipp", kRowLabelHint},
    {u"Label63", u"11. Tipp", kRowLabelHint},
    {u"Label64", u"12. Tipp", kRowLabelHint},
    {u"Tipp1Edit", u"", kRowEditHint},
    {u"Tipp2Edit", u"", kRowEditHint},
    {u"Tipp3Edit", u"", kRowEditHint},
    {u"Tipp4Edit", u"", kRowEditHint},
    {u"Tipp5Edit", u"", kRowEditHint},
    {u"Tipp6Edit", u"", kRowEditHint},
    {u"Tipp7Edit", u"", kRowEditHint},
    {u"Tipp8Edit", u"", kRowEditHint},
    {u"Tipp9Edit", u"", kRowEditHint},
    {u"Tipp10Edit", u"", kRowEditHint},
    {u"Tipp11Edit", u"", kRowEditHint},
    {u"Tipp12Edit", u"", kRowEditHint},
    {u"SpeedButton11", u"", u"Löschen aller Tipps"},
    {u"saveTipsButton", u"", u"Speichern des Tipps"},
    {u"loadTipsButton", u"", u"Tipp laden aus Datei"},
    {u"SpeedButton4",
     u"Tipps in DB suchen",
     u"Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"},
    {u"BitBtn7", u"Tipp ausdrucken", u"Drucken SIe hier die berechneten Tipps aus"},
    {u"Button6", u"Verteilung der Tipps", u""},
    {u"OnlineTipp", u"Tipp ab&geben", u"Hier können Sie den Tipp Online abgeben"},
    {u"BitBtn4", u"Tipps berechnen", u"Starten Sie hier die Berechnung der Tippreihen."},
    {u"SpeedButton13",
     u"",
     u"Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren"},
    {u"Warenkorb", u"Cart", u""},
    {u"leftBanner", u"www.zelvane.example", u"Der Quintaro ist eine Programm von Zelvane-Software"},
    {u"rightBanner",
     u"Quintaro DiVoziz 1.8",
     u"Neuste Update finden Sie immer auf der Internetseite"},

    // Hidden page "Zahlen der letzten Ziehung".
    {u"lastDrawPage", u"Zahlen der letzten Ziehung", u""},
    {u"lastDrawDownloadButton", u"Lottozahlen aus dem Internet laden", u""},

    // Page "Berechnung" and its sub-pages.
    {u"TabSheet6", u"Berechnung", u""},
    {u"statisticsPage", u"Statistisch", u""},
    {u"sheetOptimisationPage", u"Schein Optimierung", u""},
    {u"mathematicsPage", u"Mathematisch", u""},
    {u"keyNumberPage", u"Nº Clave", u""},
    {u"generalPage", u"Allgemein", u""},
    // "Statistisch".
    {u"statisticsHeading", u"Zahlen für die Tipps über Statistik bevorzugen", u""},
    {u"CheckBox2", u"Zahlen die besonders oft gezogen wurden bevorzugen", u""},
    {u"Edit85", u"", kPercentHint},
    {u"percentLabel12", u"%", u""},
    {u"CheckBox14", u"Zahlen die besonders selten gezogen wurden bevorzugen", u""},
    {u"Edit87", u"", kPercentHint},
    {u"percentLabel14", u"%", u""},
    {u"CheckBox10", u"Zahlen die am längsten überfällig sind", u""},
    {u"Edit86", u"", kPercentHint},
    {u"percentLabel13", u"%", u""},
    {u"CheckBox1", u"Zahlen mit einer häufigen Paarebildung bevorzugen", u""},
    {u"CheckBox11", u"seltensten", u""},
    {u"CheckBox6", u"Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen", u""},
    {u"CheckBox12", u"seltensten", u""},
    {u"CheckBox7", u"Zahlen mit einer häufigen Viergruppenbildung bevorzugen", u""},
    {u"CheckBox13", u"seltensten", u""},
    {u"CheckBox19", u"benachbarte Zahlen der letzten Ziehung bevorzugen", u""},
    {u"percentNote",
     u"Für die Tippberechnung werden die jeweils ersten x% verwendet. (z.B. bis 30% vom Maximum)",
     u""},
    {u"preferredOnlyNote",
     u"Unter \"Allgemein\" können Sie festlegen, dass nur diese Zahlen für die Tippberechnung "
     u"verwendet werden",
     u""},

    // "Schein Optimierung".
    {u"sheetHeading", u"Optimierung der einzelnen Tipps miteinander im Schein ", u""},
    {u"CheckBox3", u"maximale Übereinstimmungen mit anderen Tipps zulassen", u""},
    {u"CheckBox24", u"minimale Übereinstimmungen mit anderen Tipps zulassen", u""},
    {u"CheckBox27", u"Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden", u""},
    {u"pastDrawsHeading", u"Optimierung der einzelnen Tipps über die vergangenen Ziehungen", u""},
    // The count fields sit in the gaps of the captions.
    {u"CheckBox9", u"Tipp darf noch keinen              er aus der Datenbank entsprechen", u""},
    {u"CheckBox28",
     u"Tipp darf keinen              er aus den letzten              Ziehungen sein",
     u""},
    {u"CheckBox4", u"maximal zu verwendente Zahlen der letzten Ziehung", u""},
    {u"CheckBox5", u"maximal zu verwendente Zahlen der vorletzten Ziehung", u""},
    {u"CheckBox23", u"maximal zu verwendente Zahlen der vorvorletzten Ziehung", u""},
    {u"CheckBox31", u"Nº Clave in Übereinstimmungsberechnung mit einbeziehen!", u""},
    {u"oddsHeading",
     u"Für höherer Quoten können verschiedene Zahlen  \"benachteiligt\" werden",
     u""},
    {u"CheckBox29", u"vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) ", u""},
    {u"CheckBox30",
     u"Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  selterner im Tipp enthalten",
     u""},

    // "Mathematisch".
    {u"mathematicsHeading", u"Diese Bedingungen werden in jeder Tippreihe berücksichtigt", u""},
    {u"crossSumLabel",
     u"Quersummen von                  bis                     im Tipp zulassen",
     u""},
    // The underlined labels open the chart of the rule beside them, named as on the chart page.
    {u"Label88", u"QS", u""},
    {u"CheckBox22", u"mindest Anzahl von Primzahlen in jedem Tipp erzwingen", u""},
    {u"CheckBox25", u"mindest Anzahl von gerade Zahlen in jedem Tipp erzwingen", u""},
    {u"CheckBox26", u"mindest Anzahl von ungerade Zahlen in jedem Tipp erzwingen", u""},
    {u"CheckBox8", u"eine Paarbildung pro Tipp erzwingen", u""},
    {u"Label89", u"2er", u""},
    {u"CheckBox18", u"keine Dreier, Vierer... Gruppen", u""},
    {u"Label91", u"3er", u""},
    {u"Label90", u"4er", u""},

    // "Nº Clave".
    {u"keyNumberHeading", u"Berechnungsoptionen für die Nº Clave", u""},
    {u"RadioGroup1", u"Nº Clave Option", u""},
    {u"CheckBox16", u"kein Nº Clave aus den letzten Ziehungen verwenden", u""},

    // "Allgemein".
    {u"generalHeading", u"Allgemeine Berechnungsoptionen", u""},
    {u"CheckBox15", u"für den Tipp nur bevorzugte Zahlen verwenden!", u""},
    {u"CheckBox20", u"Liste für Zahlenreihengenerierung anzeigen / bearbeiten", u""},
    {u"runLimitLabel", u"Max. Berechnungsläufe", u""},
    {u"thousandLabel", u"Tausend", u""},
    {u"runLimitAdvice",
     u"Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren Einstellungen nicht "
     u"alle Reihen berechnet werden konnten. ",
     u""},

    // Page "Diagramm".
    {u"TabSheet5", u"Diagramm", u""},
    {u"SpeedButton2", u"", u"Verteilung der gezogenen Zahlen"},
    {u"SpeedButton9", u"QS", u""},
    {u"SpeedButton1", u"2er", u""},
    {u"SpeedButton3", u"3er", u""},
    {u"SpeedButton12", u"4er", u""},
    {u"SpeedButton19", u"Ausstehende", u""},
    {u"SpeedButton20", u"Nº Clave", u""},
    {u"SpeedButton21", u"Nº Clave offen", u"wie lange sind die einzelnen Sternzahlen überfällig"},

    // Page "Datenbank".
    {u"databasePage", u"Datenbank", u""},
    {u"downloadButton", u"&Datenbank aktualisieren", kDownloadHint},
    {u"DateTimePicker1",
     u"",
     u"Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen danach werden nicht "
     u"berücksichtigt"},
    {u"evaluateButton", u"", u"Bewertung des Tipps für die Ziehung des gewählten Datums"},
    {u"stopDownloadButton", u"", u"Stoppt das Einlesen"},
    {u"rebuildDatabaseButton",
     u"Datenbank neu anlegen",
     u"Beim neu anlegen der Datenbank, wird mit dem Einlesen bei dem Eingestellten Datum "
     u"begonnen. Ein Datum bis 1956 ist möglich."},
    {u"deleteDrawButton", u"Löschen", u"Löschen der aktuell angezeigten Ziehung"},
    {u"manualEntryButton", u"Eingeben", u"manuelle eingaben der Ziehungsdaten."},
    {u"exportButton", u"Export nach Text", u""},
    {u"chartAnalysisLabel", u"Grafische Analyse beginnen mit dem oben angegebenen Datum", u""},
    {u"Button2", u"Paare suchen", u"Erzeugen der Grafik für die Paarbildung der Zahlen"},
    {u"Button3",
     u"Dreier suchen",
     u"Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen"},
    {u"Button4",
     u"Vierer suchen",
     u"Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen"},
    {u"Button5", u"Ausstehende", u"Erzeugt die Grafik für die Ausstehenden Zahlen"},
    {u"Button8", u"Sternzahl ausstehende", u"Welche Sternzahl ist am länsten überfällig"},
    {u"backtestLabel",
     u"Anhand der eingestellten Parameter werden Tipps berechnet und ausgewertet",
     u""},
    {u"BitBtn9",
     u"Historische Analyse der Parameter beginnenden mit oben gewähltem Datum",
     kAnalysisHint},
    {u"repetitionLabel", u"War eine Ziehung schonmal ein 4er oder 5er?", u""},
    {u"BitBtn19", u"Historische Analyse beginnend mit dem oben gewähltem Datum", kAnalysisHint},

    // Page "Internet-Optionen".
    {u"internetPage", u"Internet-Optionen", u""},
    {u"proxyHostLabel", u"Proxy-Server", u""},
    {u"proxyPortLabel", u"Proxy-Port", u""},
    {u"ProxyPortEdit", u"80", u""},
    {u"updateHeading", u"Updates und die neueste Version gibt es bei:", u""},
    {u"updateLink", ServiceAddresses::kProductPage, u""},
    {u"resultsHeading", u"Die aktuellen Ziehungen und Quoten finden unter:", u""},
    {u"resultsLink", ServiceAddresses::kResultsPage, u""},
    {u"CheckBox21", u"Linkseite aktivieren", u""},
    {u"URLEdit", ServiceAddresses::kHomePage, u""},
};

} // namespace

std::span<const DesignedText> designedTexts()
{
    return kTexts;
}

void applyDesignedTexts(FormControls& controls)
{
    for (const DesignedText& entry : kTexts) {
        const QString name = QString::fromUtf16(entry.name);
        controls.setText(name, QString::fromUtf16(entry.caption));
        controls.setHint(name, QString::fromUtf16(entry.hint));
    }
}

} // namespace divoziz
