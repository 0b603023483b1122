// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/keynumber.h"

#include <algorithm>

#include "core/generator/runoptions.h"
#include "core/generator/statisticsphase.h"
#include "core/model/randomgenerator.h"

namespace divoziz {

namespace {

// Serves two purposes: it is the "no key chosen yet" marker, since real keys are 0..9, and the
// size of the exclusion table.
constexpr int kNoKey = 10;

// The key numbers the recent draws exclude.
std::array<bool, kNoKey> excludedKeys(const RunOptions& options, const PastDraws& past)
{
    std::array<bool, kNoKey> excluded{};
    if (!options.avoidRecentKeys)
        return excluded;
    // Age 0, the newest draw, is excluded whenever avoidance is on, while ages 1 and 2 need
    // recentKeyCount above the age. For example, recentKeyCount 2 excludes ages 0 and 1 and breaks
    // at age 2.
    for (int age = 0; age < 3; ++age) {
        if (age > 0 && options.recentKeyCount <= age)
            break;
        const int key = past.key(age);
        // A past key outside 0..9 excludes nothing.
        if (key >= 0 && key < kNoKey)
            excluded[static_cast<size_t>(key)] = true;
    }
    return excluded;
}

// Applies the same age rule as excludedKeys to a single key, so a random key can be checked after
// it is drawn.
bool isExcluded(int key, const RunOptions& options, const PastDraws& past)
{
    if (!options.avoidRecentKeys)
        return false;
    if (key == past.key(0))
        return true;
    if (options.recentKeyCount > 1 && key == past.key(1))
        return true;
    return options.recentKeyCount > 2 && key == past.key(2);
}

} // namespace

// Without exclusions this is the key whose bar equals the value axis minimum (or the largest
// bar), as the chart shows them.
int KeyChooser::keyFromBars(const std::vector<int>& bars,
                            bool smallest,
                            const std::array<bool, kKeys>& excluded)
{
    int key = kNoKey;
    int best = 0;
    const int count = std::min(static_cast<int>(bars.size()), kKeys);
    // Bars beyond ten are ignored, and an excluded key is skipped before its value is read.
    for (int i = 0; i < count; ++i) {
        if (excluded[static_cast<size_t>(i)])
            continue;
        const int value = nearest(bars[static_cast<size_t>(i)]);
        // The first key not excluded sets best. Using <= and >= lets a later equal bar take over,
        // so with bars 3,1,1 and smallest the key is 2.
        if (key == kNoKey || (smallest ? value <= best : value >= best)) {
            key = i;
            best = value;
        }
    }
    return key;
}

KeyChooser::KeyChooser(const std::vector<DrawRecord>& draws, RandomGenerator& random)
    : m_draws(draws)
    , m_random(random)
{}

DrawChart KeyChooser::drawChart(Chart chart)
{
    return chart == Chart::Distribution ? DrawChart::Keys : DrawChart::OverdueKeys;
}

const DrawStatistics& KeyChooser::statistics(Chart chart) const
{
    return m_readings[index(chart)].statistics;
}

const KeyChooser::Reading& KeyChooser::reading(Chart chart, const RunOptions& options)
{
    Reading& r = m_readings[index(chart)];
    const ChartWindow window{options.windowStart, options.windowEnd};
    // The counted chart is reused until the selection window changes, so repeated choices over one
    // window count only once.
    if (!r.valid || r.window.start != window.start || r.window.end != window.end) {
        r.statistics = drawStatistics(drawChart(chart), m_draws, window);
        m_counted = true;
        r.bars.clear();
        for (const BarChart::Bar& bar : r.statistics.chart.bars)
            r.bars.push_back(bar.y);
        // Bar position p is key number p; there are always ten.
        r.bars.resize(kNoKey, 0);
        r.window = window;
        r.valid = true;
    }
    return r;
}

int KeyChooser::choose(const RunOptions& options, const PastDraws& past)
{
    // Resets the chart and counted flags on each call, so they describe only this choice.
    m_lastChart = Chart::None;
    m_counted = false;
    int key = kNoKey;
    while (key == kNoKey) {
        switch (options.keyOption) {
        case 0:
            key = m_random.nextBelow(kNoKey);
            break;
        case 1:
            m_lastChart = Chart::Distribution;
            key = keyFromBars(
                reading(Chart::Distribution, options).bars, true, excludedKeys(options, past));
            break;
        default:
            m_lastChart = Chart::Overdue;
            key = keyFromBars(
                reading(Chart::Overdue, options).bars, false, excludedKeys(options, past));
            break;
        }
        // A key from the chart options can only be kNoKey or a key that was not excluded. A random
        // key equal to a recent draw's key is drawn again by the loop.
        if (isExcluded(key, options, past))
            key = kNoKey;
    }
    return key;
}

} // namespace divoziz
