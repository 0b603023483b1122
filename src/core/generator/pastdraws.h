// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <vector>

#include "core/model/drawrecord.h"

namespace divoziz {

// The last, second-last and third-last draw as a run found them at its start.
struct PastDraws
{
    std::array<DrawValues, 3> draws{};

    const DrawValues& last() const { return draws[0]; }
    const DrawValues& secondLast() const { return draws[1]; }
    const DrawValues& thirdLast() const { return draws[2]; }
    // 0 = last, 1 = second-last, 2 = third-last.
    int key(int age) const { return draws[static_cast<std::size_t>(age)][7]; }
};

// The last three draws a run with the end date `end` finds among `records`: the first draw
// dated on or after `end`, else the newest, and the two stored before it; below the first draw
// the first one stands in again. Only the records dated up to `known` count, as if the others
// were not stored yet. Without a draw every value is 0 and no key can hit (-1).
PastDraws pastDrawsAt(const std::vector<DrawRecord>& records,
                      double end,
                      double known = std::numeric_limits<double>::infinity());

} // namespace divoziz
