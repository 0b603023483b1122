// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QList>
#include <QtGlobal>

#include "core/wheel/wheelproof.h"
#include "core/wheel/wheelrequest.h"
#include "core/wheel/wheelsearch.h"

namespace divoziz {

class RandomGenerator;

// A system of the player's numbers: its rows, how it came about, the bounds it is measured
// against and the proof of its guarantee.
struct WheelSystem
{
    QList<int> numbers; // ascending
    WheelGuarantee guarantee;
    // Numbers ascending within a row, rows in lexicographic order.
    std::vector<WheelRow> rows;
    // The key number of each row, once chosen; empty before.
    std::vector<int> keys;
    WheelMethod method = WheelMethod::Full;
    qint64 lowerBound = 0;
    qint64 greedyRows = 0;
    bool stopped = false;
    WheelProof proof;

    bool isEmpty() const { return rows.empty(); }
};

// The rows of bit masks over the player's numbers (bit i: the i-th smallest), as numbers, in
// the stable order of WheelSystem::rows.
std::vector<WheelRow> wheelRowsOf(const QList<int>& numbers, const std::vector<quint32>& masks);

// A system of `masks` over the numbers, proven, without keys.
WheelSystem
provenWheelSystem(QList<int> numbers, WheelGuarantee guarantee, const std::vector<quint32>& masks);

// Searches the rows for the request and proves them. Throws CommandError naming the problem
// of a request that cannot be built. A stopped search gives the best system found so far,
// which may be empty.
WheelSystem buildWheelSystem(const WheelRequest& request,
                             RandomGenerator& random,
                             const WheelSearchHooks& hooks = {},
                             double effort = 1.0);

} // namespace divoziz
