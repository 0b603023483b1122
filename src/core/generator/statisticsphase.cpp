// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/statisticsphase.h"

#include "core/charts/drawcharts.h"
#include "core/generator/numberpool.h"
#include "core/generator/numberselection.h"
#include "core/model/formmodel.h"
#include "core/model/numberselectionmodel.h"
#include "core/model/uiport.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// One chart step: counts the chart, draws it for the user and takes the pool's additions from
// the same statistics. A step that follows one of the same chart keeps its statistics.
class ChartStep
{
public:
    ChartStep(FormModel& model, const std::vector<DrawRecord>& draws, NumberPool& pool)
        : m_model(model)
        , m_draws(draws)
        , m_pool(pool)
    {}

    void run(MessageId message, DrawChart chart, bool showChartPage)
    {
        m_model.controls().setStatusText(StatusPanel::Hint, m_model.message(message));
        m_statistics = drawStatistics(chart, m_draws, chartWindow(m_model.controls()));
        showDrawChart(m_model, chart, m_statistics);
        if (showChartPage)
            m_model.ui().setActivePage(Page::Chart);
        m_model.ui().repaint();
        m_model.ui().setBusy(true);
    }

    const BarChart& chart() const { return m_statistics.chart; }
    qint64 minimum() const { return chart().axisMinimum(); }
    qint64 maximum() const { return chart().axisMaximum(); }

    void showThresholds(int lower, int upper, const QString& maxTag = u"  Max: "_s)
    {
        m_model.controls().setStatusText(StatusPanel::Hint,
                                         u"Min: "_s + QString::number(lower) + maxTag +
                                             QString::number(upper) + u"  "_s +
                                             QString::number(m_pool.fillCount()));
    }

    // Adds the group starting at p + 1 for every bar p (up to the last group start) with
    // lower < y <= upper.
    void addGroups(int lower, int upper, int groupSize)
    {
        const BarChart& bars = chart();
        for (int p = 0; p <= bars.count() - groupSize; ++p) {
            const int y = bars.y(p);
            if (lower < y && y <= upper) {
                for (int k = 1; k <= groupSize; ++k)
                    m_pool.add(p + k);
            }
        }
    }

    // Adds p + 1 `times` times for every bar p with lower <= y <= upper.
    void addBand(int lower, int upper, int times)
    {
        const BarChart& bars = chart();
        for (int p = 0; p < bars.count(); ++p) {
            const int y = bars.y(p);
            if (lower <= y && y <= upper)
                m_pool.add(p + 1, times);
        }
    }

    // The thresholds are fractions of the axis range, computed exactly: a value that is
    // exactly a half goes to the even neighbour, as the rounding rule says, instead of landing
    // just off the half in binary floating point.

    // The frequent band of a group chart: above 70 % of the range up to the maximum.
    void addFrequentGroups(int groupSize)
    {
        const qint64 max = maximum();
        const qint64 min = minimum();
        const int lower = nearestFraction(10 * max - 3 * (max - min), 10);
        const int upper = static_cast<int>(max);
        showThresholds(lower, upper);
        addGroups(lower, upper, groupSize);
    }

    void addRareGroups(int groupSize, const QString& maxTag = u"  Max: "_s)
    {
        const qint64 max = maximum();
        const qint64 min = minimum();
        const int lower = 0;
        const int upper = nearestFraction(10 * min + 3 * (max - min), 10);
        showThresholds(lower, upper, maxTag);
        addGroups(lower, upper, groupSize);
    }

    // The top x % of the range get two entries, the top x/2 % one more.
    void addTopBands(int x)
    {
        const qint64 max = maximum();
        const qint64 min = minimum();
        int lower = nearestFraction(100 * max - x * (max - min), 100);
        int upper = static_cast<int>(max);
        showThresholds(lower, upper);
        addBand(lower, upper, 2);
        lower = nearestFraction(200 * max - x * (max - min), 200);
        upper = static_cast<int>(max);
        showThresholds(lower, upper);
        addBand(lower, upper, 1);
    }

    // The bottom x % of the range get two entries, the bottom x/2 % one more.
    void addBottomBands(int x)
    {
        const qint64 max = maximum();
        const qint64 min = minimum();
        int lower = static_cast<int>(min);
        int upper = nearestFraction(100 * min + x * (max - min), 100);
        showThresholds(lower, upper);
        addBand(lower, upper, 2);
        upper = nearestFraction(200 * min + x * (max - min), 200);
        lower = static_cast<int>(min);
        showThresholds(lower, upper);
        addBand(lower, upper, 1);
    }

private:
    FormModel& m_model;
    const std::vector<DrawRecord>& m_draws;
    NumberPool& m_pool;
    DrawStatistics m_statistics;
};

bool isAmongNumbers(int entry, const DrawValues& draw)
{
    for (int i = 1; i <= 5; ++i) {
        if (entry == draw[static_cast<size_t>(i)])
            return true;
    }
    return false;
}

} // namespace

