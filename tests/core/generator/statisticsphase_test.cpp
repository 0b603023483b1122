// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

#include "core/generator/generationrun.h"
#include "core/generator/numberselection.h"
#include "core/generator/statisticsphase.h"
#include "core/model/numberselectionmodel.h"
#include "generatorfixture.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Weekly draws from 7 January 2024 on.
QDate week(int i)
{
    return QDate(2024, 1, 7).addDays(7 * i);
}

std::map<int, int> countsOf(const std::vector<int>& entries)
{
    std::map<int, int> counts;
    for (int v : entries)
        ++counts[v];
    return counts;
}

class StatisticsPhaseTest : public ::testing::Test
{
protected:
    FormModel& model() { return fx.model(); }
    FormControls& controls() { return fx.controls(); }

    std::vector<int> pool()
    {
        const std::optional<NumberPool> built = computeNumberPool(model());
        EXPECT_TRUE(built.has_value());
        return built ? test::poolEntries(*built) : std::vector<int>{};
    }

    test::GeneratorFixture fx;
};

TEST_F(StatisticsPhaseTest, FullRangeLosesTheLastDrawAndIsCompactedFromTheEnd)
{
    fx.writeDraws({test::record(week(0), {10, 20, 30, 40, 50}, 1),
                   test::record(week(1), {1, 2, 3, 4, 5}, 2)});
    fx.statisticsOff();
    std::vector<int> expected = {54, 53, 52, 51, 50, 49};
    for (int v = 6; v <= 48; ++v)
        expected.push_back(v);
    EXPECT_EQ(pool(), expected);
}

TEST_F(StatisticsPhaseTest, PairBandsAboveSeventyAndUpToThirtyPercent)
{
    // Pair counts: 1-2 ten times, 10-11 eight, 20-21 seven, 30-31 three, 40-41 once; the
    // fillers 44, 47 and 50 form no pair. Min 0, Max 10.
    std::vector<DrawRecord> draws;
    const std::pair<int, int> pairs[] = {{1, 10}, {10, 8}, {20, 7}, {30, 3}, {40, 1}};
    for (const auto& [first, times] : pairs) {
        for (int i = 0; i < times; ++i) {
            draws.push_back(test::record(
                week(static_cast<int>(draws.size())), {first, first + 1, 44, 47, 50}, 0));
        }
    }
    fx.writeDraws(draws);
    controls().setEndDate(week(40));
    fx.statisticsOff();
    fx.pastDrawRemovalsOff();
    controls().setChecked(Check::PreferPairs, true);
    controls().setChecked(Check::RarestPairs, true);
    controls().setChecked(Check::PreferredOnly, true);
    // Frequent: 7 < y <= 10; rare: 0 < y <= 3. The pair 20-21 (7) and the never drawn
    // pairs stay out.
    EXPECT_EQ(pool(), (std::vector<int>{1, 2, 10, 11, 30, 31, 40, 41}));
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), u"Min: 0  Max: 3  4"_s);
}

TEST_F(StatisticsPhaseTest, FrequentNumberBandsOfThirtyPercent)
{
    // Number counts: 1 -> 160, 2 -> 151, 3 -> 150, 4 -> 142, 5 -> 141, the rest 100 (54: 101).
    std::array<int, 55> remaining{};
    remaining.fill(100);
    remaining[0] = 0;
    remaining[1] = 160;
    remaining[2] = 151;
    remaining[3] = 150;
    remaining[4] = 142;
    remaining[5] = 141;
    remaining[54] = 101;
    std::vector<DrawRecord> draws;
    while (std::accumulate(remaining.begin(), remaining.end(), 0) > 0) {
        // The five numbers with the most left; this always empties the counts evenly.
        std::array<int, 54> order{};
        std::iota(order.begin(), order.end(), 1);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return remaining[static_cast<size_t>(a)] > remaining[static_cast<size_t>(b)];
        });
        std::array<int, 5> numbers{};
        for (size_t i = 0; i < 5; ++i) {
            numbers[i] = order[i];
            --remaining[static_cast<size_t>(order[i])];
        }
        std::sort(numbers.begin(), numbers.end());
        draws.push_back(test::record(QDate(2005, 3, 1).addDays(static_cast<int>(draws.size())),
                                     {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]},
                                     0));
    }
    fx.writeDraws(draws);
    fx.statisticsOff();
    fx.pastDrawRemovalsOff();
    controls().setChecked(Check::PreferFrequent, true);
    controls().setPosition(Spin::FrequentPercent, 30);
    controls().setChecked(Check::PreferredOnly, true);
    // First band 142..160 (two entries each), second band 151..160 (one more).
    EXPECT_EQ(pool(), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 1, 2}));
}

TEST_F(StatisticsPhaseTest, NeighboursOfTheLastDrawIncludeTheZeroBytes)
{
    fx.writeDraws({test::record(week(0), {1, 9, 20, 33, 54}, 0)});
    fx.statisticsOff();
    fx.pastDrawRemovalsOff();
    controls().setChecked(Check::PreferNeighbours, true);
    controls().setChecked(Check::PreferredOnly, true);
    std::vector<int> expected;
    for (int v : {2, 8, 10, 19, 21, 32, 34, 53, 1, 1, 1})
        expected.insert(expected.end(), 4, v);
    EXPECT_EQ(pool(), expected);
}

TEST_F(StatisticsPhaseTest, OnlyPreferredNumbersWithoutStatisticsLeaveAnEmptyPool)
{
    fx.writeDraws({test::record(week(0), {1, 9, 20, 33, 54}, 0)});
    fx.statisticsOff();
    controls().setChecked(Check::PreferredOnly, true);
    const std::optional<NumberPool> built = computeNumberPool(model());
    ASSERT_TRUE(built);
    EXPECT_EQ(built->end(), -1);
}

