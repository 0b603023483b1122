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
void SpeedButton2Click(FormModel& model);
void SpeedButton2Click(FormModel& model, const std::vector<DrawRecord>& draws);
// Cross-sum distribution.
void SpeedButton9Click(FormModel& model);
void SpeedButton9Click(FormModel& model, const std::vector<DrawRecord>& draws);
// Neighbour pairs, triples and quadruples. They leave the last window draw in `Zahl` and the
// hit state of its last group in `Gewinn`, `Treffer` and `Zusatz`.
void Button2Click(FormModel& model);
void Button2Click(FormModel& model, const std::vector<DrawRecord>& draws);
void Button3Click(FormModel& model);
void Button3Click(FormModel& model, const std::vector<DrawRecord>& draws);
void Button4Click(FormModel& model);
void Button4Click(FormModel& model, const std::vector<DrawRecord>& draws);
// Overdue numbers.
void Button5Click(FormModel& model);
void Button5Click(FormModel& model, const std::vector<DrawRecord>& draws);
// Key-number distribution, start date included.
void SpeedButton3Click(FormModel& model);
void SpeedButton3Click(FormModel& model, const std::vector<DrawRecord>& draws);
// Overdue key numbers; stays off the chart page while a generation run is in progress.
void Button8Click(FormModel& model);
void Button8Click(FormModel& model, const std::vector<DrawRecord>& draws);

// Shortcuts from the calculation pages: show the chart page, then draw the chart.
void SpeedButton26Click(FormModel& model); // number distribution
void Label88Click(FormModel& model);       // cross sums
void Label89Click(FormModel& model);       // pairs
void Label90Click(FormModel& model);       // quadruples
void Label91Click(FormModel& model);       // triples
void SuperseltenClick(FormModel& model);   // key-number distribution
// Overdue key numbers; the routine decides about the page itself.
void SuperAusClick(FormModel& model);

} // namespace divoziz
