// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormModel;

// The sheet check: compares all twelve rows with the shown draw and returns the best row score.
int Komplettcheck(FormModel& model);

} // namespace divoziz
