// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QStringList>
#include <QtGlobal>

#include "core/evaluation/sheetcheck.h"
#include "core/model/drawrecord.h"

namespace divoziz {

// One pass of the settings back-test: the draw its tips were evaluated against and the sheet
// check's statistic of that evaluation.
struct BacktestWeek
{
    DrawValues draw{};
    HitStatistic statistik{};
};

// The back-test measured against random rows played in the same weeks, as many per week as the
// rules' sheet had evaluated rows.
struct BacktestBaseline
{
    qint64 rows = 0;
    // Expected rows with h number hits, [h][0] without and [h][1] with the key number.
    std::array<std::array<double, 2>, 6> expected{};
    qint64 rulesHits = 0;    // number hits of the rules' rows
    double expectedHits = 0; // of as many random rows
    int sheets = 0;          // simulated random sheets
    int atLeastAsGood = 0;   // of them, those with at least the rules' number hits
    quint32 seed = 0;
    // Fewer than 5 % of the random sheets did at least as well.
    bool better = false;
    // The simulation was stopped before its end; the figures of the simulation are empty.
    bool stopped = false;
};

// The chance that a random row (five different numbers of 54 and a key 0..9) hits exactly
// `hits` numbers of a draw of five different numbers, with or without its key number.
double randomRowChance(int hits, bool keyHit);

// Exact expectation plus a simulation of `sheets` random sheets from `seed`. `sheetDone`, when
// given, hears of each simulated sheet (the number done so far) and stops the simulation by
// returning false.
BacktestBaseline computeBaseline(const std::vector<BacktestWeek>& weeks,
                                 int sheets,
                                 quint32 seed,
                                 const std::function<bool(int done)>& sheetDone = {});

// The report lines that follow the back-test's own lines.
QStringList baselineReport(const BacktestBaseline& baseline);

} // namespace divoziz
