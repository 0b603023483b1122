// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace divoziz {

// The eight values of a draw as the shown draw holds them: [1..5] the numbers, [6] unused,
// [7] the key number, [8] unused; index 0 is unused.
using DrawValues = std::array<int, 9>;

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

} // namespace divoziz
