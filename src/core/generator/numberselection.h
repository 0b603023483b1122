// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace divoziz {

class FormModel;

// The number selection dialog's commands that reach beyond the dialog: the weight list files,
// the exchange with the run's number pool and the row edit.

// Save and load of the weight list through the UI port's file dialogs.
void saveWeightList(FormModel& model);
void loadWeightList(FormModel& model);

// Shows the pool positions 1..end as checked boxes with their counts as weights (position 0 is
// not counted). The caller then shows the dialog.
void fillSelectionFromPool(FormModel& model, const std::vector<int>& positions, int end);
// "&Rechnen": rewrites the pool from the checked boxes and returns its end position. The
// vector has at least 501 positions and grows when the weights need more. Throws CommandError
// when the weights ask for more than NumberSelectionModel::kMaximumPoolSize positions.
int rebuildPoolFromSelection(FormModel& model, std::vector<int>& positions);

// The row edit of the "..." buttons: edits the five numbers of one row (1..12) in the number
// selection dialog, then runs the sheet check. The key stays as it is.
void TippEdit(FormModel& model, int row);

} // namespace divoziz
