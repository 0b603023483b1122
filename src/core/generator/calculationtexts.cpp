// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculationtexts.h"

namespace divoziz {

namespace {

// Shared hint of the three percent fields Edit85, Edit87 and Edit86, listed in the table right
// after CheckBox2, CheckBox14 and CheckBox10; it says the first X percent are given a higher
// probability.
constexpr auto kPercentHint =
    u"Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen";

// Each entry holds designer name, caption and hint in that order; an empty caption or hint means
// the control shows none, so a control can appear for its hint alone, as the percent fields do.
// The entries are grouped by sub-page, with the page and its sub-page tabs first, and the caption
// strings are kept exactly as designed, spaces included, since some leave room for fields placed
// over them.
constexpr ControlText kCalculationTexts[] = {
    // The page and its sub-pages.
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
};

// The array position is the item index: 0 picks the key number at random, 1 the least often drawn
// key number, 2 the one outstanding longest.
constexpr const char16_t* kRadioGroup1Items[] = {
    u"einfach per Zufall bestimmen",
    u"die am seltensten gezogen Nº Clave verwenden",
    u"die am längsten ausstehende Nº Clave verwenden",
};

// The OK, cancel and compute buttons carry captions only; the two speed buttons carry only hints,
// one for saving and one for loading the list. In a Qt button text the "&" marks the letter used
// as the keyboard shortcut.
constexpr ControlText kNumberSelectionTexts[] = {
    {u"BitBtn1", u"OK", u""},
    {u"BitBtn2", u"Abbrechen", u""},
    {u"BitBtn3", u"&Rechnen", u""},
    {u"SpeedButton1", u"", u"Speichern der Liste"},
    {u"SpeedButton2", u"", u"Laden der Liste"},
};

} // namespace

// The span views the constexpr table in static storage, so it stays valid for the whole run and
// nothing is copied.
std::span<const ControlText> calculationTexts()
{
    return kCalculationTexts;
}

// Same as above: a view on the static item array, three entries long.
std::span<const char16_t* const> radioGroup1Items()
{
    return kRadioGroup1Items;
}

// A view on the static dialog table; its five entries never change at run time.
std::span<const ControlText> numberSelectionTexts()
{
    return kNumberSelectionTexts;
}

} // namespace divoziz
