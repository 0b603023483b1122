// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/charts/drawstatistics.h"
#include "core/model/drawrecord.h"

namespace divoziz {

class FormModel;

// Draws a chart of the draw history on the chart page, as its routine does, from statistics
// already counted: bars, axis and a caption in the current language; the number distribution
// switches the value marks off for good; a neighbour chart leaves its last window draw in the
// shown draw's numbers `Zahl`; the neighbour and overdue charts show the chart page, the
// overdue key numbers only while no generation run draws its rows.
void showDrawChart(FormModel& model, DrawChart chart, const DrawStatistics& statistics);
// Counts the chart over `draws` and the controls' selection window, then draws it.
void showDrawChart(FormModel& model, DrawChart chart, const std::vector<DrawRecord>& draws);
// Reads the draw file (CommandError when it cannot), counts and draws.
void showDrawChart(FormModel& model, DrawChart chart);

// The chart routines of the buttons, each reading the draw file. The two-argument forms count
// draws already read.
void showNumberChart(FormModel& model);
void showNumberChart(FormModel& model, const std::vector<DrawRecord>& draws);
void showCrossSumChart(FormModel& model);
void showCrossSumChart(FormModel& model, const std::vector<DrawRecord>& draws);
void showPairChart(FormModel& model);
void showPairChart(FormModel& model, const std::vector<DrawRecord>& draws);
void showTripleChart(FormModel& model);
void showTripleChart(FormModel& model, const std::vector<DrawRecord>& draws);
void showQuadrupleChart(FormModel& model);
void showQuadrupleChart(FormModel& model, const std::vector<DrawRecord>& draws);
void showOverdueChart(FormModel& model);
void showOverdueChart(FormModel& model, const std::vector<DrawRecord>& draws);
void showKeyChart(FormModel& model);
void showKeyChart(FormModel& model, const std::vector<DrawRecord>& draws);
void showOverdueKeyChart(FormModel& model);
void showOverdueKeyChart(FormModel& model, const std::vector<DrawRecord>& draws);

// "Verteilung der Tipps": draws the tip chart with message 39 as its caption on the chart page.
void showTipChart(FormModel& model);

// Shortcuts from the calculation pages: show the chart page, then draw the chart.
void openNumberChart(FormModel& model);    // number distribution
void openCrossSumChart(FormModel& model);  // cross sums
void openPairChart(FormModel& model);      // pairs
void openQuadrupleChart(FormModel& model); // quadruples
void openTripleChart(FormModel& model);    // triples
void openKeyChart(FormModel& model);       // key-number distribution
// Overdue key numbers; the routine decides about the page itself.
void openOverdueKeyChart(FormModel& model);

} // namespace divoziz
