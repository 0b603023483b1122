// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/evaluation/hitcounter.h"
#include "core/evaluation/sheetcheck.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

class SheetCheckTest : public ::testing::Test
{
protected:
    SheetCheckTest()
    {
        // The shown draw: 3 9 17 30 41, key 4.
        const int drawn[] = {3, 9, 17, 30, 41};
        for (size_t i = 1; i <= 5; ++i)
            model().Zahl[i] = drawn[i - 1];
        model().Zahl[7] = 4;
    }
    FormModel& model() { return *fx.model; }
    TipSheet& sheet() { return fx.model->sheet(); }
    void setRow(int row, std::array<const char16_t*, 6> texts)
    {
        for (int column = 1; column <= 6; ++column)
            sheet().setField(
                row, column, QString::fromUtf16(texts[static_cast<size_t>(column - 1)]));
    }

    test::ModelFixture fx;
};

TEST_F(SheetCheckTest, WorkedRowScores401)
{
    setRow(1, {u"9", u"3", u"41", u"17", u"22", u"4"});
    EXPECT_EQ(Komplettcheck(model()), 401);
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
    EXPECT_EQ(model().Statistik[4][1], 1);
}

TEST_F(SheetCheckTest, WinningRulesAndStatistic)
{
    setRow(1, {u"3", u"10", u"11", u"12", u"13", u"4"}); // one hit with the key: no win
    setRow(2, {u"1", u"2", u"5", u"6", u"7", u"4"});     // key only: wins
    setRow(3, {u"3", u"3", u"12", u"20", u"33", u""});   // a doubled drawn number counts twice
    EXPECT_EQ(Komplettcheck(model()), 200);
    EXPECT_EQ(sheet().hitsDisplay(1), u"1 + R"_s);
    EXPECT_EQ(sheet().hitsColour(1), TipSheet::HitsColour::Black);
    EXPECT_EQ(sheet().hitsDisplay(2), u"0 + R"_s);
    EXPECT_EQ(sheet().hitsColour(2), TipSheet::HitsColour::Red);
    EXPECT_EQ(sheet().hitsDisplay(3), u"2"_s);
    EXPECT_EQ(fx.ui.texts(u"sound"_s).size(), 2);
    EXPECT_EQ(model().Statistik[1][1], 1);
    EXPECT_EQ(model().Statistik[0][1], 1);
    EXPECT_EQ(model().Statistik[2][0], 1);
}

TEST_F(SheetCheckTest, EmptyRowIsResetAndSwitchOffChangesNothing)
{
    setRow(1, {u"3", u"9", u"", u"1", u"2", u"4"});
    sheet().setCrossSumDisplay(1, u"77"_s);
    sheet().setFieldColour(1, 1, TipSheet::FieldColour::Green);
    EXPECT_EQ(Komplettcheck(model()), 0);
    EXPECT_TRUE(sheet().field(1, 6).isEmpty());
    EXPECT_TRUE(sheet().hitsDisplay(1).isEmpty());
    EXPECT_EQ(sheet().crossSumDisplay(1), u"77"_s);
    EXPECT_EQ(sheet().fieldColour(1, 1), TipSheet::FieldColour::Normal);
    for (const auto& entry : model().Statistik)
        EXPECT_EQ(entry, (std::array<int, 3>{0, 0, 0}));

    setRow(2, {u"41", u"30", u"17", u"9", u"3", u"4"});
    model().sortieren = false;
    EXPECT_EQ(Komplettcheck(model()), 0);
    EXPECT_EQ(sheet().field(2, 1), u"41"_s);
    EXPECT_TRUE(sheet().hitsDisplay(2).isEmpty());
}

TEST_F(SheetCheckTest, HitCounterStopsAtATextThatIsNoNumber)
{
    Zettelcheck(model(), u"3"_s, u"9"_s, u"x"_s, u"17"_s, u"41"_s, u"4"_s);
    // Drawn 3 meets tip 3 and 9 is compared with 9 only after 'x' has ended the count.
    EXPECT_EQ(model().Gewinn, 1);
    EXPECT_TRUE(model().Treffer[1]);
    EXPECT_FALSE(model().Zusatz);
}

TEST_F(SheetCheckTest, LeavingAFieldChecksOnlyWhileTheSwitchIsSet)
{
    setRow(1, {u"9", u"3", u"41", u"17", u"22", u"4"});
    model().sortieren = false;
    model().Statistik[4][1] = 7;
    leaveTipField(model());
    EXPECT_EQ(sheet().field(1, 1), u"9"_s);
    EXPECT_EQ(sheet().hitsDisplay(1), QString());
    EXPECT_EQ(model().Statistik[4][1], 7) << "a skipped check leaves the statistic alone";

    model().sortieren = true;
    leaveTipField(model());
    EXPECT_EQ(sheet().field(1, 1), u"3"_s);
    EXPECT_EQ(sheet().hitsDisplay(1), u"4 + R"_s);
    EXPECT_EQ(model().Statistik[4][1], 1);
}

} // namespace
} // namespace divoziz