TEST_F(StatisticsPhaseTest, DefaultsOnTheRealHistory)
{
    fx.importRealHistory();
    controls().setEndDate(QDate(2026, 8, 20));
    const std::map<int, int> counts = countsOf(pool());
    // The last draw, 7 8 11 31 35, is gone; every other number is there at least once, the
    // 1 twice; rare and overdue numbers add two or three entries each.
    for (int v = 1; v <= 54; ++v) {
        const int count = counts.count(v) ? counts.at(v) : 0;
        if (v == 7 || v == 8 || v == 11 || v == 31 || v == 35) {
            EXPECT_EQ(count, 0) << v;
            continue;
        }
        const int extra = count - (v == 1 ? 2 : 1);
        EXPECT_TRUE(extra == 0 || extra == 2 || extra == 3 || extra == 4 || extra == 5 ||
                    extra == 6)
            << v << " has " << count;
    }
    // 1 is the rarest number (79 times, in both rare bands: 3 entries) and overdue for 41
    // draws (in both bands of 30..43 and 37..43: 3 entries), plus its two range entries.
    EXPECT_EQ(counts.at(1), 8);
    EXPECT_EQ(counts.at(15), 1 + 3); // overdue 43 draws, drawn 106 times: not rare
}

TEST_F(StatisticsPhaseTest, DateNumberOptionsOnTheRealHistory)
{
    fx.importRealHistory();
    controls().setEndDate(QDate(2026, 8, 20));
    const std::map<int, int> plain = countsOf(pool());

    controls().setChecked(Check::LowerDateNumbers, true);
    const std::map<int, int> fewerDates = countsOf(pool());
    for (int v = 1; v <= 54; ++v) {
        const int before = plain.count(v) ? plain.at(v) : 0;
        const int after = fewerDates.count(v) ? fewerDates.at(v) : 0;
        EXPECT_EQ(after, v <= 31 ? std::max(before - 1, 0) : before) << v;
    }

    controls().setChecked(Check::LowerDateNumbers, false);
    controls().setChecked(Check::AvoidMonthNumbers, true);
    const std::map<int, int> noMonths = countsOf(pool());
    EXPECT_GE(noMonths.begin()->first, 13);
    for (int v = 13; v <= 54; ++v) {
        EXPECT_EQ(noMonths.count(v) ? noMonths.at(v) : 0, plain.count(v) ? plain.at(v) : 0) << v;
    }
}

// Thresholds are exact fractions of the axis range; an exact half goes to the even neighbour.
TEST(Thresholds, ExactFractionsRoundHalvesToEven)
{
    const struct
    {
        qint64 numerator;
        qint64 denominator;
        int expected;
    } cases[] = {
        {100 * 51 - 55 * (51 - 1), 100, 24}, // top band, x = 55, Min 1 / Max 51: 23.5
        {200 * 51 - 55 * (51 - 1), 200, 37}, // its upper half band: 37.25
        {10 * 20 - 3 * (20 - 5), 10, 16},    // 0.3 band: 15.5
        {10 * 21 - 3 * (21 - 6), 10, 16},    // 0.3 band: 16.5
        {10 * 0 + 3 * (5 - 0), 10, 2},       // rare 0.3 band: 1.5
        {7, 10, 1},
        {4, 10, 0},
        {-5, 10, 0},
        {-15, 10, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nearestFraction(c.numerator, c.denominator), c.expected)
            << c.numerator << "/" << c.denominator;
}

TEST_F(StatisticsPhaseTest, OverdueBandOfAnExactHalfOnTheRealHistory)
{
    // On 2006-04-15 the overdue chart runs from 1 to 51: the 55 % band starts at exactly 23.5,
    // which rounds to 24. Number 5, overdue for 23 draws then, stays out of the band.
    fx.importRealHistory();
    fx.statisticsOff();
    controls().setChecked(Check::PreferOverdue, true);
    controls().setPosition(Spin::OverduePercent, 55);
    controls().setEndDate(QDate(2006, 4, 15));
    const std::map<int, int> counts = countsOf(pool());
    EXPECT_EQ(model().chart().axisMinimum(), 1);
    EXPECT_EQ(model().chart().axisMaximum(), 51);
    EXPECT_EQ(counts.count(5) ? counts.at(5) : 0, 1);
}

TEST_F(StatisticsPhaseTest, SelectionListKeepsReplacesOrCancels)
{
    fx.writeDraws({test::record(week(0), {1, 2, 3, 4, 5}, 2)});
    fx.statisticsOff();
    const std::vector<int> plain = pool();

    controls().setChecked(Check::ShowSelectionList, true);
    fx.ui.onNumberSelection = [](NumberSelectionModel&) { return SelectionResult::Ok; };
    EXPECT_EQ(pool(), plain);

    std::vector<int> rebuilt;
    int rebuiltEnd = 0;
    fx.ui.onNumberSelection = [&](NumberSelectionModel&) {
        // What "&Rechnen" would write, computed on a copy of the pool shown.
        std::vector<int> positions(NumberPool::kInitialSize, 0);
        rebuiltEnd = rebuildPoolFromSelection(model(), positions);
        rebuilt.assign(positions.begin(), positions.begin() + rebuiltEnd + 1);
        return SelectionResult::Retry;
    };
    EXPECT_EQ(pool(), rebuilt);
    EXPECT_GT(rebuiltEnd, 0);

    fx.ui.onNumberSelection = [](NumberSelectionModel&) { return SelectionResult::Abort; };
    EXPECT_FALSE(computeNumberPool(model()).has_value());
}

} // namespace
} // namespace divoziz
