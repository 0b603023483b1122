// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <vector>

#include <QtGlobal>

#include "core/generator/pastdraws.h"
#include "core/model/drawrecord.h"

namespace divoziz {

class FormModel;
class NumberPool;

// x rounded to the nearest integer, halves to the even neighbour.
inline int nearest(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

// numerator / denominator (denominator > 0) rounded to the nearest integer, halves to the even
// neighbour, computed exactly.
constexpr int nearestFraction(qint64 numerator, qint64 denominator)
{
    qint64 quotient = numerator / denominator;
    qint64 remainder = numerator % denominator;
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient);
}

// Builds the number pool of a run from the chart routines' bars, the neighbours of the last
// draw and the full range 1..54, then removes what the options exclude and closes the gaps.
// With `CheckBox20` the pool is offered in the number selection list. Returns false when the
// list was cancelled, which ends the run. `draws` is the draw file as the run read it.
bool runStatisticsPhase(FormModel& model,
                        const std::vector<DrawRecord>& draws,
                        const PastDraws& past,
                        NumberPool& pool);

} // namespace divoziz
