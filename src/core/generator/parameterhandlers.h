// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormControls;

// Handlers that keep the calculation parameters consistent with each other.

// The minimum counts of even and odd numbers never exceed 6 together: the arrows of either
// spinner limit it to what the other leaves.
void limitEvenCount(FormControls& controls);
void limitOddCount(FormControls& controls);
// The minimum overlap stays at or below the maximum overlap: pressing the maximum's arrows
// bounds both by each other, releasing the minimum's arrows bounds the maximum from below.
void boundOverlapsByMaximum(FormControls& controls);
void boundMaximumOverlapByMinimum(FormControls& controls);

} // namespace divoziz
