// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include <QList>
#include <QString>
#include <QtGlobal>

#include "core/wheel/wheelrequest.h"

namespace divoziz {

using WheelRow = std::array<int, 5>;

// The outcome of checking a system against its guarantee, subset by subset.
struct WheelProof
{
    bool proven = false;
    qint64 checked = 0;   // m-subsets of the player's numbers looked at
    qint64 uncovered = 0; // of them, those no row holds t numbers of
    // The first such m-subset, ascending; empty when there is none.
    QList<int> firstUncovered;
    // A row that is no row of five different numbers of the player's; empty when all are.
    QString badRow;
};

// Checks every m-subset of `numbers` against every row until one holds t of its numbers. It
// shares no code with the search, so a fault there cannot hide itself here.
WheelProof
proveWheel(const QList<int>& numbers, WheelGuarantee guarantee, const std::vector<WheelRow>& rows);

} // namespace divoziz
