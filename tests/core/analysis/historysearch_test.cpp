// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "core/analysis/historysearch.h"
#include "core/draws/drawview.h"
#include "core/model/drawfile.h"
#include "core/model/scriptedui.h"
#include "core/model/workstate.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

class HistorySearchTest : public ::testing::Test
{
protected:
    HistorySearchTest()
    {
        fx.model->setLocale(QLocale(QLocale::German, QLocale::Germany));
        fx.writeDraws({first, second, third});
        controls().setChartStartDate(QDate(2024, 1, 7));
        controls().setEndDate(QDate(2024, 1, 21));
    }
    FormControls& controls() { return fx.model->controls(); }
    TipSheet& sheet() { return fx.model->sheet(); }
    void setRow(int row, std::array<const char16_t*, 6> texts)
    {
        for (int column = 1; column <= 6; ++column)
            sheet().setField(
                row, column, QString::fromUtf16(texts[static_cast<size_t>(column - 1)]));
    }
    std::vector<HistorySearchHit> search(const QString& threshold)
    {
        fx.ui.inputAnswers.push_back(threshold);
        std::vector<HistorySearchHit> hits;
        searchHistory(*fx.model, [&hits](const HistorySearchHit& hit) { hits.push_back(hit); });
        return hits;
    }

    test::ModelFixture fx;
    const DrawRecord first = record(QDate(2024, 1, 7), {3, 9, 17, 30, 41}, 4);
    const DrawRecord second = record(QDate(2024, 1, 14), {1, 2, 3, 4, 5}, 0);
    const DrawRecord third = record(QDate(2024, 1, 21), {10, 20, 30, 40, 50}, 4);
};

// The stop button, clicked while the search lets events run, ends it before the next draw.
TEST_F(HistorySearchTest, StopEndsTheSearch)
{
    setRow(1, {u"3", u"9", u"17", u"22", u"23", u"4"});
    fx.ui.defaultYesNo = true;
    bool locked = false;
    fx.ui.onProcessEvents = [&] {
        // While events run, no second search, run or change of the draws can start.
        locked = !controls().isEnabled(u"SpeedButton4"_s) && !controls().isEnabled(u"BitBtn4"_s) &&
                 !controls().isEnabled(u"BitBtn9"_s);
        fx.model->work().analysis.requestStop();
    };
    EXPECT_TRUE(search(u"0"_s).empty());
    EXPECT_TRUE(locked);
    EXPECT_TRUE(controls().isEnabled(u"SpeedButton4"_s));
    EXPECT_TRUE(controls().isEnabled(u"BitBtn4"_s));
    EXPECT_EQ(sheet().hitsDisplay(1), QString());
    EXPECT_FALSE(fx.model->work().analysis.isStopRequested());

    fx.ui.onProcessEvents = nullptr;
    EXPECT_EQ(search(u"0"_s).size(), 36u); // every row of the three draws
}

TEST_F(HistorySearchTest, ThresholdZeroReportsEveryRowOfTheFirstDrawUntilNo)
{
    setRow(1, {u"3", u"9", u"17", u"22", u"23", u"4"});
    fx.model->Position = 2;
    fx.ui.yesNoAnswers.assign(12, true);
    fx.ui.yesNoAnswers.push_back(false);

    const std::vector<HistorySearchHit> hits = search(u"0"_s);

    ASSERT_EQ(hits.size(), 13u);
    for (int row = 1; row <= 12; ++row) {
        EXPECT_EQ(hits[static_cast<size_t>(row - 1)].date, QDate(2024, 1, 7));
        EXPECT_EQ(hits[static_cast<size_t>(row - 1)].row, row);
    }
    EXPECT_EQ(hits[0].count, 3);
    EXPECT_EQ(hits[12].date, QDate(2024, 1, 14));
    EXPECT_EQ(hits[12].row, 1);

    EXPECT_EQ(fx.ui.texts(u"input"_s),
              QStringList{u"Bei wievielen Zahlen Übereinstellung stoppen?: Tipp-Test [5]"_s});
    EXPECT_EQ(fx.ui.texts(u"yesno"_s).first(),
              u" gefunden. Weiter?: Ein Treffer am  07.01.24 gefunden. Weiter?"_s);
    // It stopped on the second draw, which stays shown as the draw previous and next go on
    // from; the pickers are untouched.
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 14));
    EXPECT_EQ(controls().text(u"Label29"_s),
              drawText(second, DrawTextFormat::PreviousNext, fx.model->locale()));
    EXPECT_EQ(controls().text(u"Label35"_s), controls().text(u"Label29"_s));
    EXPECT_EQ(controls().text(u"Label13"_s), u"Quersumme: 15"_s);
    EXPECT_EQ(controls().endDate(), QDate(2024, 1, 21));
    EXPECT_EQ(fx.model->Position, 1);
    // Row 1 shows its count for the second draw; rows after it keep the first draw's.
    EXPECT_EQ(sheet().hitsDisplay(1), u"1"_s);
    EXPECT_EQ(sheet().hitsDisplay(2), u"0"_s);
}

