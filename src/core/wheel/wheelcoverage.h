// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QtGlobal>

namespace divoziz {

struct WheelSystem;

// How a system does, counted over every draw: for k of the drawn numbers among the player's
// (k from the guarantee's t to 5), which share of those draws find a row with h of them.
struct WheelCoverage
{
    int from = 5;
    // best[k][h]: the k-subsets of the player's numbers whose best row holds exactly h of them.
    std::array<std::array<qint64, 6>, 6> best{};
    std::array<qint64, 6> subsets{}; // C(v, k)

    // The share of the k-subsets whose best row holds at least `atLeast` of them.
    double share(int k, int atLeast) const;
};

// Counts every k-subset of the player's numbers; exact, not sampled.
WheelCoverage wheelCoverage(const WheelSystem& system);

} // namespace divoziz
