// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/chartdata.h"

#include <algorithm>

namespace divoziz {

// The search starts at 0, so an empty chart gives 0, which matches the automatic axis that runs
// from 0.
int BarChart::largestY() const
{
    int largest = 0;
    for (const Bar& bar : bars)
        largest = std::max(largest, bar.y);
    return largest;
}

void BarChart::setFixedAxisFromBars()
{
    if (bars.empty()) {
        minimum = 0;
        maximum = 0;
    } else {
        // Bars are compared by y only; bars with y 3, 9 and 5 give the axis 3..9. An empty chart
        // gives 0..0, and the axis is fixed in both cases.
        const auto [lo, hi] = std::minmax_element(
            bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.y < b.y; });
        minimum = lo->y;
        maximum = hi->y;
    }
    fixedAxis = true;
}

ChartData::ChartData(QObject* parent)
    : QObject(parent)
{}

void ChartData::show(const BarChart& chart)
{
    m_chart = chart;
    publish();
}

void ChartData::publish()
{
    Q_EMIT changed();
}

} // namespace divoziz
