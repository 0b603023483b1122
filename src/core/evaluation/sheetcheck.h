// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormModel;

// The sheet check: compares all twelve rows with the shown draw and returns the best row score.
int Komplettcheck(FormModel& model);

// The leave handler of every tip field: the sheet check runs while the switch `sortieren` is
// set; otherwise nothing happens (the statistic of the last check stays as it is).
void leaveTipField(FormModel& model);

} // namespace divoziz
