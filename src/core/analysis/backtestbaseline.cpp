// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/backtestbaseline.h"

#include <bit>

#include "core/analysis/insighttexts.h"
#include "core/analysis/prizecategories.h"
#include "core/model/randomgenerator.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The share below which the rules count as better: with 1000 sheets, fewer than 50 may do at least
// as well.
constexpr double kBetterShare = 0.05;

// Sums both key columns of every hit count, so each evaluated row is counted once whatever its
// hits.
qint64 rowsOf(const BacktestWeek& week)
{
    qint64 rows = 0;
    for (const auto& counts : week.statistik)
        rows += counts[0] + counts[1];
    return rows;
}

// Number hits weighted by their row counts, e.g. 3 rows with 2 hits and 1 row with 4 give 10; the
// key column adds no hits.
qint64 hitsOf(const BacktestWeek& week)
{
    qint64 hits = 0;
    for (size_t h = 0; h < week.statistik.size(); ++h)
        hits += static_cast<qint64>(h) * (week.statistik[h][0] + week.statistik[h][1]);
    return hits;
}

} // namespace

double randomRowChance(int hits, bool keyHit)
{
    // The share of five-number rows with exactly `hits` matches, times 1/10 when the key hits and
    // 9/10 when it does not, the key being drawn apart from the numbers.
    const double numbers =
        static_cast<double>(rowsWithHits(hits)) / static_cast<double>(kFiveNumberCombinations);
    return numbers * (keyHit ? 0.1 : 0.9);
}

BacktestBaseline computeBaseline(const std::vector<BacktestWeek>& weeks,
                                 int sheets,
                                 quint32 seed,
                                 const std::function<bool(int done)>& sheetDone)
{
    BacktestBaseline baseline;
    baseline.seed = seed;
    for (const BacktestWeek& week : weeks) {
        baseline.rows += rowsOf(week);
        baseline.rulesHits += hitsOf(week);
    }
    // Expected counts are rows times chance, e.g. 100 rows at a chance of 0.01 give 1.0; expected
    // hits add h times the rows for both key cases.
    for (int h = 0; h <= 5; ++h) {
        for (int k = 0; k <= 1; ++k) {
            baseline.expected[static_cast<size_t>(h)][static_cast<size_t>(k)] =
                static_cast<double>(baseline.rows) * randomRowChance(h, k == 1);
        }
        baseline.expectedHits += h * static_cast<double>(baseline.rows) *
                                 (randomRowChance(h, false) + randomRowChance(h, true));
    }
    // The exact figures are returned even without rows or sheets, because only the simulation
    // needs both.
    if (baseline.rows == 0 || sheets <= 0)
        return baseline;

    RandomGenerator random;
    random.setSeed(static_cast<qint32>(seed));
    baseline.sheets = sheets;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        qint64 hits = 0;
        for (const BacktestWeek& week : weeks) {
            const qint64 rows = rowsOf(week);
            // Each simulated sheet plays as many random rows per week as the rules evaluated that
            // week.
            for (qint64 r = 0; r < rows; ++r) {
                quint64 row = 0;
                // Bits 1..54 of the mask stand for the numbers; nextBelow(54u)+1 picks a number,
                // and one already in the row is drawn again until five different numbers are set.
                for (int picked = 0; picked < 5;) {
                    const quint64 bit = quint64{1} << (random.nextBelow(54u) + 1);
                    if ((row & bit) == 0) {
                        row |= bit;
                        ++picked;
                    }
                }
                // Each drawn number against the row, as the hit counter counts.
                for (size_t i = 1; i <= 5; ++i) {
                    // Positions 1..5 of the draw are its numbers; a value outside 1..54 adds no
                    // hit.
                    const int drawn = week.draw[i];
                    if (drawn >= 1 && drawn <= 54)
                        hits += static_cast<qint64>((row >> drawn) & 1u);
                }
            }
        }
        // Ties count for the random sheet, which makes the test stricter on the rules.
        if (hits >= baseline.rulesHits)
            ++baseline.atLeastAsGood;
        // When sheetDone returns false the partial simulation is dropped: sheets and atLeastAsGood
        // are zeroed so no simulation is reported, and better stays false.
        if (sheetDone && !sheetDone(sheet + 1)) {
            baseline.stopped = true;
            baseline.sheets = 0;
            baseline.atLeastAsGood = 0;
            return baseline;
        }
    }
    // E.g. with 200 sheets, better needs at most 9 random sheets at least as good, since 10 is not
    // below 10.
    baseline.better = baseline.atLeastAsGood < kBetterShare * sheets;
    return baseline;
}

QStringList baselineReport(const BacktestBaseline& baseline)
{
    QStringList lines;
    lines << QString() << insight::baselineHeading() << QString();
    if (baseline.rows == 0) {
        lines << insight::baselineNoRows();
        return lines;
    }
    lines << insight::baselineRows(baseline.rows);
    lines << insight::baselineExpectedHeading();
    for (size_t h = 0; h <= 5; ++h)
        lines << insight::baselineHitsLine(
            static_cast<int>(h), baseline.expected[h][0], baseline.expected[h][1]);
    lines << QString() << insight::baselineScores(baseline.rulesHits, baseline.expectedHits);
    // The simulation line appears only after a finished simulation; a stopped one has zero sheets.
    if (baseline.sheets > 0)
        lines << insight::baselineSimulation(
            baseline.sheets, baseline.atLeastAsGood, baseline.seed);
    lines << (baseline.better ? insight::baselineBetter() : insight::baselineNotBetter());
    return lines;
}

} // namespace divoziz