// Ended with No on the second draw while the first was shown before: next and previous step
// from the draw the header shows, not from the one shown before the search.
TEST_F(HistorySearchTest, NextAndPreviousGoOnFromTheDrawWhereItStopped)
{
    controls().setEndDate(QDate(2024, 1, 7));
    showDrawOfDate(*fx.model);
    controls().setEndDate(QDate(2024, 1, 21));
    setRow(1, {u"1", u"2", u"3", u"40", u"50", u""}); // 3 hits on the second draw only
    // While the question waits, the progress shows the draw reached.
    std::vector<std::pair<qint64, qint64>> progressAsked;
    fx.ui.onEvent = [&](const ScriptedUi::Event& event) {
        const WorkState& state = fx.model->work().analysis;
        if (event.kind == u"yesno"_s)
            progressAsked.emplace_back(state.done(), state.total());
    };
    fx.ui.yesNoAnswers = {false};
    ASSERT_EQ(search(u"3"_s).size(), 1u);
    ASSERT_EQ(fx.model->Datum1, QDate(2024, 1, 14));
    EXPECT_EQ(progressAsked, (std::vector<std::pair<qint64, qint64>>{{2, 3}}));
    fx.ui.onEvent = nullptr;

    nextDraw(*fx.model);
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 21));
    EXPECT_EQ(controls().text(u"Label35"_s),
              drawText(third, DrawTextFormat::PreviousNext, fx.model->locale()));

    fx.ui.yesNoAnswers = {false};
    ASSERT_EQ(search(u"3"_s).size(), 1u);
    previousDraw(*fx.model);
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 7));
    EXPECT_EQ(controls().text(u"Label35"_s),
              drawText(first, DrawTextFormat::PreviousNext, fx.model->locale()));
}

TEST_F(HistorySearchTest, OnlyRowOneCountsItsKeyNumber)
{
    controls().setChecked(Check::KeyCountsAsHit, true);
    setRow(1, {u"3", u"9", u"17", u"30", u"41", u"4"});
    setRow(2, {u"3", u"9", u"17", u"30", u"41", u"4"});
    const std::vector<HistorySearchHit> hits = search(u"6"_s);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].row, 1);
    EXPECT_EQ(hits[0].count, 6);
    EXPECT_EQ(hits[0].date, QDate(2024, 1, 7));
    EXPECT_TRUE(fx.ui.texts(u"input"_s).first().endsWith(u"[7]"_s));
    // The search ran to the end: the last draw is shown, the rows show its hits.
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 21));
    EXPECT_EQ(sheet().hitsDisplay(1), u"1 + R"_s);
    EXPECT_EQ(sheet().hitsColour(1), TipSheet::HitsColour::Black);
}

TEST_F(HistorySearchTest, ColoursWindowEdgesAndNothingSorted)
{
    setRow(1, {u"41", u"17", u"9", u"1", u"2", u""});   // 3 hits on the first draw
    setRow(2, {u"9", u"3", u"50", u"51", u"52", u"4"}); // 2 hits and the key
    controls().setEndDate(QDate(2024, 1, 7));           // the window is the first draw alone
    EXPECT_TRUE(search(u"5"_s).empty());
    EXPECT_EQ(sheet().hitsDisplay(1), u"3"_s);
    EXPECT_EQ(sheet().hitsColour(1), TipSheet::HitsColour::Red);
    EXPECT_EQ(sheet().hitsDisplay(2), u"2 + R"_s);
    EXPECT_EQ(sheet().hitsColour(2), TipSheet::HitsColour::Black);
    EXPECT_EQ(sheet().hitsDisplay(3), u"0"_s);
    EXPECT_EQ(sheet().field(1, 1), u"41"_s);
    EXPECT_EQ(sheet().fieldColour(1, 1), TipSheet::FieldColour::Normal);
    EXPECT_TRUE(fx.ui.texts(u"sound"_s).isEmpty());
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 7));
}

TEST_F(HistorySearchTest, EmptyWindowOrBadThresholdChangesNothing)
{
    setRow(1, {u"3", u"9", u"17", u"30", u"41", u"4"});
    sheet().setHitsDisplay(1, u"old"_s, TipSheet::HitsColour::Black);
    controls().setChartStartDate(QDate(2024, 1, 22));
    EXPECT_TRUE(search(u"0"_s).empty());
    EXPECT_THROW(search(u"drei"_s), CommandError);
    EXPECT_TRUE(fx.ui.texts(u"yesno"_s).isEmpty());
    EXPECT_EQ(sheet().hitsDisplay(1), u"old"_s);
    EXPECT_FALSE(fx.model->Datum1.isValid());
}

} // namespace
} // namespace divoziz
