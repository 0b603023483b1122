// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/insighttexts.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace divoziz::insight {

namespace {

// Looks `source` up in the "Insight" translation context each time it is called, so the translator
// installed at that moment decides the text. Callers pass literals wrapped in QT_TRANSLATE_NOOP
// with the same context; that marks them for extraction, since this call only receives a pointer.
QString text(const char* source)
{
    return QCoreApplication::translate("Insight", source);
}

// The count a plural form is chosen by.
int count(qint64 value)
{
    // QCoreApplication::translate takes the plural count as int, so the qint64 is clamped into 0
    // .. INT_MAX: -3 gives 0, and 5,000,000,000 gives 2,147,483,647.
    return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

// `weekday` follows QLocale's numbering, 1 for Monday to 7 for Sunday. The name is the standalone
// long form in the default locale.
QString weekdayName(int weekday)
{
    return QLocale().standaloneDayName(weekday, QLocale::LongFormat);
}

// Fixed notation with the default locale's decimal separator: 0.5 with two decimals gives "0.50"
// in English and "0,50" in German.
QString decimal(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

QString percent(double value)
{
    return QCoreApplication::translate("Insight", "%1 %", "a percentage").arg(decimal(value, 1));
}

} // namespace

QString noDrawsStored()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Es sind keine Ziehungen gespeichert."));
}

QString windowWithoutDraws()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Im gewählten Zeitraum liegt keine Ziehung."));
}

// The template is passed to translate directly and `rule` is filled in afterwards, so a caption
// containing "%" is never read as a placeholder.
QString lastDrawActsOnPool(const QString& rule)
{
    return QCoreApplication::translate("Insight",
                                       "\"%1\" steht auf 0: die Zahlen der letzten Ziehung werden "
                                       "schon aus der Zahlenliste entfernt, die Regel prüft keine "
                                       "Reihe.")
        .arg(rule);
}

QString censusTitle()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Wirkung der Regeln"));
}

QString censusRuleColumn()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Regel"));
}

QString censusPassingColumn()
{
    return text(QT_TRANSLATE_NOOP("Insight", "zugelassene Reihen"));
}

QString censusRemovedColumn()
{
    return text(QT_TRANSLATE_NOOP("Insight", "ausgeschlossen"));
}

QString censusRejectedColumn()
{
    return text(QT_TRANSLATE_NOOP("Insight", "verworfene Ziehungen"));
}

QString censusAllRules()
{
    return text(QT_TRANSLATE_NOOP("Insight", "alle Regeln zusammen"));
}

QString censusExplanation()
{
    return text(QT_TRANSLATE_NOOP(
        "Insight",
        "Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 "
        "einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums "
        "die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte."));
}

QString noCategory()
{
    return text(QT_TRANSLATE_NOOP("Insight", "kein Gewinn"));
}

// Two separate source texts let translators word the tip with and without odds. An empty `odds`
// picks the shorter one.
QString rowCategoryTip(const QString& category, const QString& odds)
{
    return odds.isEmpty() ? QCoreApplication::translate("Insight", "Gewinnklasse: %1").arg(category)
                          : QCoreApplication::translate("Insight", "Gewinnklasse: %1 (Chance %2)")
                                .arg(category, odds);
}

QString baselineHeading()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Vergleich mit Zufallstipps"));
}

QString baselineExpectedHeading()
{
    return text(QT_TRANSLATE_NOOP("Insight",
                                  "Erwartet bei zufälligen Reihen\tohne Nº Clave\tmit Nº Clave"));
}

QString baselineRows(qint64 rows)
{
    return QCoreApplication::translate("Insight", "Ausgewertete Reihen: %1").arg(rows);
}

// `hits` fills %1. The two-argument arg then fills %2 and %3 in one pass, so text from the first
// decimal cannot be substituted again. The third argument of translate is the disambiguation note
// shown to translators.
QString baselineHitsLine(int hits, double withoutKey, double withKey)
{
    return QCoreApplication::translate(
               "Insight",
               "%1x\t=> %2\t\t=> %3",
               "hits, then the expected count without and with the key number")
        .arg(hits)
        .arg(decimal(withoutKey, 2), decimal(withKey, 2));
}

// The integer fills %1 before the decimal fills %2. Swapping the two arg calls would swap their
// places in every language.
QString baselineScores(qint64 rulesHits, double expectedHits)
{
    return QCoreApplication::translate(
               "Insight", "Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2")
        .arg(rulesHits)
        .arg(decimal(expectedHits, 2));
}

