// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/charts/drawstatistics.h"

#include <array>
#include <bit>
#include <cmath>

#include "core/model/formcontrols.h"
#include "core/model/messagetable.h"
#include "core/model/primes.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

using Colour = BarChart::Colour;

// The two distributions count a draw on the start date, the other charts do not.
bool inWindow(const DrawRecord& record, ChartWindow window, bool startIncluded)
{
    const bool afterStart =
        startIncluded ? record.date >= window.start : record.date > window.start;
    return afterStart && record.date <= window.end;
}

int crossSum(const DrawRecord& record)
{
    int sum = 0;
    for (int i = 1; i <= 5; ++i)
        sum += record.number(i);
    return sum;
}

// The average cross sum of the captions; a window without draws shows 0.
int roundedAverage(double total, qint32 draws)
{
    if (draws == 0)
        return 0;
    // Halves go to the even neighbour under the default rounding mode.
    return static_cast<int>(std::nearbyint(total / static_cast<double>(draws)));
}

template <size_t N> void increment(std::array<qint32, N>& counters, int index)
{
    // A value no draw can hold (manual entry, a broken download) has no counter.
    if (index >= 0 && static_cast<size_t>(index) < N)
        ++counters[static_cast<size_t>(index)];
}

template <size_t N> void markDrawn(std::array<qint32, N>& counters, int index)
{
    if (index >= 0 && static_cast<size_t>(index) < N)
        counters[static_cast<size_t>(index)] = 1;
}

// The three neighbour charts differ only in the group size and the range of start numbers.
struct NeighbourChart
{
    int groupSize;
    int lastStart; // groups start at 1..lastStart
    int barCount;  // bars x = 1..barCount
    bool fixedAxis;
};

constexpr NeighbourChart kPairs{2, 53, 53, true};
constexpr NeighbourChart kTriples{3, 52, 52, true};
constexpr NeighbourChart kQuadruples{4, 52, 54, false};

// Adds the groups of one draw to `counters` (indexed by start number) and returns how many.
//
// A group counts when the hit counter, given the group as a tip whose other number fields and
// key are "0", finds as many hits as the group has members. Every tip number is compared with
// every drawn number, so the hits are the drawn values inside the group, with multiplicity,
// plus (5 - group size) for every drawn 0. For a draw of five different numbers without 0 that
// is "all members drawn", answered at once by a bit set; other draws are counted the long way.
int addNeighbourGroups(const DrawRecord& record,
                       const NeighbourChart& chart,
                       std::array<qint32, 56>& counters)
{
    quint64 drawn = 0;
    bool plain = true;
    for (int i = 1; i <= 5 && plain; ++i) {
        const int v = record.number(i);
        if (v == 0) {
            plain = false;
        } else if (v < 64) {
            // Values from 64 up lie beyond every group.
            const quint64 bit = quint64{1} << v;
            plain = (drawn & bit) == 0;
            drawn |= bit;
        }
    }

    int found = 0;
    if (plain) {
        quint64 starts = drawn;
        for (int t = 1; t < chart.groupSize; ++t)
            starts &= drawn >> t;
        starts &= ((quint64{1} << (chart.lastStart + 1)) - 1) & ~quint64{1};
        while (starts != 0) {
            const int start = std::countr_zero(starts);
            ++counters[static_cast<size_t>(start)];
            ++found;
            starts &= starts - 1;
        }
        return found;
    }

    std::array<int, 64> multiplicity{};
    int zeros = 0;
    for (int i = 1; i <= 5; ++i) {
        const int v = record.number(i);
        if (v == 0)
            ++zeros;
        else if (v < 64)
            ++multiplicity[static_cast<size_t>(v)];
    }
    for (int start = 1; start <= chart.lastStart; ++start) {
        int hits = (5 - chart.groupSize) * zeros;
        for (int t = 0; t < chart.groupSize; ++t)
            hits += multiplicity[static_cast<size_t>(start + t)];
        if (hits == chart.groupSize) {
            ++counters[static_cast<size_t>(start)];
            ++found;
        }
    }
    return found;
}

DrawStatistics neighbourStatistics(const std::vector<DrawRecord>& draws,
                                   ChartWindow window,
                                   const NeighbourChart& kind)
{
    DrawStatistics result;
    std::array<qint32, 56> counters{};
    for (const DrawRecord& record : draws) {
        if (!inWindow(record, window, false))
            continue;
        ++result.draws;
        result.found += addNeighbourGroups(record, kind, counters);
        result.lastWindowDraw = record.values();
    }
    for (int x = 1; x <= kind.barCount; ++x)
        result.chart.append(x, counters[static_cast<size_t>(x)], Colour::Green);
    if (kind.fixedAxis)
        result.chart.setFixedAxisFromBars();
    else
        result.chart.setAutomaticAxis();
    return result;
}

void appendNumberBars(BarChart& chart, const std::array<qint32, 55>& counters)
{
    for (int x = 1; x <= 54; ++x)
        chart.append(x, counters[static_cast<size_t>(x)], isPrime(x) ? Colour::Red : Colour::Green);
}

