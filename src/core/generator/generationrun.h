// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include <QStringList>

#include "core/generator/numberpool.h"
#include "core/generator/pastdraws.h"
#include "core/model/drawrecord.h"

namespace divoziz {

class FormModel;

// How often a run lets pending window events run while it draws candidates.
inline constexpr std::chrono::milliseconds kRunEventInterval{5};

// "Tipps berechnen": starts a generation run that fills the unlocked rows of the tip sheet,
// or, while a run is in progress, asks it to stop and returns at once.
void calculateTips(FormModel& model);
// The same, letting events run at most every `eventInterval` (zero: before every candidate).
// Once the window is closing no run starts.
void calculateTips(FormModel& model, std::chrono::nanoseconds eventInterval);
// Asks a run in progress to stop, as the second click does; does nothing when none runs.
void stopCalculation(FormModel& model);

// "Max. Berechnungsläufe" changed: the run limit `LaufMax` follows.
void followRunLimit(FormModel& model);

// Designer names of the commands that change the draw file or the sheet from outside a run;
// a run disables them while it works, so it can keep the draws it read at its start.
const QStringList& commandsLockedDuringRun();

// Finds the last three draws through the draw view, as a run does at its start, then shows the
// draw of the end date again. `records` receives the draw file as it was read.
PastDraws findPastDraws(FormModel& model, std::vector<DrawRecord>& records);

// The statistics phase alone, as a run begins it: finds the past draws and builds the pool.
// Returns nullopt when the number selection list was cancelled.
std::optional<NumberPool> computeNumberPool(FormModel& model);

} // namespace divoziz