// With no sheets the share is 0 rather than a division by zero. For 3 of 200 sheets the share is
// 1.5, shown as "1.5 %". Each arg call fills the lowest remaining placeholder: atLeastAsGood,
// sheets, seed, then the percentage.
QString baselineSimulation(int sheets, int atLeastAsGood, quint32 seed)
{
    const double share = sheets > 0 ? 100.0 * atLeastAsGood / sheets : 0.0;
    return QCoreApplication::translate(
               "Insight",
               "%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer "
               "(%4).")
        .arg(atLeastAsGood)
        .arg(sheets)
        .arg(seed)
        .arg(percent(share));
}

QString baselineBetter()
{
    return text(QT_TRANSLATE_NOOP("Insight",
                                  "Ergebnis: Die Einstellungen waren besser als der Zufall "
                                  "(weniger als 5 % der Zufallsscheine waren mindestens so gut)."));
}

QString baselineNotBetter()
{
    return text(QT_TRANSLATE_NOOP(
        "Insight", "Ergebnis: Die Einstellungen waren nicht besser als der Zufall."));
}

QString baselineNoRows()
{
    return text(QT_TRANSLATE_NOOP(
        "Insight", "Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich."));
}

QString problemTag()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Fehler: "));
}

QString noteTag()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Hinweis: "));
}

// QString::number uses its default 'g' form, so a day count of 45000.5 appears as "45000.5".
QString invalidDate(double dayCount)
{
    return QCoreApplication::translate("Insight", "ungültiges Datum (Tageszahl %1)")
        .arg(QString::number(dayCount));
}

QString outOfOrder(const QString& previousDate)
{
    return QCoreApplication::translate(
               "Insight", "Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)")
        .arg(previousDate);
}

QString duplicateDate()
{
    return text(QT_TRANSLATE_NOOP("Insight", "zwei Ziehungen am selben Tag"));
}

// The clamped count both picks the plural form and replaces %n.
QString missingWeeks(qint64 weeks)
{
    return QCoreApplication::translate("Insight", "%n Wochen ohne Ziehung", nullptr, count(weeks));
}

QString knownPause(qint64 weeks)
{
    return QCoreApplication::translate(
        "Insight",
        "Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung",
        nullptr,
        count(weeks));
}

// `draws` goes to %n unclamped because it is already an int. The two weekday names fill %1 and %2
// after translation.
QString scheduleChange(int draws, int weekday, int usualWeekday)
{
    return QCoreApplication::translate("Insight",
                                       "Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2",
                                       nullptr,
                                       draws)
        .arg(weekdayName(weekday), weekdayName(usualWeekday));
}

QString numberOutOfRange(const QString& numbers)
{
    return QCoreApplication::translate("Insight", "Zahl außerhalb von 1-54: %1").arg(numbers);
}

QString keyOutOfRange(int key)
{
    return QCoreApplication::translate("Insight", "Nº Clave außerhalb von 0-9: %1").arg(key);
}

QString repeatedNumber(const QString& numbers)
{
    return QCoreApplication::translate("Insight", "Zahl doppelt: %1").arg(numbers);
}

QString staleHistory(qint64 days)
{
    return QCoreApplication::translate(
        "Insight", "letzte Ziehung ist %n Tage alt", nullptr, count(days));
}

// %n is replaced during translation, so the later arg only sees %1 and puts the newest draw's date
// text there.
QString staleHistoryNote(const QString& newest, qint64 days)
{
    return QCoreApplication::translate(
               "Insight",
               "Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte "
               "Ziehungen aktualisieren.",
               nullptr,
               count(days))
        .arg(newest);
}

QString staleHistoryShort(qint64 days)
{
    return QCoreApplication::translate("Insight", "Ziehungen %n Tage alt!", nullptr, count(days));
}

QString healthProblemsFound()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Die Prüfung der Ziehungsdaten hat Fehler gefunden:"));
}

QString healthAllGood()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Die Ziehungsdaten sind in Ordnung."));
}

QString stopButton()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Stopp"));
}

QString checkHistoryButton()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Daten prüfen"));
}

QString ruleCensusButton()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Wirkung der Regeln..."));
}

QString baselineButton()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Analyse mit Zufallsvergleich"));
}

QString exportCsvButton()
{
    return text(QT_TRANSLATE_NOOP("Insight", "CSV..."));
}

QString evaluationCsvButton()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Auswertung CSV..."));
}

QString searchCsvButton()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Suche CSV..."));
}

QString exportPngButton()
{
    return text(QT_TRANSLATE_NOOP("Insight", "PNG..."));
}

QString exportPngDoubleButton()
{
    return text(QT_TRANSLATE_NOOP("Insight", "PNG 2x..."));
}

QString stopped()
{
    return text(QT_TRANSLATE_NOOP("Insight", "Abgebrochen"));
}

} // namespace divoziz::insight
