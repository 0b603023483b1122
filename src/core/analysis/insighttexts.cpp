// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/insighttexts.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace divoziz::insight {

namespace {

QString weekdayName(int weekday)
{
    return QLocale(QLocale::German, QLocale::Germany)
        .standaloneDayName(weekday, QLocale::LongFormat);
}

QString decimal(double value, int decimals)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(value, 'f', decimals);
}

QString percent(double value)
{
    return decimal(value, 1) + u" %"_s;
}

} // namespace

QString noDrawsStored()
{
    return u"Es sind keine Ziehungen gespeichert."_s;
}

QString windowWithoutDraws()
{
    return u"Im gewählten Zeitraum liegt keine Ziehung."_s;
}

QString lastDrawActsOnPool(const QString& rule)
{
    return QCoreApplication::translate("RuleCensus",
                                       "\"%1\" steht auf 0: die Zahlen der letzten Ziehung werden "
                                       "schon aus der Zahlenliste entfernt, die Regel prüft keine "
                                       "Reihe.")
        .arg(rule);
}

QString censusTitle()
{
    return u"Wirkung der Regeln"_s;
}

QString censusRuleColumn()
{
    return u"Regel"_s;
}

QString censusPassingColumn()
{
    return u"zugelassene Reihen"_s;
}

QString censusRemovedColumn()
{
    return u"ausgeschlossen"_s;
}

QString censusRejectedColumn()
{
    return u"verworfene Ziehungen"_s;
}

QString censusAllRules()
{
    return QCoreApplication::translate("RuleCensus", "alle Regeln zusammen");
}

QString censusExplanation()
{
    return u"Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 "
           u"einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des "
           u"Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte."_s;
}

QString noCategory()
{
    return u"kein Gewinn"_s;
}

QString rowCategoryTip(const QString& category, const QString& odds)
{
    return u"Gewinnklasse: "_s + category +
           (odds.isEmpty() ? QString() : u" (Chance "_s + odds + u')');
}

QString baselineHeading()
{
    return u"Vergleich mit Zufallstipps"_s;
}

QString baselineExpectedHeading()
{
    return u"Erwartet bei zufälligen Reihen\tohne Nº Clave\tmit Nº Clave"_s;
}

QString baselineRows(qint64 rows)
{
    return u"Ausgewertete Reihen: "_s + QString::number(rows);
}

QString baselineHitsLine(int hits, double withoutKey, double withKey)
{
    return QString::number(hits) + u"x\t=> "_s + decimal(withoutKey, 2) + u"\t\t=> "_s +
           decimal(withKey, 2);
}

QString baselineScores(qint64 rulesHits, double expectedHits)
{
    return u"Treffer der Einstellungen: "_s + QString::number(rulesHits) +
           u"   erwartet bei Zufallstipps: "_s + decimal(expectedHits, 2);
}

QString baselineSimulation(int sheets, int atLeastAsGood, quint32 seed)
{
    const double share = sheets > 0 ? 100.0 * atLeastAsGood / sheets : 0.0;
    return QString::number(atLeastAsGood) + u" von "_s + QString::number(sheets) +
           u" Zufallsscheinen (Startwert "_s + QString::number(seed) +
           u") erreichten mindestens so viele Treffer ("_s + percent(share) + u")."_s;
}

QString baselineBetter()
{
    return u"Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der "
           u"Zufallsscheine waren mindestens so gut)."_s;
}

QString baselineNotBetter()
{
    return u"Ergebnis: Die Einstellungen waren nicht besser als der Zufall."_s;
}

QString baselineNoRows()
{
    return u"Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich."_s;
}

QString problemTag()
{
    return u"Fehler: "_s;
}

QString noteTag()
{
    return u"Hinweis: "_s;
}

QString invalidDate(double dayCount)
{
    return u"ungültiges Datum (Tageszahl "_s + QString::number(dayCount) + u')';
}

QString outOfOrder(const QString& previousDate)
{
    return u"Ziehung steht hinter der Ziehung vom "_s + previousDate + u" (falsche Reihenfolge)"_s;
}

QString duplicateDate()
{
    return u"zwei Ziehungen am selben Tag"_s;
}

QString missingWeeks(qint64 weeks)
{
    return QString::number(weeks) + (weeks == 1 ? u" Woche"_s : u" Wochen"_s) + u" ohne Ziehung"_s;
}

QString knownPause(qint64 weeks)
{
    return u"Pause der Ziehungen im Frühjahr 2020, "_s + QString::number(weeks) +
           u" Wochen ohne Ziehung"_s;
}

QString scheduleChange(int draws, int weekday, int usualWeekday)
{
    return u"Wechsel des Ziehungstags: "_s + QString::number(draws) + u" Ziehungen am "_s +
           weekdayName(weekday) + u" statt am "_s + weekdayName(usualWeekday);
}

QString numberOutOfRange(const QString& numbers)
{
    return u"Zahl außerhalb von 1-54: "_s + numbers;
}

QString keyOutOfRange(int key)
{
    return u"Nº Clave außerhalb von 0-9: "_s + QString::number(key);
}

QString repeatedNumber(const QString& numbers)
{
    return u"Zahl doppelt: "_s + numbers;
}

QString staleHistory(qint64 days)
{
    return u"letzte Ziehung ist "_s + QString::number(days) + u" Tage alt"_s;
}

QString staleHistoryNote(const QString& newest, qint64 days)
{
    return u"Achtung: Die letzte gespeicherte Ziehung ist vom "_s + newest + u" ("_s +
           QString::number(days) + u" Tage alt). Bitte Ziehungen aktualisieren."_s;
}

QString staleHistoryShort(qint64 days)
{
    return u"Ziehungen "_s + QString::number(days) + u" Tage alt!"_s;
}

QString healthProblemsFound()
{
    return u"Die Prüfung der Ziehungsdaten hat Fehler gefunden:"_s;
}

QString healthAllGood()
{
    return u"Die Ziehungsdaten sind in Ordnung."_s;
}

QString stopButton()
{
    return u"Stopp"_s;
}

QString checkHistoryButton()
{
    return u"Daten prüfen"_s;
}

QString ruleCensusButton()
{
    return u"Wirkung der Regeln..."_s;
}

QString baselineButton()
{
    return u"Analyse mit Zufallsvergleich"_s;
}

QString exportCsvButton()
{
    return u"CSV..."_s;
}

QString evaluationCsvButton()
{
    return u"Auswertung CSV..."_s;
}

QString searchCsvButton()
{
    return u"Suche CSV..."_s;
}

QString exportPngButton()
{
    return u"PNG..."_s;
}

QString exportPngDoubleButton()
{
    return u"PNG 2x..."_s;
}

QString stopped()
{
    return u"Abgebrochen"_s;
}

} // namespace divoziz::insight
