// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/charts/drawcharts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "core/evaluation/hitcounter.h"
#include "core/model/busycursor.h"
#include "core/model/formmodel.h"
#include "core/model/primes.h"
#include "core/model/readdraws.h"
#include "core/model/uiport.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

using Colour = ChartData::Colour;

// The selection window: from `DateTimePicker2` (included or not, per chart) to
// `DateTimePicker1` (included).
class DrawWindow
{
public:
    enum class Start
    {
        Included,
        Excluded,
    };

    DrawWindow(const FormModel& model, Start start)
        : m_start(dayCountFromDate(model.controls().dateTimePicker2()))
        , m_end(dayCountFromDate(model.controls().dateTimePicker1()))
        , m_startIncluded(start == Start::Included)
    {}

    bool contains(const DrawRecord& record) const
    {
        const bool afterStart = m_startIncluded ? record.date >= m_start : record.date > m_start;
        return afterStart && record.date <= m_end;
    }

private:
    double m_start;
    double m_end;
    bool m_startIncluded;
};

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
    int foundMessage;
    bool fixedAxis;
};

constexpr NeighbourChart kPairs{2, 53, 53, 15, true};
constexpr NeighbourChart kTriples{3, 52, 52, 16, true};
constexpr NeighbourChart kQuadruples{4, 52, 54, 19, false};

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

void neighbourChart(FormModel& model,
                    const std::vector<DrawRecord>& draws,
                    const NeighbourChart& kind)
{
    const BusyCursor busy(model.ui());
    const DrawWindow window(model, DrawWindow::Start::Excluded);
    ChartData& chart = model.chart();
    chart.clear();

    std::array<qint32, 56> counters{};
    qint32 drawCount = 0;
    qint32 found = 0;
    const DrawRecord* last = nullptr;
    for (const DrawRecord& record : draws) {
        if (!window.contains(record))
            continue;
        ++drawCount;
        found += addNeighbourGroups(record, kind, counters);
        last = &record;
    }

    for (int x = 1; x <= kind.barCount; ++x)
        chart.append(x, counters[static_cast<size_t>(x)], Colour::Green);
    if (kind.fixedAxis)
        chart.setFixedAxisFromBars();
    else
        chart.setAutomaticAxis();
    chart.setCaption(model.message(7) + QString::number(drawCount) + u"        "_s +
                     model.message(kind.foundMessage) + QString::number(found));

    if (last != nullptr) {
        // The draws were compared as the shown draw, so the last one stays there together with
        // the hit state of its last group.
        for (int i = 1; i <= 8; ++i)
            model.Zahl[static_cast<size_t>(i)] = last->value(i);
        QString tip[5];
        for (int t = 0; t < 5; ++t)
            tip[t] = t < kind.groupSize ? QString::number(kind.lastStart + t) : u"0"_s;
        Zettelcheck(model, tip[0], tip[1], tip[2], tip[3], tip[4], u"0"_s);
    }

    chart.publish();
    model.ui().setActivePage(Page::Chart);
}

void numberBars(ChartData& chart, const std::array<qint32, 55>& counters)
{
    for (int x = 1; x <= 54; ++x)
        chart.append(x, counters[static_cast<size_t>(x)], isPrime(x) ? Colour::Red : Colour::Green);
}

} // namespace

void showNumberChart(FormModel& model, const std::vector<DrawRecord>& draws)
{
    const BusyCursor busy(model.ui());
    const DrawWindow window(model, DrawWindow::Start::Included);
    ChartData& chart = model.chart();
    chart.clear();

    std::array<qint32, 55> counters{};
    qint32 drawCount = 0;
    double total = 0.0;
    for (const DrawRecord& record : draws) {
        if (!window.contains(record))
            continue;
        for (int i = 1; i <= 5; ++i)
            increment(counters, record.number(i));
        ++drawCount;
        total += crossSum(record);
    }

    chart.switchValueMarksOff();
    numberBars(chart, counters);
    chart.setFixedAxisFromBars();
    chart.setCaption(model.message(6) + u"     "_s + model.message(7) + QString::number(drawCount) +
                     u"    "_s + model.message(8) +
                     QString::number(roundedAverage(total, drawCount)));
    chart.publish();
}

void showCrossSumChart(FormModel& model, const std::vector<DrawRecord>& draws)
{
    const BusyCursor busy(model.ui());
    const DrawWindow window(model, DrawWindow::Start::Excluded);
    ChartData& chart = model.chart();
    chart.clear();

    std::array<qint32, 280> counters{};
    int lowest = 500;
    int highest = 0;
    qint32 drawCount = 0;
    double total = 0.0;
    for (const DrawRecord& record : draws) {
        if (!window.contains(record))
            continue;
        const int sum = crossSum(record);
        // A sum beyond any five numbers 1..54 has no counter; the draw is left out entirely.
        if (sum >= static_cast<int>(counters.size()))
            continue;
        ++counters[static_cast<size_t>(sum)];
        lowest = std::min(lowest, sum);
        highest = std::max(highest, sum);
        ++drawCount;
        total += sum;
    }

    for (int x = lowest; x <= highest; ++x)
        chart.append(x, counters[static_cast<size_t>(x)], Colour::Green);
    chart.setAutomaticAxis();
    chart.setCaption(model.message(18) + u"    "_s + model.message(7) + QString::number(drawCount) +
                     u"     "_s + model.message(8) +
                     QString::number(roundedAverage(total, drawCount)));
    chart.publish();
}

