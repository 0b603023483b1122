// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <gtest/gtest.h>
#include <map>

#include "core/analysis/backtestbaseline.h"
#include "core/analysis/prizecategories.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Every row of five numbers against the draw 1 2 3 4 5, counted one by one.
std::array<qint64, 6> hitsOverAllRows()
{
    std::array<qint64, 6> counts{};
    // Bit n stands for number n, so this mask sets bits 1 to 5 for the draw 1 2 3 4 5 and leaves
    // bit 0 unused.
    const quint64 drawn = 0b111110;
    // The strictly increasing a < b < c < d < e from 1 to 54 visit each set of five numbers
    // exactly once, 3,162,510 rows in all.
    for (int e = 5; e <= 54; ++e)
        for (int d = 4; d < e; ++d)
            for (int c = 3; c < d; ++c)
                for (int b = 2; b < c; ++b)
                    for (int a = 1; a < b; ++a) {
                        const quint64 row = (quint64{1} << a) | (quint64{1} << b) |
                                            (quint64{1} << c) | (quint64{1} << d) |
                                            (quint64{1} << e);
                        // The popcount of the shared bits is the number of hits, 0 to 5, which
                        // picks the counter to raise.
                        ++counts[static_cast<size_t>(std::popcount(row & drawn))];
                    }
    return counts;
}

TEST(PrizeCategoryTest, CountsMatchEveryRowAndTheClosedForms)
{
    const std::array<qint64, 6> counted = hitsOverAllRows();
    qint64 combinations = 0;
    for (int h = 0; h <= 5; ++h) {
        EXPECT_EQ(rowsWithHits(h), counted[static_cast<size_t>(h)]) << h << " hits";
        combinations += counted[static_cast<size_t>(h)];
    }
    // Each row lands in exactly one hit count, so the counters must add up to all five-number
    // combinations.
    EXPECT_EQ(combinations, kFiveNumberCombinations);

    // Closed forms: C(5,h) C(49,5-h), one key of ten for "with key", nine for "without".
    EXPECT_EQ(rowsInCategory(PrizeCategory::FiveWithKey), 1);
    // The one row of the five drawn numbers, with any of the nine wrong keys.
    EXPECT_EQ(rowsInCategory(PrizeCategory::Five), 9);
    // Four hits: C(5,4) = 5 ways to pick the four, times 49 undrawn numbers for the fifth, with
    // the one right key.
    EXPECT_EQ(rowsInCategory(PrizeCategory::FourWithKey), 5 * 49);
    EXPECT_EQ(rowsInCategory(PrizeCategory::Four), 9 * 5 * 49);
    // C(5,3) = 10 times C(49,2) = 1176 for the two undrawn numbers.
    EXPECT_EQ(rowsInCategory(PrizeCategory::ThreeWithKey), 10 * 1176);
    EXPECT_EQ(rowsInCategory(PrizeCategory::Three), 9 * 10 * 1176);
    // C(5,2) = 10 times C(49,3) = 18424.
    EXPECT_EQ(rowsInCategory(PrizeCategory::TwoWithKey), 10 * 18424);
    EXPECT_EQ(rowsInCategory(PrizeCategory::Two), 9 * 10 * 18424);
    // Zero hits, C(49,5) = 1906884 rows, and one hit, 5 × C(49,4) = 5 × 211876 rows, each with the
    // right key, give the refund.
    EXPECT_EQ(rowsInCategory(PrizeCategory::Refund), 1906884 + 5 * 211876);
    // 3,162,510 rows times ten keys; the text form groups thousands with dots, and Five is
    // 31,625,100 / 9 = 3,513,900.
    EXPECT_DOUBLE_EQ(oddsOneIn(PrizeCategory::FiveWithKey), 31625100.0);
    EXPECT_EQ(oddsText(PrizeCategory::FiveWithKey), u"1 : 31.625.100"_s);
    EXPECT_EQ(oddsText(PrizeCategory::Five), u"1 : 3.513.900"_s);

    // The categories and the rows without a prize make up every row.
    qint64 total = 0;
    for (PrizeCategory category : kPrizeCategories)
        total += rowsInCategory(category);
    // Rows with zero or one hit and a wrong key win nothing; nine wrong keys for each.
    const qint64 noPrize = (rowsWithHits(0) + rowsWithHits(1)) * 9;
    EXPECT_EQ(total + noPrize, kPossibleRows);
}

