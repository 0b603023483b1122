// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <set>

#include "core/generator/candidaterules.h"
#include "core/generator/keynumber.h"
#include "core/generator/runoptions.h"
#include "generatorfixture.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

Candidate candidate(std::array<int, 5> numbers)
{
    Candidate c;
    c.row.values = numbers;
    c.key = 0;
    c.finish();
    return c;
}

struct SheetRuleCase
{
    const char* name;
    bool maximumRule;
    int maximum;
    bool minimumRule;
    int minimum;
    bool everyRow;
    std::array<int, 5> candidate;
    bool passes;
};

void PrintTo(const SheetRuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class SheetRules : public ::testing::TestWithParam<SheetRuleCase>
{};

// Row 1: 1 2 3 4 5, row 2: 10 11 12 13 14; the candidate is tested for row 3.
TEST_P(SheetRules, AgainstTwoRowsAbove)
{
    const SheetRuleCase& c = GetParam();
    std::array<NumberRow, 13> table{};
    table[1] = NumberRow::of(std::array<int, 5>{1, 2, 3, 4, 5});
    table[2] = NumberRow::of(std::array<int, 5>{10, 11, 12, 13, 14});
    RunOptions o;
    o.maximumOverlapRule = c.maximumRule;
    o.maximumOverlap = c.maximum;
    o.minimumOverlapRule = c.minimumRule;
    o.minimumOverlap = c.minimum;
    o.overlapEveryRow = c.everyRow;
    EXPECT_EQ(passesSheetRules(candidate(c.candidate), 3, table, o), c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    SheetRules,
    ::testing::Values(
        // Without the every-row option one row keeping each limit is enough.
        SheetRuleCase{"ThreeAndOne", true, 2, true, 1, false, {1, 2, 3, 10, 40}, true},
        SheetRuleCase{"NoneShared", true, 2, true, 1, false, {20, 21, 30, 40, 50}, false},
        SheetRuleCase{"ThreeAndNone", true, 2, true, 1, false, {1, 2, 3, 30, 40}, true},
        // With it every row must lie within the limits, whatever the two boxes say.
        SheetRuleCase{"EveryRowThreeAndOne", true, 2, true, 1, true, {1, 2, 3, 10, 40}, false},
        SheetRuleCase{"EveryRowOneAndTwo", true, 2, true, 1, true, {1, 10, 11, 30, 40}, true},
        SheetRuleCase{"EveryRowBoxesOff", false, 2, false, 1, true, {1, 2, 3, 10, 40}, false},
        // Maximum 0: rejected only when every earlier row shares a number.
        SheetRuleCase{"MaxZeroOneRowFree", true, 0, false, 0, false, {1, 20, 30, 40, 50}, true},
        SheetRuleCase{"MaxZeroBothShared", true, 0, false, 0, false, {1, 10, 30, 40, 50}, false}),
    [](const ::testing::TestParamInfo<SheetRuleCase>& paramInfo) {
        return std::string(paramInfo.param.name);
    });

TEST(SheetRulesTable, LockedRowWithARepeatedNumberCountsEveryPair)
{
    std::array<NumberRow, 13> table{};
    table[1] = NumberRow::of(std::array<int, 5>{7, 7, 0, 0, 0});
    RunOptions o;
    o.maximumOverlapRule = true;
    o.maximumOverlap = 1;
    EXPECT_FALSE(passesSheetRules(candidate({7, 20, 30, 40, 50}), 2, table, o));
    EXPECT_TRUE(passesSheetRules(candidate({8, 20, 30, 40, 50}), 2, table, o));
}

TEST(KeyFromBars, HighestOfTheBestWins)
{
    // Option 2: 0 -> 3, 1 -> 7, 2 -> 7, others lower: 7 is the largest, 2 the highest key.
    const std::vector<int> overdue = {3, 7, 7, 1, 2, 4, 6, 5, 1, 2};
    EXPECT_EQ(KeyChooser::keyFromBars(overdue, false), 2);
    // Option 1 on the same bars: 1 is the smallest, 8 the highest key with it.
    EXPECT_EQ(KeyChooser::keyFromBars(overdue, true), 8);
    // An empty window gives equal bars: 9.
    EXPECT_EQ(KeyChooser::keyFromBars(std::vector<int>(10, 0), true), 9);
    EXPECT_EQ(KeyChooser::keyFromBars(std::vector<int>(10, 0), false), 9);
    // Excluded keys give way to the best of the others.
    std::array<bool, 10> excluded{};
    excluded[2] = true;
    EXPECT_EQ(KeyChooser::keyFromBars(overdue, false, excluded), 1);
    excluded[1] = true;
    EXPECT_EQ(KeyChooser::keyFromBars(overdue, false, excluded), 6);
}

class KeyChooserTest : public ::testing::Test
{
protected:
    KeyChooserTest()
    {
        // Counts 0, 1, 2 -> 1; 3..6 -> 2; 7, 8 -> 3; 9 -> 4. Absent for (draws since):
        // 0 -> 21, 1 -> 20, 2 -> 19, 3 -> 5, 4 -> 6, 5 -> 7, 6 -> 8, 7 -> 2, 8 -> 3, 9 -> 1.
        const int drawnKeys[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 8, 7, 6, 5, 4, 3, 9, 8, 7, 9};
        for (int i = 0; i < 21; ++i)
            draws.push_back(test::record(week(i), {1, 2, 3, 4, 5}, drawnKeys[i]));
        past.draws[0][7] = 0;
        past.draws[1][7] = 2;
        past.draws[2][7] = 9;
        fx.controls().setChartStartDate(QDate(2024, 1, 1));
        fx.controls().setEndDate(QDate(2024, 12, 1));
    }

    static QDate week(int i) { return QDate(2024, 1, 7).addDays(7 * i); }

    int choose() { return chooser.choose(RunOptions::read(fx.controls()), past); }

    test::GeneratorFixture fx;
    std::vector<DrawRecord> draws;
    KeyChooser chooser{draws, fx.model().random()};
    PastDraws past;
};

TEST_F(KeyChooserTest, RandomKeyAvoidsTheRecentKeys)
{
    fx.controls().setKeyOption(0);
    fx.controls().setChecked(Check::AvoidRecentKeys, true);
    fx.controls().setPosition(Spin::RecentKeyCount, 3);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(choose());
    EXPECT_EQ(seen, (std::set<int>{1, 3, 4, 5, 6, 7, 8}));

    fx.controls().setPosition(Spin::RecentKeyCount, 1);
    seen.clear();
    for (int i = 0; i < 500; ++i)
        seen.insert(choose());
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_EQ(seen.count(2), 1u);

    // Without the option: one random value per key, nothing else.
    fx.controls().setChecked(Check::AvoidRecentKeys, false);
    RandomGenerator replay = fx.model().random();
    EXPECT_EQ(choose(), static_cast<int>(replay.nextBelow(10u)));
    EXPECT_EQ(fx.model().random().seed(), replay.seed());
}

TEST_F(KeyChooserTest, RarestAndLongestAbsentFromTheCharts)
{
    const quint32 seed = fx.model().random().seed();
    fx.controls().setKeyOption(1);
    EXPECT_EQ(choose(), 2);
    // The chart counted for the choice, to be drawn for the user: bar p is key number p.
    EXPECT_TRUE(chooser.countedChart());
    EXPECT_EQ(chooser.statistics(KeyChooser::Chart::Distribution).chart.count(), 10);
    EXPECT_EQ(choose(), 2);
    EXPECT_FALSE(chooser.countedChart()) << "the same window gives the same bars";
    fx.controls().setKeyOption(2);
    EXPECT_EQ(choose(), 0);
    EXPECT_EQ(fx.model().random().seed(), seed);

    // The window follows the date picker: the last four draws hold 9, 8, 7 and 9.
    fx.controls().setChartStartDate(week(17));
    fx.controls().setKeyOption(1);
    EXPECT_EQ(choose(), 6);
}

TEST_F(KeyChooserTest, ChartOptionsWithRecentKeysTakeTheBestOther)
{
    fx.controls().setChecked(Check::AvoidRecentKeys, true);
    fx.controls().setPosition(Spin::RecentKeyCount, 2);
    fx.controls().setKeyOption(1);
    EXPECT_EQ(choose(), 1); // 2 and 0 excluded; 1 is as rare
    fx.controls().setKeyOption(2);
    EXPECT_EQ(choose(), 1); // 0 excluded; 1 absent for 20 draws
    fx.controls().setPosition(Spin::RecentKeyCount, 1);
    fx.controls().setKeyOption(1);
    EXPECT_EQ(choose(), 2); // only 0 excluded
}

} // namespace
} // namespace divoziz