void showPairChart(FormModel& model, const std::vector<DrawRecord>& draws)
{
    neighbourChart(model, draws, kPairs);
}

void showTripleChart(FormModel& model, const std::vector<DrawRecord>& draws)
{
    neighbourChart(model, draws, kTriples);
}

void showQuadrupleChart(FormModel& model, const std::vector<DrawRecord>& draws)
{
    neighbourChart(model, draws, kQuadruples);
}

void showOverdueChart(FormModel& model, const std::vector<DrawRecord>& draws)
{
    const BusyCursor busy(model.ui());
    const DrawWindow window(model, DrawWindow::Start::Excluded);
    ChartData& chart = model.chart();
    chart.clear();

    std::array<qint32, 55> overdue;
    overdue.fill(1);
    for (const DrawRecord& record : draws) {
        if (!window.contains(record))
            continue;
        for (qint32& o : overdue)
            ++o;
        for (int i = 1; i <= 5; ++i)
            markDrawn(overdue, record.number(i));
    }

    numberBars(chart, overdue);
    chart.setFixedAxisFromBars();
    chart.setCaption(model.message(34));
    chart.publish();
    model.ui().setActivePage(Page::Chart);
}

void showKeyChart(FormModel& model, const std::vector<DrawRecord>& draws)
{
    const BusyCursor busy(model.ui());
    const DrawWindow window(model, DrawWindow::Start::Included);
    ChartData& chart = model.chart();
    chart.clear();

    std::array<qint32, 10> counters{};
    for (const DrawRecord& record : draws) {
        if (window.contains(record))
            increment(counters, record.key());
    }

    for (int x = 0; x <= 9; ++x)
        chart.append(x, counters[static_cast<size_t>(x)], Colour::Green);
    chart.setFixedAxisFromBars();
    chart.setCaption(model.message(9));
    chart.publish();
}

void showOverdueKeyChart(FormModel& model, const std::vector<DrawRecord>& draws)
{
    const BusyCursor busy(model.ui());
    const DrawWindow window(model, DrawWindow::Start::Excluded);
    ChartData& chart = model.chart();
    chart.clear();

    std::array<qint32, 10> overdue{};
    for (const DrawRecord& record : draws) {
        if (!window.contains(record))
            continue;
        for (qint32& z : overdue)
            ++z;
        markDrawn(overdue, record.key());
    }

    for (int x = 0; x <= 9; ++x)
        chart.append(x, overdue[static_cast<size_t>(x)], Colour::Green);
    chart.setFixedAxisFromBars();
    chart.setCaption(model.message(54));
    chart.publish();
    // A generation run reads this chart in the background of its own page.
    if (!model.Berechnunglaeuft)
        model.ui().setActivePage(Page::Chart);
}

namespace {

// Reads the draw file under the busy cursor and draws the chart from what it read.
template <void (*routine)(FormModel&, const std::vector<DrawRecord>&)>
void fromDrawFile(FormModel& model)
{
    const BusyCursor busy(model.ui());
    routine(model, readDraws(model));
}

// The shortcuts of the calculation pages: the chart page first, then the chart.
template <void (*show)(FormModel&)> void onChartPage(FormModel& model)
{
    model.ui().setActivePage(Page::Chart);
    show(model);
}

} // namespace

// clang-format off
void showNumberChart(FormModel& model) { fromDrawFile<&showNumberChart>(model); }
void showCrossSumChart(FormModel& model) { fromDrawFile<&showCrossSumChart>(model); }
void showPairChart(FormModel& model) { fromDrawFile<&showPairChart>(model); }
void showTripleChart(FormModel& model) { fromDrawFile<&showTripleChart>(model); }
void showQuadrupleChart(FormModel& model) { fromDrawFile<&showQuadrupleChart>(model); }
void showOverdueChart(FormModel& model) { fromDrawFile<&showOverdueChart>(model); }
void showKeyChart(FormModel& model) { fromDrawFile<&showKeyChart>(model); }
void showOverdueKeyChart(FormModel& model) { fromDrawFile<&showOverdueKeyChart>(model); }

void openNumberChart(FormModel& model) { onChartPage<&showNumberChart>(model); }
void openCrossSumChart(FormModel& model) { onChartPage<&showCrossSumChart>(model); }
void openPairChart(FormModel& model) { onChartPage<&showPairChart>(model); }
void openQuadrupleChart(FormModel& model) { onChartPage<&showQuadrupleChart>(model); }
void openTripleChart(FormModel& model) { onChartPage<&showTripleChart>(model); }
void openKeyChart(FormModel& model) { onChartPage<&showKeyChart>(model); }
// clang-format on

// The overdue key chart decides about the page itself.
void openOverdueKeyChart(FormModel& model)
{
    showOverdueKeyChart(model);
}

} // namespace divoziz