DrawStatistics numberStatistics(const std::vector<DrawRecord>& draws, ChartWindow window)
{
    DrawStatistics result;
    std::array<qint32, 55> counters{};
    double total = 0.0;
    for (const DrawRecord& record : draws) {
        if (!inWindow(record, window, true))
            continue;
        for (int i = 1; i <= 5; ++i)
            increment(counters, record.number(i));
        ++result.draws;
        total += crossSum(record);
    }
    appendNumberBars(result.chart, counters);
    result.chart.setFixedAxisFromBars();
    result.averageCrossSum = roundedAverage(total, result.draws);
    return result;
}

DrawStatistics crossSumStatistics(const std::vector<DrawRecord>& draws, ChartWindow window)
{
    DrawStatistics result;
    std::array<qint32, 280> counters{};
    int lowest = 500;
    int highest = 0;
    double total = 0.0;
    for (const DrawRecord& record : draws) {
        if (!inWindow(record, window, false))
            continue;
        const int sum = crossSum(record);
        // A sum beyond any five numbers 1..54 has no counter; the draw is left out entirely.
        if (sum >= static_cast<int>(counters.size()))
            continue;
        ++counters[static_cast<size_t>(sum)];
        lowest = std::min(lowest, sum);
        highest = std::max(highest, sum);
        ++result.draws;
        total += sum;
    }
    for (int x = lowest; x <= highest; ++x)
        result.chart.append(x, counters[static_cast<size_t>(x)], Colour::Green);
    result.chart.setAutomaticAxis();
    result.averageCrossSum = roundedAverage(total, result.draws);
    return result;
}

DrawStatistics overdueStatistics(const std::vector<DrawRecord>& draws, ChartWindow window)
{
    DrawStatistics result;
    std::array<qint32, 55> overdue;
    overdue.fill(1);
    for (const DrawRecord& record : draws) {
        if (!inWindow(record, window, false))
            continue;
        for (qint32& o : overdue)
            ++o;
        for (int i = 1; i <= 5; ++i)
            markDrawn(overdue, record.number(i));
    }
    appendNumberBars(result.chart, overdue);
    result.chart.setFixedAxisFromBars();
    return result;
}

DrawStatistics keyStatistics(const std::vector<DrawRecord>& draws, ChartWindow window)
{
    DrawStatistics result;
    std::array<qint32, 10> counters{};
    for (const DrawRecord& record : draws) {
        if (inWindow(record, window, true))
            increment(counters, record.key());
    }
    for (int x = 0; x <= 9; ++x)
        result.chart.append(x, counters[static_cast<size_t>(x)], Colour::Green);
    result.chart.setFixedAxisFromBars();
    return result;
}

DrawStatistics overdueKeyStatistics(const std::vector<DrawRecord>& draws, ChartWindow window)
{
    DrawStatistics result;
    std::array<qint32, 10> overdue{};
    for (const DrawRecord& record : draws) {
        if (!inWindow(record, window, false))
            continue;
        for (qint32& z : overdue)
            ++z;
        markDrawn(overdue, record.key());
    }
    for (int x = 0; x <= 9; ++x)
        result.chart.append(x, overdue[static_cast<size_t>(x)], Colour::Green);
    result.chart.setFixedAxisFromBars();
    return result;
}

} // namespace

ChartWindow chartWindow(const FormControls& controls)
{
    return {dayCountFromDate(controls.chartStartDate()), dayCountFromDate(controls.endDate())};
}

DrawStatistics
drawStatistics(DrawChart chart, const std::vector<DrawRecord>& draws, ChartWindow window)
{
    switch (chart) {
    case DrawChart::Numbers:
        return numberStatistics(draws, window);
    case DrawChart::CrossSums:
        return crossSumStatistics(draws, window);
    case DrawChart::Pairs:
        return neighbourStatistics(draws, window, kPairs);
    case DrawChart::Triples:
        return neighbourStatistics(draws, window, kTriples);
    case DrawChart::Quadruples:
        return neighbourStatistics(draws, window, kQuadruples);
    case DrawChart::Overdue:
        return overdueStatistics(draws, window);
    case DrawChart::Keys:
        return keyStatistics(draws, window);
    case DrawChart::OverdueKeys:
        return overdueKeyStatistics(draws, window);
    }
    return {};
}

QString
drawChartCaption(DrawChart chart, const DrawStatistics& statistics, const MessageTable& messages)
{
    const auto text = [&messages](MessageId id) { return messages.text(id); };
    const QString draws = text(MessageId::DrawCount) + QString::number(statistics.draws);
    const QString average = text(MessageId::CrossSum) + QString::number(statistics.averageCrossSum);
    const auto found = [&](MessageId id) {
        return draws + u"        "_s + text(id) + QString::number(statistics.found);
    };
    switch (chart) {
    case DrawChart::Numbers:
        return text(MessageId::NumberChartCaption) + u"     "_s + draws + u"    "_s + average;
    case DrawChart::CrossSums:
        return text(MessageId::CrossSumChartCaption) + u"    "_s + draws + u"     "_s + average;
    case DrawChart::Pairs:
        return found(MessageId::PairsFound);
    case DrawChart::Triples:
        return found(MessageId::TriplesFound);
    case DrawChart::Quadruples:
        return found(MessageId::QuadruplesFound);
    case DrawChart::Overdue:
        return text(MessageId::OverdueChartCaption);
    case DrawChart::Keys:
        return text(MessageId::KeyChartCaption);
    case DrawChart::OverdueKeys:
        return text(MessageId::OverdueKeyChartCaption);
    }
    return {};
}

} // namespace divoziz
