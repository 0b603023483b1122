// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/model/formcontrols.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Checks a new FormControls and its setters: which checkboxes start checked, the start values of
// some spinners, the key option and the chart start date; how setPosition keeps a spinner within
// its range; how the NeverDrawnHits ceiling follows KeyCountsAsHit once applyUpDown6Maximum runs;
// how the date setters refuse bad dates; and how setByName reaches a control by its form name.
TEST(FormControls, DesignedDefaults)
{
    FormControls controls;
    // The two lists together cover 1 to 31 except 17. Each number is cast straight to Check, so
    // the enum's values must match these numbers.
    for (int n : {3, 4, 5, 9, 10, 14, 18, 23, 24, 27, 28})
        EXPECT_TRUE(controls.isChecked(static_cast<Check>(n))) << n;
    for (int n : {1, 2, 6, 7, 8, 11, 12, 13, 15, 16, 19, 20, 21, 22, 25, 26, 29, 30, 31})
        EXPECT_FALSE(controls.isChecked(static_cast<Check>(n))) << n;
    // No control exists under the name CheckBox17, matching the gap at 17 in both loops above.
    EXPECT_EQ(findControl(u"CheckBox17"), nullptr);
    EXPECT_EQ(controls.position(Spin::CrossSumFrom), 50);
    EXPECT_EQ(controls.position(Spin::RunLimitThousands), 50);
    EXPECT_EQ(controls.spinner(Spin::RecentDrawsCount).maximum, 128);
    EXPECT_EQ(controls.keyOption(), 2);
    EXPECT_EQ(controls.chartStartDate(), QDate(2005, 2, 6));
}

TEST(FormControls, SpinnersClampAndUpDown6FollowsCheckBox31)
{
    FormControls controls;
    controls.setPosition(Spin::RowCount, 40);
    // 40 lies above the range and lands on 12, and -3 lies below it and lands on 1, so
    // out-of-range values are clamped rather than refused.
    EXPECT_EQ(controls.position(Spin::RowCount), 12);
    controls.setPosition(Spin::RowCount, -3);
    EXPECT_EQ(controls.position(Spin::RowCount), 1);

    controls.setPosition(Spin::NeverDrawnHits, 7);
    // While KeyCountsAsHit is unchecked the ceiling is 5, so 7 is cut to 5.
    EXPECT_EQ(controls.position(Spin::NeverDrawnHits), 5);
    controls.setChecked(Check::KeyCountsAsHit, true);
    // Checking the box does not raise the ceiling by itself. applyUpDown6Maximum must run first,
    // and only the setPosition after it can keep 7.
    controls.applyUpDown6Maximum();
    controls.setPosition(Spin::NeverDrawnHits, 7);
    EXPECT_EQ(controls.position(Spin::NeverDrawnHits), 7);
    controls.setChecked(Check::KeyCountsAsHit, false);
    controls.applyUpDown6Maximum();
    // Lowering the ceiling again also pulls the stored 7 back down to 5.
    EXPECT_EQ(controls.position(Spin::NeverDrawnHits), 5);
}

TEST(FormControls, PickersRefuseDatesBeforeTheMinimum)
{
    FormControls controls;
    ASSERT_TRUE(controls.setEndDate(QDate(2024, 3, 3)));
    // A date one day before the default chart start and an invalid QDate both return false and
    // leave the end date set before in place.
    EXPECT_FALSE(controls.setEndDate(QDate(2005, 2, 5)));
    EXPECT_FALSE(controls.setEndDate(QDate()));
    EXPECT_EQ(controls.endDate(), QDate(2024, 3, 3));
    EXPECT_TRUE(controls.setChartStartDate(QDate(2005, 2, 6)));
}

TEST(FormControls, SetByName)
{
    FormControls controls;
    EXPECT_TRUE(controls.setByName(u"CheckBox22"_s, 1));
    EXPECT_TRUE(controls.isChecked(Check::MinimumPrimes));
    EXPECT_TRUE(controls.setByName(u"UpDown10"_s, 4));
    EXPECT_EQ(controls.position(Spin::PrimeCount), 4);
    EXPECT_TRUE(controls.setByName(u"RadioGroup1"_s, 0));
    EXPECT_EQ(controls.keyOption(), 0);
    // A name with no control behind it, an unknown UpDown number and a kind of control setByName
    // does not handle all return false.
    EXPECT_FALSE(controls.setByName(u"CheckBox17"_s, 1));
    EXPECT_FALSE(controls.setByName(u"UpDown99"_s, 1));
    EXPECT_FALSE(controls.setByName(u"Edit1"_s, 1));
}

} // namespace
} // namespace divoziz
