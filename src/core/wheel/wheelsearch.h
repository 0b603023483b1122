// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include <QtGlobal>

#include "core/wheel/wheelrequest.h"

namespace divoziz {

class RandomGenerator;

// How a system came about.
enum class WheelMethod
{
    Full,      // every row of five
    Design,    // a known design no search can better
    Greedy,    // the plain greedy system, which the annealing did not better
    Annealing, // annealed from the greedy system to fewer rows
};

// What the search tells its caller while it works.
struct WheelSearchHooks
{
    // Asked now and then with the share of the work done; false ends the search.
    std::function<bool(double)> keepGoing;
    // Every valid system smaller than the last, as rows of bit masks.
    std::function<void(const std::vector<quint32>&)> found;
};

struct WheelSearchResult
{
    // Rows of five as bit masks over the points 0..v-1; empty when stopped before any system.
    std::vector<quint32> rows;
    WheelMethod method = WheelMethod::Full;
    qint64 greedyRows = 0; // 0 when the greedy system was not built
    bool stopped = false;  // the search was asked to stop; the rows are the best found so far
};

// The units of work the annealing may spend on a system of v numbers at `effort` 1; it grows
// with v, so a system of up to 20 numbers takes a few seconds and one of 30 well under a minute.
qint64 wheelSearchBudget(int v);

// The rows for v points and the guarantee: the full system or a known design when there is
// one, else the greedy system annealed to fewer rows. Every random choice comes from `random`.
WheelSearchResult searchWheel(int v,
                              WheelGuarantee guarantee,
                              RandomGenerator& random,
                              const WheelSearchHooks& hooks = {},
                              double effort = 1.0);

} // namespace divoziz