bool runStatisticsPhase(FormModel& model,
                        const std::vector<DrawRecord>& draws,
                        const PastDraws& past,
                        NumberPool& pool)
{
    const FormControls& controls = model.controls();
    ChartStep step(model, draws, pool);

    if (controls.isChecked(Check::PreferPairs)) {
        step.run(MessageId::PairStep, DrawChart::Pairs, true);
        step.addFrequentGroups(2);
    }
    if (controls.isChecked(Check::RarestPairs)) {
        if (!controls.isChecked(Check::PreferPairs))
            step.run(MessageId::PairStep, DrawChart::Pairs, true);
        step.addRareGroups(2);
    }
    if (controls.isChecked(Check::PreferTriples)) {
        step.run(MessageId::TripleStep, DrawChart::Triples, true);
        step.addFrequentGroups(3);
    }
    if (controls.isChecked(Check::RarestTriples)) {
        if (!controls.isChecked(Check::PreferTriples))
            step.run(MessageId::TripleStep, DrawChart::Triples, true);
        step.addRareGroups(3);
    }
    // The quadruple chart switches to the chart page itself.
    if (controls.isChecked(Check::PreferQuadruples)) {
        step.run(MessageId::QuadrupleStep, DrawChart::Quadruples, false);
        step.addFrequentGroups(4);
    }
    if (controls.isChecked(Check::RarestQuadruples)) {
        if (!controls.isChecked(Check::PreferQuadruples))
            step.run(MessageId::QuadrupleStep, DrawChart::Quadruples, false);
        step.addRareGroups(4, u" Max: "_s);
    }
    if (controls.isChecked(Check::PreferFrequent)) {
        step.run(MessageId::NumberStep, DrawChart::Numbers, true);
        step.addTopBands(controls.position(Spin::FrequentPercent));
    }
    if (controls.isChecked(Check::PreferRare)) {
        if (!controls.isChecked(Check::PreferFrequent))
            step.run(MessageId::NumberStep, DrawChart::Numbers, true);
        step.addBottomBands(controls.position(Spin::RarePercent));
    }
    if (controls.isChecked(Check::PreferOverdue)) {
        step.run(MessageId::OverdueStep, DrawChart::Overdue, true);
        step.addTopBands(controls.position(Spin::OverduePercent));
    }

    if (controls.isChecked(Check::PreferNeighbours)) {
        model.controls().setStatusText(StatusPanel::Hint, model.message(MessageId::NeighbourStep));
        for (size_t i = 1; i <= 8; ++i) {
            const int b = past.last()[i];
            if (b > 1)
                pool.add(b - 1, 4);
            if (b < 54)
                pool.add(b + 1, 4);
        }
    }

    if (!controls.isChecked(Check::PreferredOnly)) {
        // One empty position, then every number once and the 1 a second time.
        pool.setFillCount(pool.fillCount() + 1);
        for (int v = 1; v <= 54; ++v)
            pool.add(v);
        pool.add(1);
        pool.setEnd(pool.fillCount() - 1);
        pool.setFillCount(pool.end());
    } else {
        // The range ends with the first unfilled position, which is empty.
        pool.setEnd(pool.fillCount());
    }

    if (controls.position(Spin::LastDrawMaximum) == 0 && controls.isChecked(Check::LastDrawRule))
        pool.removeIf([&](int entry) { return isAmongNumbers(entry, past.last()); });
    if (controls.position(Spin::SecondLastDrawMaximum) == 0 &&
        controls.isChecked(Check::SecondLastDrawRule))
        pool.removeIf([&](int entry) { return isAmongNumbers(entry, past.secondLast()); });
    if (controls.position(Spin::ThirdLastDrawMaximum) == 0 &&
        controls.isChecked(Check::ThirdLastDrawRule))
        pool.removeIf([&](int entry) { return isAmongNumbers(entry, past.thirdLast()); });
    if (controls.isChecked(Check::AvoidMonthNumbers))
        pool.removeIf([](int entry) { return entry < 13; });
    if (controls.isChecked(Check::LowerDateNumbers)) {
        for (int v = 1; v <= 31; ++v)
            pool.removeFirst(v);
    }
    pool.compact();

    if (controls.isChecked(Check::ShowSelectionList)) {
        NumberSelectionModel& list = model.numberSelection();
        fillSelectionFromPool(model, pool.positions(), pool.end());
        const SelectionResult result = list.showModal(model.ui());
        model.ui().setBusy(true);
        if (result == SelectionResult::Retry) {
            pool.setEnd(rebuildPoolFromSelection(model, pool.positions()));
            pool.setFillCount(pool.end());
        } else if (result != SelectionResult::Ok) {
            return false;
        }
    }
    return true;
}

} // namespace divoziz
