// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheeltexts.h"

#include <QCoreApplication>
#include <QLocale>

#include "core/wheel/subsetindex.h"
#include "core/wheel/wheelsystem.h"

using namespace Qt::StringLiterals;

namespace divoziz::wheeltext {

namespace {

// Formats with the default locale, so digit grouping follows the chosen language.
QString number(qint64 value)
{
    return QLocale().toString(value);
}

QString numberList(const QList<int>& numbers)
{
    QStringList items;
    for (const int n : numbers)
        items.append(QString::number(n));
    // Joins with spaces, unlike numberListText, and keeps the given order without forming ranges.
    return items.join(u' ');
}

} // namespace

QString guarantee(WheelGuarantee guarantee)
{
    // The full system is named by its word rather than as "5 aus 5".
    if (guarantee.isFull())
        return QCoreApplication::translate("Wheel", "Vollsystem");
    return QCoreApplication::translate("Wheel", "%1 aus %2")
        .arg(number(guarantee.t), number(guarantee.m));
}

QString method(WheelMethod method)
{
    switch (method) {
    case WheelMethod::Full:
        return QCoreApplication::translate("Wheel", "alle Reihen der Zahlen");
    case WheelMethod::Design:
        return QCoreApplication::translate("Wheel",
                                           "bekannte Konstruktion (jede Kombination genau einmal)");
    case WheelMethod::Greedy:
        return QCoreApplication::translate("Wheel", "Greedy-Verfahren");
    case WheelMethod::Annealing:
        return QCoreApplication::translate("Wheel", "Simulated Annealing, vom Greedy-System aus");
    }
    // Reached only for a value outside the enumerators, which gives an empty text.
    return {};
}

QString rows(qint64 rows)
{
    return QCoreApplication::translate("Wheel", "%1 Reihen").arg(number(rows));
}

QString cost(qint64 rows, qint32 stakeCents)
{
    // Cents are turned into euros in floating point; for example, 140 rows at 120 cents give
    // 168.0. Both amounts use the euro sign with the locale's number format.
    const double euros = static_cast<double>(rows) * stakeCents / 100.0;
    return QCoreApplication::translate("Wheel", "Einsatz: %1 (%2 je Reihe)")
        .arg(QLocale().toCurrencyString(euros, u"€"_s),
             QLocale().toCurrencyString(stakeCents / 100.0, u"€"_s));
}

QString lowerBound(const WheelSystem& system)
{
    const WheelGuarantee g = system.guarantee;
    // Only the label depends on whether t equals m; the number shown is always system.lowerBound.
    if (g.t == g.m)
        return QCoreApplication::translate("Wheel", "Schönheim-Schranke: mindestens %1 Reihen")
            .arg(number(system.lowerBound));
    return QCoreApplication::translate("Wheel", "Abzählschranke: mindestens %1 Reihen")
        .arg(number(system.lowerBound));
}

QString greedyRows(qint64 rows)
{
    return QCoreApplication::translate("Wheel", "Greedy-System: %1 Reihen").arg(number(rows));
}

QString proof(const WheelSystem& system)
{
    const WheelProof& proof = system.proof;
    const WheelGuarantee g = system.guarantee;
    // A bad row is reported first, because the proof then stops before counting, and its counts
    // would say nothing.
    if (!proof.badRow.isEmpty())
        return QCoreApplication::translate(
                   "Wheel",
                   "Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.")
            .arg(proof.badRow);
    // This also covers a system with no rows, whose proof keeps its defaults of zero checked and
    // zero uncovered.
    if (!proof.proven)
        return QCoreApplication::translate(
                   "Wheel",
                   "Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit "
                   "%4 Zahlen, etwa %5.")
            .arg(number(proof.uncovered),
                 number(proof.checked),
                 number(g.m),
                 number(g.t),
                 numberList(proof.firstUncovered));
    // In a full system every 5-subset must itself be a row, so the text says so instead of
    // speaking of hits.
    if (g.isFull())
        return QCoreApplication::translate(
                   "Wheel", "Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.")
            .arg(number(proof.checked));
    return QCoreApplication::translate(
               "Wheel",
               "Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens "
               "%3 Zahlen.")
        .arg(number(proof.checked), number(g.m), number(g.t));
}

QStringList summary(const WheelSystem& system, qint32 stakeCents)
{
    const auto count = static_cast<qint64>(system.rows.size());
    QStringList lines;
    // The first line gives the guarantee, the count of the player's numbers and the count of rows.
    lines << QCoreApplication::translate("Wheel", "System %1 mit %2 Zahlen: %3")
                 .arg(guarantee(system.guarantee), number(system.numbers.size()), rows(count));
    lines << cost(count, stakeCents);
    lines << proof(system);
    // The lower bound line is left out for the full system.
    if (!system.guarantee.isFull())
        lines << lowerBound(system);
    // Shown only when a greedy system was built, which is not the case for Full or Design systems.
    if (system.greedyRows > 0)
        lines << greedyRows(system.greedyRows);
    lines << QCoreApplication::translate("Wheel", "Gefunden durch: %1").arg(method(system.method));
    if (system.stopped)
        lines << stopped();
    return lines;
}

QString stopped()
{
    return QCoreApplication::translate("Wheel",
                                       "Abgebrochen: das beste bis dahin gefundene System.");
}

QString searching()
{
    return QCoreApplication::translate("Wheel", "Suche läuft …");
}

QString noSystem()
{
    return QCoreApplication::translate("Wheel", "Kein System gefunden.");
}

QString coverageDrawnColumn()
{
    return QCoreApplication::translate("Wheel", "Gezogen unter Ihren Zahlen");
}

QString coverageDrawnRow(int drawn)
{
    return QCoreApplication::translate("Wheel", "%1 Zahlen").arg(number(drawn));
}

QString coverageAtLeast(int hits)
{
    return QCoreApplication::translate("Wheel", "mind. %1 Treffer").arg(number(hits));
}

QString percent(double share)
{
    // share is a fraction; for example, 0.4567 shows as 45.7 with the locale's decimal sign.
    return QCoreApplication::translate("Wheel", "%1 %")
        .arg(QLocale().toString(share * 100.0, 'f', 1));
}

} // namespace divoziz::wheeltext