TEST(PrizeCategoryTest, HitsAndKeyGiveTheCategory)
{
    struct Case
    {
        int hits;
        bool key;
        std::optional<PrizeCategory> expected;
    };
    // Zero or one hit with the key still refunds. Six hits, which only a tip with a repeated drawn
    // number can reach, gets no category.
    const Case cases[] = {
        {5, true, PrizeCategory::FiveWithKey},
        {5, false, PrizeCategory::Five},
        {3, true, PrizeCategory::ThreeWithKey},
        {2, false, PrizeCategory::Two},
        {1, true, PrizeCategory::Refund},
        {0, true, PrizeCategory::Refund},
        {1, false, std::nullopt},
        {0, false, std::nullopt},
        {6, false, std::nullopt}, // a tip holding a drawn number twice
    };
    for (const Case& c : cases)
        EXPECT_EQ(prizeCategory(c.hits, c.key), c.expected) << c.hits << (c.key ? " + key" : "");
}

// Columns 1 to 5 hold the numbers and column 6 the key.
void setRow(FormModel& model, int row, const std::array<QString, 6>& texts)
{
    for (int column = 1; column <= 6; ++column)
        model.sheet().setField(row, column, texts[static_cast<size_t>(column - 1)]);
}

TEST(PrizeCategoryTest, RowsOfTheSheetAgainstTheShownDraw)
{
    test::ModelFixture fixture;
    FormModel& model = *fixture.model;
    // Indices 1 to 5 hold the drawn numbers and index 7 the key, 4 here.
    model.Zahl = {0, 3, 9, 17, 30, 41, 0, 4, 0};
    setRow(model, 1, {u"9"_s, u"3"_s, u"41"_s, u"17"_s, u"22"_s, u"4"_s});
    setRow(model, 2, {u"1"_s, u"2"_s, u"5"_s, u"6"_s, u"8"_s, u"4"_s});
    setRow(model, 3, {u"1"_s, u"2"_s, u""_s, u""_s, u""_s, u""_s});

    // Row 1 shares 9, 3, 41 and 17 with the draw, and its key 4 matches: four with key. Row 2
    // shares nothing but has key 4, so it is a refund.
    const std::optional<RowCategory> first = rowCategory(model.sheet().rowTexts(1), model.Zahl);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->hits, 4);
    EXPECT_TRUE(first->keyHit);
    EXPECT_EQ(first->category, PrizeCategory::FourWithKey);
    EXPECT_EQ(rowCategory(model.sheet().rowTexts(2), model.Zahl)->category, PrizeCategory::Refund);
    // A row with empty fields gets no category at all.
    EXPECT_FALSE(rowCategory(model.sheet().rowTexts(3), model.Zahl));

    // Line i of the CSV is row i: row number, the five numbers, key, hits, key hit as 1, category.
    // An incomplete row keeps its texts and leaves the rest empty.
    const QList<QStringList> csv = evaluationCsv(model.sheet(), model.Zahl);
    ASSERT_EQ(csv.size(), 13);
    EXPECT_EQ(csv[1].join(u','), u"1,9,3,41,17,22,4,4,1,4 + Nº Clave"_s);
    EXPECT_EQ(csv[3].join(u','), u"3,1,2,,,,,,,"_s);
}

TEST(BacktestBaselineTest, ExpectationIsTheHypergeometricDistribution)
{
    // Exact values: C(5,h) C(49,5-h) / C(54,5), times 1/10 for the key.
    const double all = 3162510.0;
    // The six counts add up to 3,162,510, so these chances sum to one.
    const double exact[6] = {
        1906884 / all, 1059380 / all, 184240 / all, 11760 / all, 245 / all, 1 / all};
    double sum = 0;
    for (int h = 0; h <= 5; ++h) {
        // A random key matches with chance 1/10, so each hit count splits 1 to 9 between key and
        // no key.
        EXPECT_DOUBLE_EQ(randomRowChance(h, true), exact[h] / 10) << h;
        EXPECT_DOUBLE_EQ(randomRowChance(h, false), exact[h] * 9 / 10) << h;
        sum += randomRowChance(h, true) + randomRowChance(h, false);
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);

    // Three weeks of 5, 5 and 2 evaluated rows: 12 rows in all.
    std::vector<BacktestWeek> weeks(3);
    for (BacktestWeek& week : weeks)
        week.draw = {0, 1, 2, 3, 4, 5, 0, 7, 0};
    // statistik[h][k] counts a week's rows with h hits, without (0) or with (1) the key. Weeks of
    // 5, 4 + 1 and 2 rows make 12 rows, and 5 × 1 + 1 × 2 = 7 number hits.
    weeks[0].statistik[1][0] = 5;
    weeks[1].statistik[0][0] = 4;
    weeks[1].statistik[2][1] = 1;
    weeks[2].statistik[0][1] = 2;
    // No simulated sheets are asked for, so only the expected values are computed.
    const BacktestBaseline baseline = computeBaseline(weeks, 0, 1);
    EXPECT_EQ(baseline.rows, 12);
    EXPECT_EQ(baseline.rulesHits, 7);
    for (int h = 0; h <= 5; ++h) {
        EXPECT_DOUBLE_EQ(baseline.expected[static_cast<size_t>(h)][0], 12 * exact[h] * 0.9);
        EXPECT_DOUBLE_EQ(baseline.expected[static_cast<size_t>(h)][1], 12 * exact[h] * 0.1);
    }
    // Each row has five numbers, each drawn with chance 5/54: 12 × 25/54 expected hits.
    EXPECT_NEAR(baseline.expectedHits, 12 * 25.0 / 54.0, 1e-9);
}

