// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/evaluation/hitcounter.h"
#include "core/evaluation/sheetcheck.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// The fixture writes the shown draw into Zahl, the values that every sheet check compares against.
class SheetCheckTest : public ::testing::Test
{
protected:
    SheetCheckTest()
    {
        // The shown draw: 3 9 17 30 41, key 4.
        model().Zahl = kDraw;
    }
    // Index 0 and index 6 stay 0, 1 to 5 hold the numbers and 7 holds the key, the same slots the
    // view fills.
    static constexpr DrawValues kDraw{0, 3, 9, 17, 30, 41, 0, 4, 0};
    FormModel& model() { return *fx.model; }
    TipSheet& sheet() { return fx.model->sheet(); }
    // Columns 1 to 5 are the tip numbers and column 6 is the key.
    void setRow(int row, std::array<const char16_t*, 6> texts)
    {
        for (int column = 1; column <= 6; ++column)
            sheet().setField(
                row, column, QString::fromUtf16(texts[static_cast<size_t>(column - 1)]));
    }

    test::ModelFixture fx;
};

// The tip 9 3 41 17 22 with key 4 has four drawn numbers plus the key and scores 401, as 4 × 100 +
// 1. The row is sorted, every hit and the key turn green, 22 stays normal, and the cross sum is
// 3+9+17+22+41 = 92. The win plays the sound and counts in statistic[4][1].
TEST_F(SheetCheckTest, WorkedRowScores401)
{
    setRow(1, {u"9", u"3", u"41", u"17", u"22", u"4"});
    const SheetCheck check = Komplettcheck(model());
    EXPECT_EQ(check.best, 401);
    EXPECT_EQ(sheet().rowTexts(1),
              (std::array<QString, 6>{u"3"_s, u"9"_s, u"17"_s, u"22"_s, u"41"_s, u"4"_s}));
    const TipSheet::FieldColour green = TipSheet::FieldColour::Green;
    const TipSheet::FieldColour normal = TipSheet::FieldColour::Normal;
    const TipSheet::FieldColour expected[] = {green, green, green, normal, green, green};
    for (int column = 1; column <= 6; ++column)
        EXPECT_EQ(sheet().fieldColour(1, column), expected[column - 1]) << column;
    EXPECT_EQ(sheet().hitsDisplay(1), u"4 + R"_s);
    EXPECT_EQ(sheet().hitsColour(1), TipSheet::HitsColour::Red);
    EXPECT_EQ(sheet().crossSumDisplay(1), u"92"_s);
    EXPECT_EQ(fx.ui.texts(u"sound"_s), QStringList{fx.home() + u"yippee.wav"_s});
    EXPECT_EQ(check.statistic[4][1], 1);
    EXPECT_EQ(check.lastHits(), 4);
}

// One hit with the key does not win and shows black; the key alone wins and shows red. In row 3
// the drawn 3 meets both tipped 3s, giving two hits without the key. That row also wins, which
// makes two sounds and the best score of 200. Statistic is indexed by hits and then by whether the
// key matched.
TEST_F(SheetCheckTest, WinningRulesAndStatistic)
{
    setRow(1, {u"3", u"10", u"11", u"12", u"13", u"4"}); // one hit with the key: no win
    setRow(2, {u"1", u"2", u"5", u"6", u"7", u"4"});     // key only: wins
    setRow(3, {u"3", u"3", u"12", u"20", u"33", u""});   // a doubled drawn number counts twice
    const SheetCheck check = Komplettcheck(model());
    EXPECT_EQ(check.best, 200);
    EXPECT_EQ(sheet().hitsDisplay(1), u"1 + R"_s);
    EXPECT_EQ(sheet().hitsColour(1), TipSheet::HitsColour::Black);
    EXPECT_EQ(sheet().hitsDisplay(2), u"0 + R"_s);
    EXPECT_EQ(sheet().hitsColour(2), TipSheet::HitsColour::Red);
    EXPECT_EQ(sheet().hitsDisplay(3), u"2"_s);
    EXPECT_EQ(fx.ui.texts(u"sound"_s).size(), 2);
    EXPECT_EQ(check.statistic[1][1], 1);
    EXPECT_EQ(check.statistic[0][1], 1);
    EXPECT_EQ(check.statistic[2][0], 1);
    // The same check as a computation, on the sheet as it now stands, changes nothing.
    const SheetCheck again = checkSheet(sheet(), kDraw);
    EXPECT_EQ(again.statistic, check.statistic);
    EXPECT_EQ(again.best, 200);
    EXPECT_EQ(fx.ui.texts(u"sound"_s).size(), 2);
}

// An empty field in a row resets its colours and hits, clears its key field and scores 0, but
// leaves the cross-sum text as it was. With sortieren off, Komplettcheck does nothing at all and
// leaves row 2 unsorted.
TEST_F(SheetCheckTest, EmptyRowIsResetAndSwitchOffChangesNothing)
{
    setRow(1, {u"3", u"9", u"", u"1", u"2", u"4"});
    sheet().setCrossSumDisplay(1, u"77"_s);
    sheet().setFieldColour(1, 1, TipSheet::FieldColour::Green);
    const SheetCheck check = Komplettcheck(model());
    EXPECT_EQ(check.best, 0);
    EXPECT_FALSE(check.lastHits());
    EXPECT_TRUE(sheet().field(1, 6).isEmpty());
    EXPECT_TRUE(sheet().hitsDisplay(1).isEmpty());
    EXPECT_EQ(sheet().crossSumDisplay(1), u"77"_s);
    EXPECT_EQ(sheet().fieldColour(1, 1), TipSheet::FieldColour::Normal);
    for (const auto& entry : check.statistic)
        EXPECT_EQ(entry, (std::array<int, 3>{0, 0, 0}));

    setRow(2, {u"41", u"30", u"17", u"9", u"3", u"4"});
    model().sortieren = false;
    const SheetCheck skipped = Komplettcheck(model());
    EXPECT_FALSE(skipped.performed);
    EXPECT_EQ(skipped.best, 0);
    EXPECT_EQ(sheet().field(2, 1), u"41"_s);
    EXPECT_TRUE(sheet().hitsDisplay(2).isEmpty());
}

// The count ends at the first text that is not a number, so neither the later tip numbers nor the
// key column are compared.
TEST_F(SheetCheckTest, HitCounterStopsAtATextThatIsNoNumber)
{
    const TipHits hits = Zettelcheck({u"3"_s, u"9"_s, u"x"_s, u"17"_s, u"41"_s, u"4"_s}, kDraw);
    // Drawn 3 meets tip 3 and 9 is compared with 9 only after 'x' has ended the count.
    EXPECT_EQ(hits.count, 1);
    EXPECT_TRUE(hits.numbers[0]);
    EXPECT_FALSE(hits.key);
}

// leaveTipField sorts and checks the sheet only while sortieren is true.
TEST_F(SheetCheckTest, LeavingAFieldChecksOnlyWhileTheSwitchIsSet)
{
    setRow(1, {u"9", u"3", u"41", u"17", u"22", u"4"});
    model().sortieren = false;
    leaveTipField(model());
    EXPECT_EQ(sheet().field(1, 1), u"9"_s);
    EXPECT_EQ(sheet().hitsDisplay(1), QString());

    model().sortieren = true;
    leaveTipField(model());
    EXPECT_EQ(sheet().field(1, 1), u"3"_s);
    EXPECT_EQ(sheet().hitsDisplay(1), u"4 + R"_s);
}

} // namespace
} // namespace divoziz
