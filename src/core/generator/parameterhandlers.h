// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormModel;

// Handlers that keep the calculation parameters consistent with each other.

// "Max. Berechnungsläufe" changed: the run limit follows.
void followRunLimit(FormModel& model);
// The minimum counts of even and odd numbers never exceed 6 together: the arrows of either
// spinner limit it to what the other leaves.
void limitEvenCount(FormModel& model);
void limitOddCount(FormModel& model);
// The minimum overlap stays at or below the maximum overlap: pressing the maximum's arrows
// bounds both by each other, releasing the minimum's arrows bounds the maximum from below.
void boundOverlapsByMaximum(FormModel& model);
void boundMaximumOverlapByMinimum(FormModel& model);

} // namespace divoziz
