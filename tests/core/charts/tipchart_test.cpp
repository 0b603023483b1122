// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <numeric>

#include "core/charts/drawcharts.h"
#include "core/charts/tipchart.h"
#include "core/model/primes.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Each test starts from a fresh model fixture; the helpers fill the tip sheet and read back the
// bars that showTipChart produced.
class TipChartTest : public ::testing::Test
{
protected:
    // Writes the five numbers into columns 1 to 5 of the row and the key number into column 6; an
    // absent key leaves column 6 empty, a field without a number.
    void setRow(int row, std::array<int, 5> numbers, std::optional<int> key)
    {
        for (int column = 1; column <= 5; ++column)
            sheet().setField(
                row, column, QString::number(numbers[static_cast<size_t>(column - 1)]));
        sheet().setField(row, 6, key ? QString::number(*key) : QString());
    }
    TipSheet& sheet() { return fx.model->sheet(); }
    const ChartData& chart() { return fx.model->chart(); }
    // Bar heights in bar order, so ys()[i] is the count for number i + 1.
    std::vector<int> ys()
    {
        std::vector<int> out;
        for (const ChartData::Bar& bar : chart().bars())
            out.push_back(bar.y);
        return out;
    }
    int total()
    {
        const std::vector<int> y = ys();
        return std::accumulate(y.begin(), y.end(), 0);
    }

    test::ModelFixture fx;
};

TEST_F(TipChartTest, FullSheetCountsKeyNumbersAsNumbers)
{
    // Key 0 has no bar, since the bars run from 1 to 54, so only keys 1 to 9 add to the total:
    // rows 2 to 10 and row 12 give 10 of them, for a total of 60 + 10 = 70.
    int keysOneToNine = 0;
    for (int row = 1; row <= 12; ++row) {
        const int key = (row - 1) % 10; // rows 1 and 11 hold key 0
        setRow(row, {row, row + 10, row + 20, row + 30, row + 40}, key);
        keysOneToNine += key != 0 ? 1 : 0;
    }
    showTipChart(*fx.model);
    // The chart always has 54 bars, however large the greatest number on the sheet is; here that
    // number is 52.
    ASSERT_EQ(chart().count(), 54);
    EXPECT_EQ(total(), 60 + keysOneToNine);
    // Number 5 stands in row 5, and key 5 in row 6.
    EXPECT_EQ(chart().bars()[4].y, 2);
    // 1 stands in row 1 and is the key of rows 2 and 12.
    EXPECT_EQ(chart().bars()[0].y, 3);
    // 52 stands in row 12 only, 53 and 54 nowhere.
    EXPECT_EQ(chart().bars()[51].y, 1);
    EXPECT_EQ(chart().bars()[52].y, 0);
    EXPECT_EQ(chart().caption(), u"Zahlenverteilung des Tippes"_s);
    EXPECT_TRUE(chart().isAxisFixed());
    EXPECT_EQ(chart().axisMinimum(), 0);
    // The fixed axis runs from 0 to the highest bar, here 3 for number 1.
    EXPECT_EQ(chart().axisMaximum(), 3);
    for (const ChartData::Bar& bar : chart().bars()) {
        EXPECT_EQ(bar.x, &bar - chart().bars().data() + 1);
        EXPECT_EQ(bar.colour, isPrime(bar.x) ? ChartData::Colour::Red : ChartData::Colour::Green);
    }
    EXPECT_EQ(chart().bars()[52].colour, ChartData::Colour::Green); // 53
    // Drawing the chart switches to the chart page and leaves the busy state off when done.
    EXPECT_EQ(fx.ui.activePage, Page::Chart);
    EXPECT_FALSE(fx.ui.busy);
}

TEST_F(TipChartTest, CountingStopsAtTheFirstFieldWithoutANumber)
{
    struct Case
    {
        const char* name;
        int emptyRow;        // a row left empty
        bool emptyKeyInRow3; // row 3 without key number
        int expectedTotal;
        int expectedLargest;
    };
    // Row 6 empty: rows 1 to 5 give 5 × 6 = 30, each of 1 to 6 five times. No key in row 3: rows 1
    // and 2 give 12, plus row 3's five numbers makes 17, and 1 to 5 reach 3.
    const Case cases[] = {
        {"EmptySheet", 1, false, 0, 0},
        {"Row6EmptyRowsAfterIgnored", 6, false, 5 * 6, 5},
        {"EmptyKeyStopsAfterItsRow", 0, true, 2 * 6 + 5, 3},
        {"NothingEmpty", 0, false, 12 * 6, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the sheet is cleared before each.
        fx.model->sheet().clearAll();
        // With row 1 empty no row is written at all, because counting stops at the first field
        // anyway.
        if (c.emptyRow != 1) {
            for (int row = 1; row <= 12; ++row) {
                if (row != c.emptyRow)
                    setRow(row,
                           {1, 2, 3, 4, 5},
                           c.emptyKeyInRow3 && row == 3 ? std::nullopt : std::optional(6));
            }
        }
        showTipChart(*fx.model);
        EXPECT_EQ(chart().count(), 54);
        EXPECT_EQ(total(), c.expectedTotal);
        EXPECT_EQ(chart().axisMaximum(), c.expectedLargest);
        EXPECT_EQ(chart().axisMinimum(), 0);
    }
}

TEST_F(TipChartTest, LeavesTheValueMarksAlone)
{
    // Value marks start on, and the second drawing keeps them off, so showTipChart does not switch
    // them back on.
    showTipChart(*fx.model);
    EXPECT_TRUE(chart().valueMarks());
    fx.model->chart().switchValueMarksOff();
    showTipChart(*fx.model);
    EXPECT_FALSE(chart().valueMarks());
}

} // namespace
} // namespace divoziz
