// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/chartdata.h"

namespace divoziz {

class TipSheet;

// How often each number 1..54 stands on the tip sheet, key fields counted like number fields,
// primes in red; the count stops at the first field that holds no number. Fixed axis, no
// caption.
BarChart tipChart(const TipSheet& sheet);

} // namespace divoziz
