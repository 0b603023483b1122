// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormModel;

// The row edit (`Tipp1EditClick`..`Tipp12EditClick`): edits the five numbers of one row
// (1..12) in the number selection dialog, then runs the sheet check. The key stays as it is.
void TippEdit(FormModel& model, int row);

} // namespace divoziz
