// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/chartdata.h"

#include <algorithm>

namespace divoziz {

ChartData::ChartData(QObject* parent)
    : QObject(parent)
{}

int ChartData::largestY() const
{
    int largest = 0;
    for (const Bar& bar : m_bars)
        largest = std::max(largest, bar.y);
    return largest;
}

int ChartData::axisMinimum() const
{
    return m_fixed ? m_minimum : 0;
}

int ChartData::axisMaximum() const
{
    return m_fixed ? m_maximum : largestY();
}

void ChartData::clear()
{
    m_bars.clear();
}

void ChartData::append(int x, int y, Colour colour)
{
    m_bars.push_back({x, y, colour});
}

void ChartData::setFixedAxisFromBars()
{
    if (m_bars.empty()) {
        m_minimum = 0;
        m_maximum = 0;
    } else {
        const auto [lo, hi] = std::minmax_element(
            m_bars.begin(), m_bars.end(), [](const Bar& a, const Bar& b) { return a.y < b.y; });
        m_minimum = lo->y;
        m_maximum = hi->y;
    }
    m_fixed = true;
}

void ChartData::setAutomaticAxis()
{
    m_fixed = false;
}

void ChartData::setCaption(const QString& caption)
{
    m_caption = caption;
}

void ChartData::switchValueMarksOff()
{
    m_valueMarks = false;
}

void ChartData::publish()
{
    Q_EMIT changed();
}

} // namespace divoziz
