// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormModel;

// "Verteilung der Tipps": how often each number 1..54 stands on the tip sheet, key fields
// counted like number fields. The count stops at the first field that holds no number.
void showTipChart(FormModel& model);

} // namespace divoziz
