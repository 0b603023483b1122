// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/systembacktest.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>
#include <QLocale>

#include "core/analysis/backtestbaseline.h"
#include "core/analysis/chartexport.h"
#include "core/analysis/prizecategories.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/shellopen.h"
#include "core/platform/commanderror.h"
#include "core/platform/textfiles.h"
#include "core/wheel/wheelrequest.h"
#include "core/wheel/wheelsystem.h"
#include "core/wheel/wheeltexts.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

QString number(qint64 value)
{
    return QLocale().toString(value);
}

QString decimal(double value)
{
    return QLocale().toString(value, 'f', 2);
}

} // namespace

AnalysisResult runSystemBacktest(FormModel& model, const WheelSystem& system, int sheets)
{
    // An unproven system or one without rows is refused before any file is read or written, so it
    // leaves no report and no CSV behind.
    if (!system.proof.proven || system.rows.empty())
        throw CommandError(QCoreApplication::translate(
            "Wheel", "Das System ist nicht bewiesen; es wird nicht ausgewertet."));
    AnalysisResult result;
    // Only draws dated on or after the end date are tested; the date becomes a day count so it can
    // be compared with the day count stored in each record.
    const QDate from = model.controls().endDate();
    const double fromDay = dayCountFromDate(from);
    const auto rows = static_cast<qint64>(system.rows.size());
    // Bit n of `own` is set for each of the player's numbers n; 64 bits cover the numbers 1..54.
    quint64 own = 0;
    for (const int n : system.numbers)
        own |= quint64{1} << n;

    // One counter per prize category, indexed by categoryIndex; it is counted per row, so one draw
    // can add to several categories, once for each winning row.
    std::array<qint64, kPrizeCategories.size()> reached{};
    qint64 draws = 0;
    qint64 drawsWithM = 0;     // draws with at least m of the drawn numbers among the player's
    qint64 drawsWithMHeld = 0; // of them, those with a row holding t
    QDate first;
    QDate last;
    for (const DrawRecord& record : model.readDraws()) {
        if (record.date < fromDay)
            continue;
        BacktestWeek week;
        // Bit mask of the five drawn numbers; a value outside 1..54 sets no bit, so it gives no
        // hit instead of shifting past the 64 bits.
        quint64 drawn = 0;
        for (size_t i = 1; i <= 5; ++i) {
            week.draw[i] = record.value(static_cast<int>(i));
            if (week.draw[i] >= 1 && week.draw[i] <= 54)
                drawn |= quint64{1} << week.draw[i];
        }
        week.draw[7] = record.value(7);
        int best = 0;
        // For each row, hits are the row's numbers present in the mask: row {3,7,12,20,41} against
        // drawn 7,12,30,41,50 gives 3. A key hit is possible only for a row that has a key at the
        // same index.
        for (size_t r = 0; r < system.rows.size(); ++r) {
            int hits = 0;
            for (const int n : system.rows[r])
                hits += (drawn >> n) & 1u ? 1 : 0;
            const bool keyHit = r < system.keys.size() && system.keys[r] == week.draw[7];
            best = std::max(best, hits);
            // statistik is indexed by hit count and key hit; computeBaseline reads these weekly
            // results of the system.
            ++week.statistik[static_cast<size_t>(hits)][keyHit ? 1 : 0];
            if (const std::optional<PrizeCategory> category = prizeCategory(hits, keyHit))
                ++reached[categoryIndex(*category)];
        }
        // `among` counts the drawn numbers that are among the player's numbers; the guarantee is
        // tested only in draws where at least m of them fell.
        int among = 0;
        for (size_t i = 1; i <= 5; ++i)
            among += week.draw[i] >= 1 && week.draw[i] <= 54 && ((own >> week.draw[i]) & 1u);
        if (among >= system.guarantee.m) {
            ++drawsWithM;
            // `best` is the highest hit count of any row in this draw: with m=4 and t=3, a draw
            // with 4 of the player's numbers counts as held if some row has 3 or more hits.
            drawsWithMHeld += best >= system.guarantee.t ? 1 : 0;
        }
        // `first` is the date of the first record that passed the date filter and `last` the date
        // of the latest one in reading order.
        if (draws == 0)
            first = record.qdate();
        last = record.qdate();
        ++draws;
        result.weeks.push_back(week);
    }

    // Rows played is rows times draws, for example 12 rows over 50 draws gives 600.
    const qint64 played = rows * draws;
    // Kept at 1 or more so the division below never divides by zero when no draw matched.
    const qint64 simulated = std::max<qint64>(played, 1);
    // The number of sheets is capped so that sheets times rows played stays within
    // kMostSimulatedRows: 600 rows played allow at most 33,333 sheets, so a request for 1,000
    // stays 1,000.
    const int simulatedSheets =
        static_cast<int>(std::min<qint64>(sheets, kMostSimulatedRows / simulated));
    // The random sheets start from the generator's current seed, so the same seed gives the same
    // comparison again.
    const BacktestBaseline baseline =
        computeBaseline(result.weeks, simulatedSheets, model.random().seed());

    QStringList& lines = result.report;
    lines << QCoreApplication::translate("Wheel", "Back-Test des Systems %1 mit den Zahlen %2: %3")
                 .arg(wheeltext::guarantee(system.guarantee),
                      numberListText(system.numbers),
                      wheeltext::rows(rows));
    // Without any draw, this line names only the start date; the cost line and the category table
    // still follow, with all counts at zero.
    if (draws == 0) {
        lines << QCoreApplication::translate("Wheel", "Ab dem %1 ist keine Ziehung gespeichert.")
                     .arg(QLocale().toString(from, QLocale::ShortFormat));
    } else {
        lines << QCoreApplication::translate("Wheel",
                                             "Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4")
                     .arg(QLocale().toString(first, QLocale::ShortFormat),
                          QLocale().toString(last, QLocale::ShortFormat),
                          number(draws),
                          number(played));
    }
    lines << wheeltext::cost(played, model.rowStakeCents);
    lines << QString();
    lines << QCoreApplication::translate("Wheel", "Gewinnklasse\tSystem\tZufallsreihen (erwartet)");
    result.csv << QStringList{u"category"_s, u"system"_s, u"expected_random"_s};
    // The random expectation is rows played times the share of all possible rows that fall in the
    // category: a category holding 1 % of kPossibleRows expects 6 of 600 rows.
    for (const PrizeCategory category : kPrizeCategories) {
        const double expected = static_cast<double>(played) *
                                static_cast<double>(rowsInCategory(category)) /
                                static_cast<double>(kPossibleRows);
        const qint64 count = reached[categoryIndex(category)];
        lines << categoryName(category) + u'\t' + number(count) + u'\t' + decimal(expected);
        result.csv << QStringList{
            categoryName(category), QString::number(count), QString::number(expected, 'f', 4)};
    }
    lines << QString();
    // The guarantee line is written only when at least one draw had m or more of the player's
    // numbers.
    if (drawsWithM > 0) {
        lines << QCoreApplication::translate(
                     "Wheel",
                     "Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe "
                     "mindestens %4 Treffer.")
                     .arg(number(system.guarantee.m),
                          number(drawsWithM),
                          number(drawsWithMHeld),
                          number(system.guarantee.t));
    }
    lines << QString() << QCoreApplication::translate("Wheel", "Vergleich mit Zufallstipps");
    lines << QCoreApplication::translate(
                 "Wheel", "Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2")
                 .arg(number(baseline.rulesHits), decimal(baseline.expectedHits));
    // The share and the verdict need at least one simulated sheet; otherwise the percentage below
    // would divide by zero.
    if (baseline.sheets > 0) {
        // For example, 40 of 1,000 sheets at least as good gives 4.0 %.
        const double share = 100.0 * baseline.atLeastAsGood / baseline.sheets;
        lines << QCoreApplication::translate(
                     "Wheel",
                     "%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele "
                     "Treffer (%4 %).")
                     .arg(number(baseline.atLeastAsGood),
                          number(baseline.sheets),
                          QString::number(baseline.seed),
                          QLocale().toString(share, 'f', 1));
        lines << (baseline.better
                      ? QCoreApplication::translate(
                            "Wheel", "Ergebnis: Das System war besser als der Zufall.")
                      : QCoreApplication::translate(
                            "Wheel", "Ergebnis: Das System war nicht besser als der Zufall."));
    }
    // Summary rows follow the category table in the same CSV; the cost is in cents, rows played
    // times the stake per row.
    result.csv << QStringList{u"draws"_s, QString::number(draws)}
               << QStringList{u"rows"_s, QString::number(rows)}
               << QStringList{u"cost_cents"_s, QString::number(played * model.rowStakeCents)}
               << QStringList{u"system_hits"_s, QString::number(baseline.rulesHits)}
               << QStringList{u"expected_random_hits"_s,
                              QString::number(baseline.expectedHits, 'f', 4)}
               << QStringList{u"random_sheets"_s, QString::number(baseline.sheets)}
               << QStringList{u"random_sheets_at_least_as_good"_s,
                              QString::number(baseline.atLeastAsGood)};

    // The report and the CSV are both written before the report is opened, and the outcome is set
    // only if none of these steps threw.
    writeFileAtomically(analysisReportPath(model), crlfText(result.report));
    writeFileAtomically(analysisCsvPath(model), csvText(result.csv));
    openWrittenFile(model.ui(), analysisReportPath(model));
    result.outcome = AnalysisResult::Outcome::Completed;
    return result;
}

} // namespace divoziz
