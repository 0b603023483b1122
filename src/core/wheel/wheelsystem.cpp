// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheelsystem.h"

#include <algorithm>

#include "core/platform/commanderror.h"
#include "core/wheel/wheelbounds.h"

namespace divoziz {

// Bit i of a mask selects the i-th smallest number; for example, numbers 7,3,12 sort to 3,7,12,
// and mask 0b101 gives 3 and 12. At most five set bits are read per row, slots left unfilled stay
// 0, and bits beyond the list are ignored.
std::vector<WheelRow> wheelRowsOf(const QList<int>& numbers, const std::vector<quint32>& masks)
{
    QList<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    std::vector<WheelRow> rows;
    rows.reserve(masks.size());
    for (const quint32 mask : masks) {
        WheelRow row{};
        size_t filled = 0;
        for (qsizetype i = 0; i < sorted.size() && filled < row.size(); ++i) {
            if ((mask & (quint32{1} << i)) != 0)
                row[filled++] = sorted[i];
        }
        rows.push_back(row);
    }
    // Sorting the rows lexicographically gives the same order for the same masks, whatever order
    // the search produced them in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

WheelSystem
provenWheelSystem(QList<int> numbers, WheelGuarantee guarantee, const std::vector<quint32>& masks)
{
    std::sort(numbers.begin(), numbers.end());
    WheelSystem system;
    system.numbers = numbers;
    system.guarantee = guarantee;
    system.rows = wheelRowsOf(numbers, masks);
    system.lowerBound = wheelLowerBound(static_cast<int>(numbers.size()), guarantee.t, guarantee.m);
    // An empty row list is not proven, so the proof keeps its defaults: not proven, nothing
    // checked.
    if (!system.rows.empty())
        system.proof = proveWheel(system.numbers, guarantee, system.rows);
    return system;
}

WheelSystem buildWheelSystem(const WheelRequest& request,
                             RandomGenerator& random,
                             const WheelSearchHooks& hooks,
                             double effort)
{
    // The request is checked before the search, so the search only sees 6 to 30 distinct numbers
    // in 1..54 and a guarantee it accepts.
    if (const QString problem = wheelRequestProblem(request.numbers, request.guarantee);
        !problem.isEmpty())
        throw CommandError(problem);
    const WheelSearchResult found = searchWheel(
        static_cast<int>(request.numbers.size()), request.guarantee, random, hooks, effort);
    // provenWheelSystem leaves method, greedyRows and stopped at their defaults, so the search's
    // values are copied in afterwards.
    WheelSystem system = provenWheelSystem(request.numbers, request.guarantee, found.rows);
    system.method = found.method;
    system.greedyRows = found.greedyRows;
    system.stopped = found.stopped;
    return system;
}

} // namespace divoziz
