// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/model/drawrecord.h"

namespace divoziz {

class FormModel;

// The draw statistics charts. Each routine counts the draws between the chart page's start
// date (`DateTimePicker2`) and the database page's date (`DateTimePicker1`), leaves bars,
// value axis and caption in `model.chart()` and publishes it; the generator reads the result
// back. The one-argument form reads the draw file (CommandError when it cannot) and calls the
// form that works on draws already read.

// Number distribution, start date included; switches the value marks off for good.
void showNumberChart(FormModel& model);
void showNumberChart(FormModel& model, const std::vector<DrawRecord>& draws);
// Cross-sum distribution.
void showCrossSumChart(FormModel& model);
void showCrossSumChart(FormModel& model, const std::vector<DrawRecord>& draws);
// Neighbour pairs, triples and quadruples. They leave the last window draw in `Zahl` and the
// hit state of its last group in `Gewinn`, `Treffer` and `Zusatz`.
void showPairChart(FormModel& model);
void showPairChart(FormModel& model, const std::vector<DrawRecord>& draws);
void showTripleChart(FormModel& model);
void showTripleChart(FormModel& model, const std::vector<DrawRecord>& draws);
void showQuadrupleChart(FormModel& model);
void showQuadrupleChart(FormModel& model, const std::vector<DrawRecord>& draws);
// Overdue numbers.
void showOverdueChart(FormModel& model);
void showOverdueChart(FormModel& model, const std::vector<DrawRecord>& draws);
// Key-number distribution, start date included.
void showKeyChart(FormModel& model);
void showKeyChart(FormModel& model, const std::vector<DrawRecord>& draws);
// Overdue key numbers; stays off the chart page while a generation run is in progress.
void showOverdueKeyChart(FormModel& model);
void showOverdueKeyChart(FormModel& model, const std::vector<DrawRecord>& draws);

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
