// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "core/generator/pastdraws.h"
#include "core/model/drawrecord.h"

namespace divoziz {

class FormModel;
struct RunOptions;

// Chooses the provisional key number of each candidate: at random, the rarest key number or
// the longest absent one, avoiding the key numbers of the recent draws when asked. The two
// chart options run their chart routine once per selection window and keep its bars; the
// chart would give the same bars again until the window changes.
class KeyChooser
{
public:
    enum class Chart
    {
        None,
        Distribution, // showKeyChart
        Overdue,      // showOverdueKeyChart
    };

    static constexpr int kKeys = 10;

    KeyChooser(FormModel& model, const std::vector<DrawRecord>& draws);

    // The key number whose bar (bar p = key p) is the smallest, or the largest, among the key
    // numbers not excluded; a tie goes to the highest key number.
    static int keyFromBars(const std::vector<int>& bars,
                           bool smallest,
                           const std::array<bool, kKeys>& excluded = {});

    int choose(const RunOptions& options, const PastDraws& past);

    // The chart the last choice read (None for the random option).
    Chart lastChart() const { return m_lastChart; }
    // Whether the last choice ran its chart routine (so the chart now shows it).
    bool ranRoutine() const { return m_ranRoutine; }
    // Runs the chart routine again, to show the chart a choice read.
    void redraw(Chart chart);

private:
    struct Reading
    {
        bool valid = false;
        double windowStart = 0;
        double windowEnd = 0;
        std::vector<int> bars;
    };

    const Reading& reading(Chart chart, const RunOptions& options);

    FormModel& m_model;
    const std::vector<DrawRecord>& m_draws;
    std::array<Reading, 2> m_readings;
    Chart m_lastChart = Chart::None;
    bool m_ranRoutine = false;
};

} // namespace divoziz
