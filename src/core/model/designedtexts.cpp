// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/designedtexts.h"

#include <QString>

#include "core/model/formcontrols.h"
#include "core/model/serviceaddresses.h"

namespace divoziz {

namespace {

using K = ComponentKind;

// Hint shared by the twelve row labels "1. Tipp" to "12. Tipp". Their designer numbers do not
// follow the rows: Label62 is the ninth row and Label61 the tenth. So a row's label cannot be
// found by counting up from Label28; the captions in this table give the row order.
constexpr auto kRowLabelHint = u"Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!";
// Hint shared by the twelve components Tipp1Edit to Tipp12Edit. Despite their names, they are
// listed as speed buttons. Their caption is empty, so applyDesignedTexts gives each of them an
// empty text plus this hint.
constexpr auto kRowEditHint =
    u"Klicken Sie hier um den Tipp zu ändern oder per Zufallsgenerator erzeugen wollen";
// Hint shared by two download commands: headerDownloadButton on the tip overview and
// downloadButton on "Datenbank". Both are also in control::kLockedDuringRun. The third download
// command, downloadMenuItem, has a caption but no hint here.
constexpr auto kDownloadHint = u"aktualieren der Datenbank über Internet";
// Hint shared by BitBtn9 and BitBtn19, which are control::kBacktestButton and
// control::kRepetitionButton. Both sit on "Datenbank" below DateTimePicker1, the date their hint
// refers to. One constant keeps the two hints identical as designed.
constexpr auto kAnalysisHint = u"Berechnung und Erfolg beginnend mit dem oben gewählten Datum";
// Hint shared by the three percent edits of "Statistisch": Edit85 after CheckBox2 (prefer
// frequent), Edit87 after CheckBox14 (prefer rare) and Edit86 after CheckBox10 (prefer overdue).
// The "%" label after each edit has the suffix of the matching Spin value: FrequentPercent 12,
// RarePercent 14, OverduePercent 13. Following the check boxes, the labels therefore appear in the
// order 12, 14, 13.
constexpr auto kPercentHint =
    u"Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen";

// Entries are grouped by page in declaration order, which is the order designedTexts hands out.
// Entries with four initialisers take tag 0. The four with a fifth initialiser (leftBanner,
// rightBanner, updateLink, resultsLink) carry tag 8, which marks labels whose caption the program
// writes and the export leaves out. DateTimePicker1 is the one entry of kind Other. updateLink,
// resultsLink and URLEdit take their captions from ServiceAddresses, so each address is defined in
// one place.
constexpr DesignedText kTexts[] = {
    // Menu bar.
    {u"downloadMenuItem", u"&Ziehungsdaten laden", u"", K::MenuItem},
    {u"Berechnen1", u"&Berechnen", u"", K::MenuItem},
    {u"languageMenu", u"Sprache/&Language", u"", K::MenuItem},
    {u"Deutsch1", u"Deutsch", u"", K::MenuItem},
    {u"Englich1", u"Englisch", u"", K::MenuItem},
    {u"Franz1", u"Französisch", u"", K::MenuItem},
    {u"Spanisch1", u"Spanisch", u"", K::MenuItem},
    {u"Italenisch1", u"Italienisch", u"", K::MenuItem},
    {u"Russisch1", u"Russisch", u"", K::MenuItem},
    {u"rkisch1", u"Türkisch", u"", K::MenuItem},
    {u"Niederlndisch1", u"Niederländisch", u"", K::MenuItem},
    {u"Polnisch1", u"Polnisch", u"", K::MenuItem},
    {u"schechisch1", u"Tschechisch", u"", K::MenuItem},
    {u"Slowakisch1", u"Slowakisch", u"", K::MenuItem},
    {u"Ungarisch1", u"Ungarisch", u"", K::MenuItem},
    {u"Grischisch1", u"Griechisch", u"", K::MenuItem},
    {u"Schwedisch1", u"Schwedisch", u"", K::MenuItem},
    {u"Norwegisch1", u"Norwegisch", u"", K::MenuItem},
    {u"Finnisch1", u"Finnisch", u"", K::MenuItem},
    {u"Dnisch1", u"Dänisch", u"", K::MenuItem},
    {u"exportTextsMenuItem", u"Datei &speichern", u"", K::MenuItem},
    {u"Abgeben1", u"&Abgeben", u"", K::MenuItem},
    {u"closeMenuItem", u"&Schließen", u"", K::MenuItem},

    // Page "Tipp-Übersicht".
    {u"TabSheet1", u"Tipp-Übersicht", u"", K::TabSheet},
    {u"previousDrawButton", u"", u"vorhergehende Ziehung anzeigen", K::SpeedButton},
    {u"nextDrawButton", u"", u"nächste Ziehung anzeigen", K::SpeedButton},
    {u"Label13", u"Quersumme", u"", K::Label},
    {u"headerDownloadButton", u"", kDownloadHint, K::SpeedButton},
    {u"Label28", u"1. Tipp", kRowLabelHint, K::Label},
    {u"Label30", u"2. Tipp", kRowLabelHint, K::Label},
    {u"Label31", u"3. Tipp", kRowLabelHint, K::Label},
    {u"Label32", u"4. Tipp", kRowLabelHint, K::Label},
    {u"Label33", u"5. Tipp", kRowLabelHint, K::Label},
    {u"Label34", u"6. Tipp", kRowLabelHint, K::Label},
    {u"Label46", u"7. Tipp", kRowLabelHint, K::Label},
    {u"Label48", u"8. Tipp", kRowLabelHint, K::Label},
    {u"Label62", u"9. Tipp", kRowLabelHint, K::Label},
    {u"Label61", u"10. Tipp", kRowLabelHint, K::Label},
    {u"Label63", u"11. Tipp", kRowLabelHint, K::Label},
    {u"Label64", u"12. Tipp", kRowLabelHint, K::Label},
    {u"Tipp1Edit", u"", kRowEditHint, K::SpeedButton},
    {u"Tipp2Edit", u"", kRowEditHint, K::SpeedButton},
    {u"Tipp3Edit", u"", kRowEditHint, K::SpeedButton},
    {u"Tipp4Edit", u"", kRowEditHint, K::SpeedButton},
    {u"Tipp5Edit", u"", kRowEditHint, K::SpeedButton},
    {u"Tipp6Edit", u"", kRowEditHint, K::SpeedButton},
    {u"Tipp7Edit", u"", kRowEditHint, K::SpeedButton},
    {u"Tipp8Edit", u"", kRowEditHint, K::SpeedButton},
    {u"Tipp9Edit", u"", kRowEditHint, K::SpeedButton},
    {u"Tipp10Edit", u"", kRowEditHint, K::SpeedButton},
    {u"Tipp11Edit", u"", kRowEditHint, K::SpeedButton},
    {u"Tipp12Edit", u"", kRowEditHint, K::SpeedButton},
    {u"SpeedButton11", u"", u"Löschen aller Tipps", K::SpeedButton},
    {u"saveTipsButton", u"", u"Speichern des Tipps", K::SpeedButton},
    {u"loadTipsButton", u"", u"Tipp laden aus Datei", K::SpeedButton},
    {u"SpeedButton4",
     u"Tipps in DB suchen",
     u"Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde",
     K::SpeedButton},
    {u"BitBtn7",
     u"Tipp ausdrucken",
     u"Drucken SIe hier die berechneten Tipps aus",
     K::BitmapButton},
    {u"Button6", u"Verteilung der Tipps", u"", K::Button},
    {u"OnlineTipp", u"Tipp ab&geben", u"Hier können Sie den Tipp Online abgeben", K::SpeedButton},
    {u"BitBtn4",
     u"Tipps berechnen",
     u"Starten Sie hier die Berechnung der Tippreihen.",
     K::BitmapButton},
    {u"SpeedButton13",
     u"",
     u"Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren",
     K::SpeedButton},
    {u"Warenkorb", u"Cart", u"", K::BitmapButton},
    {u"leftBanner",
     u"www.zelvane.example",
     u"Der Quintaro ist eine Programm von Zelvane-Software",
     K::Label,
     8},
    {u"rightBanner",
     u"Quintaro DiVoziz 1.8",
     u"Neuste Update finden Sie immer auf der Internetseite",
     K::Label,
     8},

    // Hidden page "Zahlen der letzten Ziehung".
    {u"lastDrawPage", u"Zahlen der letzten Ziehung", u"", K::TabSheet},
    {u"lastDrawDownloadButton", u"Lottozahlen aus dem Internet laden", u"", K::Button},

    // Page "Berechnung" and its sub-pages.
    {u"TabSheet6", u"Berechnung", u"", K::TabSheet},
    {u"statisticsPage", u"Statistisch", u"", K::TabSheet},
    {u"sheetOptimisationPage", u"Schein Optimierung", u"", K::TabSheet},
    {u"mathematicsPage", u"Mathematisch", u"", K::TabSheet},
    {u"keyNumberPage", u"Nº Clave", u"", K::TabSheet},
    {u"generalPage", u"Allgemein", u"", K::TabSheet},
    // "Statistisch".
    {u"statisticsHeading", u"Zahlen für die Tipps über Statistik bevorzugen", u"", K::Label},
    {u"CheckBox2", u"Zahlen die besonders oft gezogen wurden bevorzugen", u"", K::CheckBox},
    {u"Edit85", u"", kPercentHint, K::Edit},
    {u"percentLabel12", u"%", u"", K::Label},
    {u"CheckBox14", u"Zahlen die besonders selten gezogen wurden bevorzugen", u"", K::CheckBox},
    {u"Edit87", u"", kPercentHint, K::Edit},
    {u"percentLabel14", u"%", u"", K::Label},
    {u"CheckBox10", u"Zahlen die am längsten überfällig sind", u"", K::CheckBox},
    {u"Edit86", u"", kPercentHint, K::Edit},
    {u"percentLabel13", u"%", u"", K::Label},
    {u"CheckBox1", u"Zahlen mit einer häufigen Paarebildung bevorzugen", u"", K::CheckBox},
    {u"CheckBox11", u"seltensten", u"", K::CheckBox},
    {u"CheckBox6", u"Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen", u"", K::CheckBox},
    {u"CheckBox12", u"seltensten", u"", K::CheckBox},
    {u"CheckBox7", u"Zahlen mit einer häufigen Viergruppenbildung bevorzugen", u"", K::CheckBox},
    {u"CheckBox13", u"seltensten", u"", K::CheckBox},
    {u"CheckBox19", u"benachbarte Zahlen der letzten Ziehung bevorzugen", u"", K::CheckBox},
    {u"percentNote",
     u"Für die Tippberechnung werden die jeweils ersten x% verwendet. (z.B. bis 30% vom Maximum)",
     u"",
     K::Label},
    {u"preferredOnlyNote",
     u"Unter \"Allgemein\" können Sie festlegen, dass nur diese Zahlen für die Tippberechnung "
     u"verwendet werden",
     u"",
     K::Label},

    // "Schein Optimierung".
    {u"sheetHeading", u"Optimierung der einzelnen Tipps miteinander im Schein ", u"", K::Label},
    {u"CheckBox3", u"maximale Übereinstimmungen mit anderen Tipps zulassen", u"", K::CheckBox},
    {u"CheckBox24", u"minimale Übereinstimmungen mit anderen Tipps zulassen", u"", K::CheckBox},
    {u"CheckBox27",
     u"Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden",
     u"",
     K::CheckBox},
    {u"pastDrawsHeading",
     u"Optimierung der einzelnen Tipps über die vergangenen Ziehungen",
     u"",
     K::Label},
    // The count fields sit in the gaps of the captions.
    {u"CheckBox9",
     u"Tipp darf noch keinen              er aus der Datenbank entsprechen",
     u"",
     K::CheckBox},
    {u"CheckBox28",
     u"Tipp darf keinen              er aus den letzten              Ziehungen sein",
     u"",
     K::CheckBox},
    {u"CheckBox4", u"maximal zu verwendente Zahlen der letzten Ziehung", u"", K::CheckBox},
    {u"CheckBox5", u"maximal zu verwendente Zahlen der vorletzten Ziehung", u"", K::CheckBox},
    {u"CheckBox23", u"maximal zu verwendente Zahlen der vorvorletzten Ziehung", u"", K::CheckBox},
    {u"CheckBox31", u"Nº Clave in Übereinstimmungsberechnung mit einbeziehen!", u"", K::CheckBox},
    {u"oddsHeading",
     u"Für höherer Quoten können verschiedene Zahlen  \"benachteiligt\" werden",
     u"",
     K::Label},
    {u"CheckBox29",
     u"vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) ",
     u"",
     K::CheckBox},
    {u"CheckBox30",
     u"Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  selterner im Tipp enthalten",
     u"",
     K::CheckBox},

    // "Mathematisch".
    {u"mathematicsHeading",
     u"Diese Bedingungen werden in jeder Tippreihe berücksichtigt",
     u"",
     K::Label},
    {u"crossSumLabel",
     u"Quersummen von                  bis                     im Tipp zulassen",
     u"",
     K::Label},
    // The underlined labels open the chart of the rule beside them, named as on the chart page.
    {u"Label88", u"QS", u"", K::Label},
    {u"CheckBox22", u"mindest Anzahl von Primzahlen in jedem Tipp erzwingen", u"", K::CheckBox},
    {u"CheckBox25", u"mindest Anzahl von gerade Zahlen in jedem Tipp erzwingen", u"", K::CheckBox},
    {u"CheckBox26",
     u"mindest Anzahl von ungerade Zahlen in jedem Tipp erzwingen",
     u"",
     K::CheckBox},
    {u"CheckBox8", u"eine Paarbildung pro Tipp erzwingen", u"", K::CheckBox},
    {u"Label89", u"2er", u"", K::Label},
    {u"CheckBox18", u"keine Dreier, Vierer... Gruppen", u"", K::CheckBox},
    {u"Label91", u"3er", u"", K::Label},
    {u"Label90", u"4er", u"", K::Label},

    // "Nº Clave".
    {u"keyNumberHeading", u"Berechnungsoptionen für die Nº Clave", u"", K::Label},
    {u"RadioGroup1", u"Nº Clave Option", u"", K::RadioGroup},
    {u"CheckBox16", u"kein Nº Clave aus den letzten Ziehungen verwenden", u"", K::CheckBox},

    // "Allgemein".
    {u"generalHeading", u"Allgemeine Berechnungsoptionen", u"", K::Label},
    {u"CheckBox15", u"für den Tipp nur bevorzugte Zahlen verwenden!", u"", K::CheckBox},
    {u"CheckBox20", u"Liste für Zahlenreihengenerierung anzeigen / bearbeiten", u"", K::CheckBox},
    {u"runLimitLabel", u"Max. Berechnungsläufe", u"", K::Label},
    {u"thousandLabel", u"Tausend", u"", K::Label},
    {u"runLimitAdvice",
     u"Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren Einstellungen nicht "
     u"alle Reihen berechnet werden konnten. ",
     u"",
     K::Label},

    // Page "Diagramm".
    {u"TabSheet5", u"Diagramm", u"", K::TabSheet},
    {u"SpeedButton2", u"", u"Verteilung der gezogenen Zahlen", K::SpeedButton},
    {u"SpeedButton9", u"QS", u"", K::SpeedButton},
    {u"SpeedButton1", u"2er", u"", K::SpeedButton},
    {u"SpeedButton3", u"3er", u"", K::SpeedButton},
    {u"SpeedButton12", u"4er", u"", K::SpeedButton},
    {u"SpeedButton19", u"Ausstehende", u"", K::SpeedButton},
    {u"SpeedButton20", u"Nº Clave", u"", K::SpeedButton},
    {u"SpeedButton21",
     u"Nº Clave offen",
     u"wie lange sind die einzelnen Sternzahlen überfällig",
     K::SpeedButton},

    // Page "Datenbank".
    {u"databasePage", u"Datenbank", u"", K::TabSheet},
    {u"downloadButton", u"&Datenbank aktualisieren", kDownloadHint, K::BitmapButton},
    {u"DateTimePicker1",
     u"",
     u"Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen danach werden nicht "
     u"berücksichtigt",
     K::Other},
    {u"evaluateButton",
     u"",
     u"Bewertung des Tipps für die Ziehung des gewählten Datums",
     K::SpeedButton},
    {u"stopDownloadButton", u"", u"Stoppt das Einlesen", K::SpeedButton},
    {u"rebuildDatabaseButton",
     u"Datenbank neu anlegen",
     u"Beim neu anlegen der Datenbank, wird mit dem Einlesen bei dem Eingestellten Datum "
     u"begonnen. Ein Datum bis 1956 ist möglich.",
     K::BitmapButton},
    {u"deleteDrawButton", u"Löschen", u"Löschen der aktuell angezeigten Ziehung", K::BitmapButton},
    {u"manualEntryButton", u"Eingeben", u"manuelle eingaben der Ziehungsdaten.", K::BitmapButton},
    {u"exportButton", u"Export nach Text", u"", K::BitmapButton},
    {u"chartAnalysisLabel",
     u"Grafische Analyse beginnen mit dem oben angegebenen Datum",
     u"",
     K::Label},
    {u"Button2", u"Paare suchen", u"Erzeugen der Grafik für die Paarbildung der Zahlen", K::Button},
    {u"Button3",
     u"Dreier suchen",
     u"Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen",
     K::Button},
    {u"Button4",
     u"Vierer suchen",
     u"Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen",
     K::Button},
    {u"Button5", u"Ausstehende", u"Erzeugt die Grafik für die Ausstehenden Zahlen", K::Button},
    {u"Button8",
     u"Sternzahl ausstehende",
     u"Welche Sternzahl ist am länsten überfällig",
     K::Button},
    {u"backtestLabel",
     u"Anhand der eingestellten Parameter werden Tipps berechnet und ausgewertet",
     u"",
     K::Label},
    {u"BitBtn9",
     u"Historische Analyse der Parameter beginnenden mit oben gewähltem Datum",
     kAnalysisHint,
     K::BitmapButton},
    {u"repetitionLabel", u"War eine Ziehung schonmal ein 4er oder 5er?", u"", K::Label},
    {u"BitBtn19",
     u"Historische Analyse beginnend mit dem oben gewähltem Datum",
     kAnalysisHint,
     K::BitmapButton},

    // Page "Internet-Optionen".
    {u"internetPage", u"Internet-Optionen", u"", K::TabSheet},
    {u"proxyHostLabel", u"Proxy-Server", u"", K::Label},
    {u"proxyPortLabel", u"Proxy-Port", u"", K::Label},
    {u"ProxyPortEdit", u"80", u"", K::Edit},
    {u"updateHeading", u"Updates und die neueste Version gibt es bei:", u"", K::Label},
    {u"updateLink", ServiceAddresses::kProductPage, u"", K::Label, 8},
    {u"resultsHeading", u"Die aktuellen Ziehungen und Quoten finden unter:", u"", K::Label},
    {u"resultsLink", ServiceAddresses::kResultsPage, u"", K::Label, 8},
    {u"CheckBox21", u"Linkseite aktivieren", u"", K::CheckBox},
    {u"URLEdit", ServiceAddresses::kHomePage, u"", K::Edit},
};

} // namespace

// Gives readers the table without copying it. The span covers every entry of kTexts in table
// order, including its kind and tag. Since the entries are constexpr data and their strings are
// literals, the span and every pointer in it stay valid for the whole program.
std::span<const DesignedText> designedTexts()
{
    // The array converts to a span whose size is deduced from kTexts. Adding or removing an entry
    // therefore needs no separate count kept in step.
    return kTexts;
}

// Uses only name, caption and hint; kind and tag are not consulted. Every entry, the date picker
// of kind Other included, receives both a setText and a setHint call. Called again after a
// language file has replaced texts, it puts the designed German captions and hints back for every
// listed component.
void applyDesignedTexts(FormControls& controls)
{
    // Walks the table in order. If a name were listed twice, the later entry's caption and hint
    // would be the ones applied last.
    for (const DesignedText& entry : kTexts) {
        // The name is converted once and reused for both calls below.
        const QString name = QString::fromUtf16(entry.name);
        // An empty caption is passed on as an empty string, not skipped. Components designed
        // without a caption, such as the Tipp edits and most speed buttons, get an empty text as
        // well.
        controls.setText(name, QString::fromUtf16(entry.caption));
        // An empty hint is passed on the same way for the many entries that have none.
        controls.setHint(name, QString::fromUtf16(entry.hint));
    }
}

} // namespace divoziz