TEST(BacktestBaselineTest, SimulationSaysPlainlyWhetherTheRulesBeatChance)
{
    std::vector<BacktestWeek> weeks(20);
    for (BacktestWeek& week : weeks)
        week.draw = {0, 4, 8, 15, 16, 23, 0, 2, 0};

    // Five rows a week, every one with five hits: no random sheet comes near.
    for (BacktestWeek& week : weeks)
        week.statistik[5][0] = 5;
    // The result counts as better when fewer than 5 % of the simulated sheets are at least as
    // good, as the report text states.
    const BacktestBaseline lucky = computeBaseline(weeks, 200, 42);
    EXPECT_EQ(lucky.sheets, 200);
    EXPECT_EQ(lucky.atLeastAsGood, 0);
    EXPECT_TRUE(lucky.better);
    EXPECT_TRUE(baselineReport(lucky).contains(u"Ergebnis: Die Einstellungen waren besser als der "
                                               u"Zufall (weniger als 5 % der Zufallsscheine waren "
                                               u"mindestens so gut)."_s));

    // Five rows without a hit: every random sheet does at least as well.
    for (BacktestWeek& week : weeks) {
        // Clearing the counts first keeps the earlier scenario's rows out of this one.
        week.statistik = {};
        week.statistik[0][0] = 5;
    }
    const BacktestBaseline poor = computeBaseline(weeks, 200, 42);
    EXPECT_EQ(poor.atLeastAsGood, 200);
    EXPECT_FALSE(poor.better);

    // The same seed gives the same simulation; a middling result falls between.
    for (BacktestWeek& week : weeks) {
        week.statistik = {};
        week.statistik[0][0] = 3;
        week.statistik[1][0] = 2;
    }
    const BacktestBaseline once = computeBaseline(weeks, 300, 7);
    // The simulation depends only on the seed, so the same seed repeats the same count.
    EXPECT_EQ(computeBaseline(weeks, 300, 7).atLeastAsGood, once.atLeastAsGood);
    EXPECT_GT(once.atLeastAsGood, 0);
    EXPECT_LT(once.atLeastAsGood, 300);

    // Each sheet is reported; following changes nothing, and a stop ends the simulation with
    // nothing to compare.
    std::vector<int> reported;
    // The callback receives the number of sheets done; returning true goes on.
    const BacktestBaseline followed = computeBaseline(weeks, 300, 7, [&](int done) {
        reported.push_back(done);
        return true;
    });
    EXPECT_EQ(followed.atLeastAsGood, once.atLeastAsGood);
    EXPECT_FALSE(followed.stopped);
    ASSERT_EQ(reported.size(), 300u);
    EXPECT_EQ(reported.back(), 300);
    reported.clear();
    const BacktestBaseline stopped = computeBaseline(weeks, 300, 7, [&](int done) {
        reported.push_back(done);
        // It returns false when three sheets are done, so the simulation stops after the third,
        // and a stopped result reports no sheets.
        return done < 3;
    });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.sheets, 0);
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3}));

    // No evaluated row: no comparison and no division by zero.
    const BacktestBaseline none = computeBaseline({}, 100, 1);
    EXPECT_EQ(none.rows, 0);
    EXPECT_EQ(none.sheets, 0);
    EXPECT_FALSE(none.better);
    EXPECT_TRUE(baselineReport(none).contains(u"Keine Reihe wurde ausgewertet; ein Vergleich ist "
                                              u"nicht möglich."_s));
}

} // namespace
} // namespace divoziz
