// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/statisticsphase.h"

#include "core/model/formcontrols.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The chart steps: each counts its chart and takes the pool's additions from its statistics,
// noting what is to be shown. A step that follows one of the same chart keeps its statistics.
class ChartStep
{
public:
    ChartStep(const std::vector<DrawRecord>& draws, ChartWindow window, StatisticsPhase& phase)
        : m_draws(draws)
        , m_window(window)
        , m_phase(phase)
        , m_pool(phase.pool)
    {}

    void run(MessageId message, DrawChart chart, bool showChartPage)
    {
        StatisticsStep step;
        step.message = message;
        step.chart = chart;
        step.showsChartPage = showChartPage;
        step.statistics = drawStatistics(chart, m_draws, m_window);
        m_statistics = step.statistics;
        m_phase.steps.push_back(std::move(step));
    }

    // A rare step after the frequent one of the same chart: only its lines show.
    void reuse()
    {
        StatisticsStep step;
        step.statistics = m_statistics;
        m_phase.steps.push_back(std::move(step));
    }

    const BarChart& chart() const { return m_statistics.chart; }
    qint64 minimum() const { return chart().axisMinimum(); }
    qint64 maximum() const { return chart().axisMaximum(); }

    void showThresholds(int lower, int upper, const QString& maxTag = u"  Max: "_s)
    {
        m_phase.steps.back().statusLines.append(u"Min: "_s + QString::number(lower) + maxTag +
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
    const std::vector<DrawRecord>& m_draws;
    ChartWindow m_window;
    StatisticsPhase& m_phase;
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

namespace {

// The three group charts: a frequent and a rare step each, the rare one reusing the frequent
// one's chart when both are on.
struct GroupSteps
{
    Check frequent;
    Check rare;
    MessageId message;
    DrawChart chart;
    bool showsChartPage; // the quadruple chart switches to the chart page itself
    int groupSize;
    const char16_t* rareMaxTag;
};

constexpr GroupSteps kGroupSteps[] = {
    {Check::PreferPairs,
     Check::RarestPairs,
     MessageId::PairStep,
     DrawChart::Pairs,
     true,
     2,
     u"  Max: "},
    {Check::PreferTriples,
     Check::RarestTriples,
     MessageId::TripleStep,
     DrawChart::Triples,
     true,
     3,
     u"  Max: "},
    {Check::PreferQuadruples,
     Check::RarestQuadruples,
     MessageId::QuadrupleStep,
     DrawChart::Quadruples,
     false,
     4,
     u" Max: "},
};

// Steps 1 to 9: the additions of the charts, in their order.
void addChartSteps(const FormControls& controls, ChartStep& step)
{
    for (const GroupSteps& group : kGroupSteps) {
        const bool frequent = controls.isChecked(group.frequent);
        if (frequent) {
            step.run(group.message, group.chart, group.showsChartPage);
            step.addFrequentGroups(group.groupSize);
        }
        if (controls.isChecked(group.rare)) {
            if (frequent)
                step.reuse();
            else
                step.run(group.message, group.chart, group.showsChartPage);
            step.addRareGroups(group.groupSize, QString::fromUtf16(group.rareMaxTag));
        }
    }
    const bool frequent = controls.isChecked(Check::PreferFrequent);
    if (frequent) {
        step.run(MessageId::NumberStep, DrawChart::Numbers, true);
        step.addTopBands(controls.position(Spin::FrequentPercent));
    }
    if (controls.isChecked(Check::PreferRare)) {
        if (frequent)
            step.reuse();
        else
            step.run(MessageId::NumberStep, DrawChart::Numbers, true);
        step.addBottomBands(controls.position(Spin::RarePercent));
    }
    if (controls.isChecked(Check::PreferOverdue)) {
        step.run(MessageId::OverdueStep, DrawChart::Overdue, true);
        step.addTopBands(controls.position(Spin::OverduePercent));
    }
}

// Step 10: both neighbours of each of the last draw's eight values, four times each.
void addNeighbours(NumberPool& pool, const DrawValues& last)
{
    for (size_t i = 1; i <= 8; ++i) {
        const int b = last[i];
        if (b > 1)
            pool.add(b - 1, 4);
        if (b < 54)
            pool.add(b + 1, 4);
    }
}

// Step 11: the range of the pool.
void setRange(NumberPool& pool, bool preferredOnly)
{
    if (preferredOnly) {
        // The range ends with the first unfilled position, which is empty.
        pool.setEnd(pool.fillCount());
        return;
    }
    // One empty position, then every number once and the 1 a second time.
    pool.setFillCount(pool.fillCount() + 1);
    for (int v = 1; v <= 54; ++v)
        pool.add(v);
    pool.add(1);
    pool.setEnd(pool.fillCount() - 1);
    pool.setFillCount(pool.end());
}

// Step 12: what the options exclude.
void removeExcluded(const FormControls& controls, NumberPool& pool, const PastDraws& past)
{
    const struct
    {
        Check rule;
        Spin maximum;
        const DrawValues& draw;
    } pastDrawRules[] = {
        {Check::LastDrawRule, Spin::LastDrawMaximum, past.last()},
        {Check::SecondLastDrawRule, Spin::SecondLastDrawMaximum, past.secondLast()},
        {Check::ThirdLastDrawRule, Spin::ThirdLastDrawMaximum, past.thirdLast()},
    };
    // With a count above 0 the candidate rule limits the draw instead.
    for (const auto& rule : pastDrawRules) {
        if (controls.position(rule.maximum) == 0 && controls.isChecked(rule.rule))
            pool.removeIf([&](int entry) { return isAmongNumbers(entry, rule.draw); });
    }
    if (controls.isChecked(Check::AvoidMonthNumbers))
        pool.removeIf([](int entry) { return entry < 13; });
    if (controls.isChecked(Check::LowerDateNumbers)) {
        for (int v = 1; v <= 31; ++v)
            pool.removeFirst(v);
    }
}

} // namespace

StatisticsPhase buildNumberPool(const FormControls& controls,
                                const std::vector<DrawRecord>& draws,
                                const PastDraws& past)
{
    StatisticsPhase phase;
    ChartStep step(draws, chartWindow(controls), phase);
    addChartSteps(controls, step);
    if (controls.isChecked(Check::PreferNeighbours)) {
        phase.neighbours = true;
        addNeighbours(phase.pool, past.last());
    }
    setRange(phase.pool, controls.isChecked(Check::PreferredOnly));
    removeExcluded(controls, phase.pool, past);
    phase.pool.compact();
    return phase;
}

} // namespace divoziz
