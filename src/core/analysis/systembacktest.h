// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/historicalanalysis.h"

namespace divoziz {

class FormModel;
struct WheelSystem;

// The back-test of a system instead of a calculated sheet: every row of the system played
// against every stored draw from the date of DateTimePicker1 on, counted by prize category
// beside what as many random rows would have reached, with the cost at the stake per row and
// the comparison with `sheets` random sheets simulated from the generator's current seed. The
// report and its figures are written as the analyses write theirs, and the report is opened.
// Throws CommandError for a system whose guarantee is not proven.
AnalysisResult runSystemBacktest(FormModel& model, const WheelSystem& system, int sheets);

// At most this many random rows are simulated in all; a larger system gets fewer sheets.
inline constexpr qint64 kMostSimulatedRows = 20'000'000;

} // namespace divoziz
