// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "core/charts/drawstatistics.h"
#include "core/generator/pastdraws.h"
#include "core/model/drawrecord.h"

namespace divoziz {

class RandomGenerator;
struct RunOptions;

// Chooses the provisional key number of each candidate: at random, the rarest key number or
// the longest absent one, avoiding the key numbers of the recent draws when asked. The two
// chart options count their chart once per selection window and keep it; the chart would give
// the same bars again until the window changes.
class KeyChooser
{
public:
    enum class Chart
    {
        None,
        Distribution, // the key-number distribution
        Overdue,      // the overdue key numbers
    };

    static constexpr int kKeys = 10;

    KeyChooser(const std::vector<DrawRecord>& draws, RandomGenerator& random);

    // The key number whose bar (bar p = key p) is the smallest, or the largest, among the key
    // numbers not excluded; a tie goes to the highest key number.
    static int keyFromBars(const std::vector<int>& bars,
                           bool smallest,
                           const std::array<bool, kKeys>& excluded = {});

    int choose(const RunOptions& options, const PastDraws& past);

    // The chart the last choice read (None for the random option).
    Chart lastChart() const { return m_lastChart; }
    // Whether the last choice counted its chart afresh, as the chart routine does when it
    // draws the chart.
    bool countedChart() const { return m_counted; }
    // The chart a choice read last (Distribution or Overdue), to be drawn for the user.
    static DrawChart drawChart(Chart chart);
    const DrawStatistics& statistics(Chart chart) const;

private:
    struct Reading
    {
        bool valid = false;
        ChartWindow window;
        DrawStatistics statistics;
        std::vector<int> bars;
    };

    const Reading& reading(Chart chart, const RunOptions& options);
    static size_t index(Chart chart) { return chart == Chart::Distribution ? 0 : 1; }

    const std::vector<DrawRecord>& m_draws;
    RandomGenerator& m_random;
    std::array<Reading, 2> m_readings;
    Chart m_lastChart = Chart::None;
    bool m_counted = false;
};

} // namespace divoziz
