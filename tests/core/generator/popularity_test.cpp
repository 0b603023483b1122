// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <chrono>
#include <gtest/gtest.h>

#include "core/generator/generationrun.h"
#include "core/generator/popularity.h"
#include "core/platform/integertext.h"
#include "generatorfixture.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace divoziz {
namespace {

using P = PopularPattern;

// Sets bit n for each number n, so a row of numbers up to 54 fits in 64 bits; a repeated number
// sets the same bit again, leaving fewer than five bits set.
quint64 maskOf(const std::array<int, 5>& numbers)
{
    quint64 mask = 0;
    for (int n : numbers)
        mask |= quint64{1} << n;
    return mask;
}

// Sets one bit per pattern, at the pattern's enum value, so a set of patterns compares as a single
// integer against Popularity::patterns.
quint32 bits(std::initializer_list<PopularPattern> patterns)
{
    quint32 result = 0;
    for (PopularPattern p : patterns)
        result |= quint32{1} << static_cast<int>(p);
    return result;
}

TEST(PopularityTest, RowsScoreByThePatternsTheyFollow)
{
    // Each case names a row, says whether it counts as drawn before, and gives the pattern bits
    // and score the row must get.
    const struct
    {
        const char* name;
        std::array<int, 5> row;
        bool drawnBefore;
        quint32 patterns;
        int score;
    } cases[] = {
        {"a date row", {3, 12, 19, 24, 28}, false, bits({P::Dates}), 30},
        {"a spread row", {4, 18, 27, 39, 52}, false, 0, 0},
        {"a run of four", {30, 31, 32, 33, 48}, false, bits({P::RunOfFour}), 20},
        {"a run of three", {8, 22, 23, 24, 50}, false, bits({P::RunOfThree}), 8},
        // Everything at once is capped.
        {"1 2 3 4 5",
         {1, 2, 3, 4, 5},
         false,
         bits({P::Dates, P::SmallOnly, P::EqualSteps, P::RunOfFour, P::GridLine}),
         100},
        {"a times table", {7, 14, 21, 28, 35}, false, bits({P::EqualSteps, P::Multiples}), 60},
        // The 6 x 9 grid of the number selection dialog: 2 11 29 38 47 is its second column.
        {"a grid column", {2, 11, 29, 38, 47}, false, bits({P::GridColumn}), 30},
        {"a grid diagonal", {1, 11, 31, 41, 51}, false, bits({P::GridDiagonal}), 30},
        {"a rising diagonal", {9, 17, 25, 41, 49}, false, bits({P::GridDiagonal}), 30},
        {"a grid line", {37, 39, 40, 43, 45}, false, bits({P::GridLine}), 25},
        {"lucky numbers", {3, 7, 11, 40, 50}, false, bits({P::LuckyNumbers}), 12},
        {"the largest only", {45, 47, 50, 52, 54}, false, bits({P::LargeOnly}), 15},
        {"an earlier draw", {4, 18, 27, 39, 52}, true, bits({P::EarlierDraw}), 35},
    };
    // For each case, the mask is built from the same row, so only the numbers and the drawn flag
    // differ from case to case.
    for (const auto& c : cases) {
        const Popularity popularity = popularityOf(c.row, maskOf(c.row), c.drawnBefore);
        EXPECT_EQ(popularity.patterns, c.patterns) << c.name;
        EXPECT_EQ(popularity.score, c.score) << c.name;
        // There is one reason per pattern bit, so the number of reasons equals the number of bits
        // set.
        EXPECT_EQ(popularity.reasons().size(), std::popcount(c.patterns)) << c.name;
    }
    // The reasons say why, in the table's words.
    const Popularity date = popularityOf({3, 12, 19, 24, 28}, maskOf({3, 12, 19, 24, 28}), false);
    EXPECT_EQ(date.reasons(), QStringList{popularityReason(P::Dates)});
    // The date reason's wording names 31.
    EXPECT_TRUE(date.reasons()[0].contains(u"31"_s));
    const QString tip = popularityTip(date);
    // The tip opens with the score out of 100 on a line of its own, then adds the note that
    // popularity does not change the chance of winning.
    EXPECT_TRUE(tip.startsWith(u"Beliebtheit: 30 von 100\n"_s)) << tip.toStdString();
    EXPECT_TRUE(tip.contains(u"ändert die Chance auf einen Gewinn nicht"_s));
}

// Every rule must carry positive points and a non-empty reason, and together the rules must cover
// each pattern from 0 up to EarlierDraw.
TEST(PopularityTest, EveryPatternIsARowOfTheTable)
{
    quint32 seen = 0;
    for (const PopularityRule& rule : popularityRules()) {
        EXPECT_GT(rule.points, 0);
        EXPECT_FALSE(popularityReason(rule.pattern).isEmpty());
        seen |= quint32{1} << static_cast<int>(rule.pattern);
    }
    // With n the enum value of EarlierDraw, (1 << (n + 1)) - 1 has bits 0 to n set. The check
    // therefore fails if a pattern has no rule, or if EarlierDraw is not the last pattern.
    EXPECT_EQ(seen, (quint32{1} << (static_cast<int>(P::EarlierDraw) + 1)) - 1);
}

TEST(PopularityTest, AnEarlierDrawCountsFromItsDateOn)
{
    test::ModelFixture fx(QDate(2024, 6, 1));
    const std::vector<DrawRecord> draws = {
        test::record(QDate(2024, 1, 7), {52, 4, 39, 18, 27}, 3),
        test::record(QDate(2024, 1, 14), {52, 4, 39, 18, 27}, 5), // drawn again
        test::record(QDate(2024, 1, 21), {4, 4, 39, 18, 27}, 5),  // damaged: no row
    };
    // The third record repeats 4, so its mask has four bits and matches no five-number row.
    const DrawnRows drawn(draws);
    const quint64 mask = maskOf({4, 18, 27, 39, 52});
    // The first draw of the row is on 7 January, so a day limit of 6 January finds nothing.
    EXPECT_FALSE(drawn.drawnBy(mask, dayCountFromDate(QDate(2024, 1, 6))));
    EXPECT_TRUE(drawn.drawnBy(mask, dayCountFromDate(QDate(2024, 1, 7))));
    // One number differs, so the mask is not found even with a day limit far beyond any draw.
    EXPECT_FALSE(drawn.drawnBy(maskOf({4, 18, 27, 39, 53}), 1e9));

    // The sheet counts draws up to its end date; a row that is not five numbers has none.
    FormModel& model = *fx.model;
    // The row goes into columns 1 to 6 of sheet row 2.
    const std::array<const char16_t*, 6> row = {u"27", u"4", u"52", u"18", u"39", u"1"};
    for (int column = 1; column <= 6; ++column)
        model.sheet().setField(2, column, QString::fromUtf16(row[static_cast<size_t>(column - 1)]));
    // The end date lies before the first draw of the row, so no pattern applies and the score is
    // 0.
    model.controls().setEndDate(QDate(2024, 1, 1));
    EXPECT_EQ(sheetRowPopularity(model.sheet(), model.controls().endDate(), 2, drawn)->score, 0);
    model.controls().setEndDate(QDate(2024, 3, 1));
    EXPECT_EQ(sheetRowPopularity(model.sheet(), model.controls().endDate(), 2, drawn)->patterns,
              bits({P::EarlierDraw}));
    // Column 5 now repeats 27, so the row no longer has five different numbers and gets no
    // popularity.
    model.sheet().setField(2, 5, u"27"_s);
    EXPECT_FALSE(
        sheetRowPopularity(model.sheet(), model.controls().endDate(), 2, drawn).has_value());
    // Sheet row 3 was never filled, so it has no popularity either.
    EXPECT_FALSE(
        sheetRowPopularity(model.sheet(), model.controls().endDate(), 3, drawn).has_value());
}

// The rule on "Berechnung": a run with it keeps every row at or below the highest score allowed;
// with it off the run is the same as it always was.
TEST(PopularityTest, TheRunKeepsRowsAtOrBelowTheHighestScore)
{
    test::GeneratorFixture fx;
    fx.importRealHistory();
    FormControls& controls = fx.controls();
    controls.setEndDate(QDate(2026, 8, 20));
    controls.setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
    controls.setPosition(Spin::RowCount, 12);
    controls.setPosition(Spin::CrossSumFrom, 21);
    controls.setPosition(Spin::CrossSumTo, 150); // date rows are common here
    // Seed 7 makes each run repeatable; the later runs reset it to compare sheets.
    fx.model().random().setSeed(7);
    calculateTips(fx.model(), 0ns);
    const QStringList without = fx.sheetLines();

    const DrawnRows drawn(fx.storedDraws());
    // The highest score over all sheet rows, skipping rows that have no popularity.
    const auto highest = [&] {
        int score = 0;
        for (int row = 1; row <= TipSheet::kRows; ++row) {
            if (const auto popularity =
                    sheetRowPopularity(fx.model().sheet(), fx.controls().endDate(), row, drawn))
                score = std::max(score, popularity->score);
        }
        return score;
    };
    ASSERT_GT(highest(), 0) << "the seed must give a popular row for the rule to matter";

    // A maximum of 0 allows only rows that follow no pattern.
    controls.setChecked(Check::AvoidPopular, true);
    controls.setPosition(Spin::PopularityMaximum, 0);
    fx.model().random().setSeed(7);
    calculateTips(fx.model(), 0ns);
    EXPECT_NE(fx.sheetLines(), without);
    EXPECT_EQ(highest(), 0);
    // Every row still gets a positive first field, so the rule does not leave rows empty.
    for (int row = 1; row <= TipSheet::kRows; ++row)
        EXPECT_TRUE(parseInteger(fx.sheet().field(row, 1)).value_or(0) > 0) << row;

    controls.setChecked(Check::AvoidPopular, false);
    fx.model().random().setSeed(7);
    calculateTips(fx.model(), 0ns);
    // With the rule off, the same seed gives the same sheet, so the rule's code takes no extra
    // random values when it is unchecked.
    EXPECT_EQ(fx.sheetLines(), without);
}

} // namespace
} // namespace divoziz
