// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include <QStringList>
#include <QtGlobal>

#include "core/charts/drawstatistics.h"
#include "core/generator/numberpool.h"
#include "core/generator/pastdraws.h"
#include "core/model/drawrecord.h"
#include "core/model/messagetable.h"

namespace divoziz {

class FormControls;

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

// One chart step of the statistics phase as the user follows it: the chart it counted, drawn
// with the step's message in the hint panel (the chart page shown where noted), then the lines
// of its thresholds. A rare step after the frequent step of the same chart counts nothing new
// and shows only its lines.
struct StatisticsStep
{
    std::optional<MessageId> message; // the step counted its chart
    DrawChart chart = DrawChart::Numbers;
    bool showsChartPage = false;
    DrawStatistics statistics;
    QStringList statusLines;
};

// The number pool of a run and the steps that built it.
struct StatisticsPhase
{
    NumberPool pool;
    std::vector<StatisticsStep> steps;
    // The neighbours of the last draw were added: message 26 follows the steps.
    bool neighbours = false;
};

// Builds the number pool of a run from the charts of the draws over the selection window, the
// neighbours of the last draw and the full range 1..54, then removes what the options exclude
// and closes the gaps; the options are those of `controls`. `draws` is the draw file as the run
// read it. Nothing is shown: the run shows the steps (and offers the number selection list).
StatisticsPhase buildNumberPool(const FormControls& controls,
                                const std::vector<DrawRecord>& draws,
                                const PastDraws& past);

} // namespace divoziz
