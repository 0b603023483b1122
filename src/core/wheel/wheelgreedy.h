// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QtGlobal>

namespace divoziz {

// How the greedy system keeps every row's count of m-subsets it would newly meet. Both give
// the same system; they differ only in speed.
enum class GreedyCounting
{
    Automatic, // the one expected to be faster for the shape
    PerSubset, // each newly met m-subset lowers the count of every row meeting it
    PerRow,    // every row's count summed anew each step from counts of its small subsets
};

// The plain greedy system of rows of five over the points 0..v-1 (bit masks): again and
// again the row that meets the most m-subsets not met yet in t points, among equals the first
// in lexicographic order. `keepGoing` is asked now and then with the share of m-subsets met
// so far; when it answers false the search ends without a system.
std::optional<std::vector<quint32>>
greedyWheel(int v,
            int t,
            int m,
            const std::function<bool(double)>& keepGoing,
            GreedyCounting counting = GreedyCounting::Automatic);

} // namespace divoziz
