// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "core/model/chartdata.h"
#include "core/model/drawrecord.h"

namespace divoziz {

class FormControls;
class MessageTable;

// The eight charts of the draw history, by what they count.
enum class DrawChart
{
    Numbers,     // number distribution
    CrossSums,   // cross-sum distribution
    Pairs,       // neighbour pairs
    Triples,     // neighbour triples
    Quadruples,  // neighbour quadruples
    Overdue,     // overdue numbers
    Keys,        // key-number distribution
    OverdueKeys, // overdue key numbers
};

// The selection window as day counts: from the chart start date (`DateTimePicker2`, included
// or not as the chart says) to the end date (`DateTimePicker1`, included).
struct ChartWindow
{
    double start = 0;
    double end = 0;
};

// The selection window of the controls: `DateTimePicker2` .. `DateTimePicker1`.
ChartWindow chartWindow(const FormControls& controls);

// What one chart counts over the window: its bars and value axis, and the figures of its
// caption.
struct DrawStatistics
{
    BarChart chart; // without caption, see drawChartCaption
    qint32 draws = 0;
    qint32 found = 0;        // neighbour charts: the groups found
    int averageCrossSum = 0; // number and cross-sum charts; 0 without draws
    // Neighbour charts: the last window draw. They compare every window draw as the shown
    // draw, so it stays the shown draw's numbers.
    std::optional<DrawValues> lastWindowDraw;
};

// Counts `chart` over the draws of `window`, in stored order; a draw outside the window is
// skipped, never a reason to stop.
DrawStatistics
drawStatistics(DrawChart chart, const std::vector<DrawRecord>& draws, ChartWindow window);

// The caption of `chart` from its figures, built from the message table.
QString
drawChartCaption(DrawChart chart, const DrawStatistics& statistics, const MessageTable& messages);

} // namespace divoziz
