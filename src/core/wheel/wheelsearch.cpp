// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheelsearch.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/wheel/wheelannealer.h"
#include "core/wheel/wheelbounds.h"
#include "core/wheel/wheeldesigns.h"
#include "core/wheel/wheelgreedy.h"

namespace divoziz {

namespace {

// The greedy system is the first tenth of the progress shown.
constexpr double kGreedyShare = 0.1;

} // namespace

// The budget rises in steps: 10 million units for up to 12 numbers, 60 million for up to 20, and
// 300 million above that.
qint64 wheelSearchBudget(int v)
{
    // Some 5e7 units of work run in a second on one core of this machine's kind.
    if (v <= 12)
        return 10'000'000;
    if (v <= 20)
        return 60'000'000;
    return 300'000'000;
}

WheelSearchResult searchWheel(int v,
                              WheelGuarantee guarantee,
                              RandomGenerator& random,
                              const WheelSearchHooks& hooks,
                              double effort)
{
    const int t = guarantee.t;
    const int m = guarantee.m;
    WheelSearchResult result;
    // A known full system or design returns at once with greedyRows 0 and stopped false; neither
    // hook is called.
    if (std::vector<quint32> known = knownWheel(v, t, m); !known.empty()) {
        result.rows = std::move(known);
        result.method = guarantee.isFull() ? WheelMethod::Full : WheelMethod::Design;
        return result;
    }

    bool stopped = false;
    // Maps a phase's own share onto the whole progress as from + part * share, so the greedy phase
    // reports 0..0.1 and annealing 0.1..1. Once keepGoing has answered false, stopped stays true
    // and later calls return false without asking again.
    const auto keepGoing = [&](double share, double from, double part) {
        if (!stopped && hooks.keepGoing && !hooks.keepGoing(from + part * share))
            stopped = true;
        return !stopped;
    };
    std::optional<std::vector<quint32>> greedy =
        greedyWheel(v, t, m, [&](double share) { return keepGoing(share, 0.0, kGreedyShare); });
    // A greedy phase stopped before it finished leaves no system: rows stay empty and stopped is
    // true.
    if (!greedy) {
        result.stopped = true;
        return result;
    }
    result.greedyRows = static_cast<qint64>(greedy->size());
    result.rows = *greedy;
    result.method = WheelMethod::Greedy;
    if (hooks.found)
        hooks.found(result.rows);

    WheelAnnealer annealer(v, t, m, random);
    // Effort scales the budget and a negative effort counts as 0; for example, 15 numbers at
    // effort 0.5 give llround(60 million * 0.5) = 30 million units.
    const auto budget = static_cast<qint64>(
        std::llround(static_cast<double>(wheelSearchBudget(v)) * std::max(effort, 0.0)));
    std::vector<quint32> annealed = annealer.reduce(
        *greedy,
        budget,
        wheelLowerBound(v, t, m),
        [&](double share) { return keepGoing(share, kGreedyShare, 1.0 - kGreedyShare); },
        hooks.found);
    // The annealed rows replace the greedy ones only when there are strictly fewer of them;
    // otherwise the method stays Greedy.
    if (annealed.size() < greedy->size()) {
        result.rows = std::move(annealed);
        result.method = WheelMethod::Annealing;
    }
    result.stopped = stopped;
    return result;
}

} // namespace divoziz
