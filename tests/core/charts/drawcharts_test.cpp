// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <ostream>

#include <QFile>

#include "core/charts/drawcharts.h"
#include "core/draws/drawimport.h"
#include "core/evaluation/hitcounter.h"
#include "core/model/drawfile.h"
#include "core/model/notices.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;
using Colour = ChartData::Colour;

// Everything a chart routine leaves for the page and the generator.
struct ChartPicture
{
    // Bars in the order the chart holds them, so equality checks position as well as x, y and
    // colour.
    std::vector<ChartData::Bar> bars;
    // Copied from isAxisFixed(); for the neighbour charts it is on for pairs and triples and off
    // for quadruples.
    bool fixed = false;
    // When the axis is not fixed these bounds still come from the chart; the reference neighbour
    // chart then expects a minimum of 0.
    int minimum = 0;
    int maximum = 0;
    QString caption;
    // The defaulted equality needs all five fields to agree, so a caption difference alone makes
    // two pictures unequal; the guard that the fixture tells the windows apart relies on this.
    friend bool operator==(const ChartPicture&, const ChartPicture&) = default;
};

void PrintTo(const ChartPicture& p, std::ostream* os)
{
    *os << (p.fixed ? "fixed " : "auto ") << p.minimum << ".." << p.maximum << " \""
        << p.caption.toStdString() << "\" bars:";
    for (const ChartData::Bar& bar : p.bars)
        *os << ' ' << bar.x << '=' << bar.y << (bar.colour == Colour::Red ? "r" : "");
}

// The model keeps one chart and each routine overwrites it, so a test takes a copy here before it
// runs the next routine.
ChartPicture picture(const ChartData& chart)
{
    return {chart.bars(),
            chart.isAxisFixed(),
            chart.axisMinimum(),
            chart.axisMaximum(),
            chart.caption()};
}

// Y values in bar order; for the key charts, whose first x is 0, index k is key k.
std::vector<int> ys(const ChartData& chart)
{
    std::vector<int> out;
    for (const ChartData::Bar& bar : chart.bars())
        out.push_back(bar.y);
    return out;
}

using FileRoutine = void (*)(FormModel&);
using DrawsRoutine = void (*)(FormModel&, const std::vector<DrawRecord>&);

// One parameter row: the file form reads the draw file under the current window, the list form
// takes the draws given, and the remaining fields are what both forms are expected to produce.
struct ChartRoutine
{
    const char* name;
    FileRoutine fromFile;
    DrawsRoutine fromDraws;
    // Whether a draw dated exactly on the chart start date is counted; the upper bound, the end
    // date, is counted by every routine.
    bool startIncluded;
    // Bars produced from the three window draws with the default window; for cross sums the start
    // is excluded, so the range is 131..180, which is 50 bars.
    int barCount;
    // The x of the bar at position 0; each later bar sits one higher.
    int firstX;
    // Whether the list form switches the UI to the chart page by itself.
    bool showsPage;
};

// Prints just the routine name, so a failed parameterised test names its chart.
void PrintTo(const ChartRoutine& r, std::ostream* os)
{
    *os << r.name;
}

// clang-format off
const ChartRoutine kRoutines[] = {
    {"Numbers", [](FormModel& m) { showNumberChart(m); },
     [](FormModel& m, const std::vector<DrawRecord>& d) { showNumberChart(m, d); }, true, 54, 1, false},
    {"CrossSums", [](FormModel& m) { showCrossSumChart(m); },
     // The cross sums of the fixture's window draws are 131 and 180.
     [](FormModel& m, const std::vector<DrawRecord>& d) { showCrossSumChart(m, d); }, false, 50, 131, false},
    {"Pairs", [](FormModel& m) { showPairChart(m); },
     [](FormModel& m, const std::vector<DrawRecord>& d) { showPairChart(m, d); }, false, 53, 1, true},
    {"Triples", [](FormModel& m) { showTripleChart(m); },
     [](FormModel& m, const std::vector<DrawRecord>& d) { showTripleChart(m, d); }, false, 52, 1, true},
    {"Quadruples", [](FormModel& m) { showQuadrupleChart(m); },
     [](FormModel& m, const std::vector<DrawRecord>& d) { showQuadrupleChart(m, d); }, false, 54, 1, true},
    {"Overdue", [](FormModel& m) { showOverdueChart(m); },
     [](FormModel& m, const std::vector<DrawRecord>& d) { showOverdueChart(m, d); }, false, 54, 1, true},
    {"Keys", [](FormModel& m) { showKeyChart(m); },
     [](FormModel& m, const std::vector<DrawRecord>& d) { showKeyChart(m, d); }, true, 10, 0, false},
    {"OverdueKeys", [](FormModel& m) { showOverdueKeyChart(m); },
     [](FormModel& m, const std::vector<DrawRecord>& d) { showOverdueKeyChart(m, d); }, false, 10, 0, true},
};
// clang-format on

const QDate kStart(2024, 1, 7);
// With kStart it frames the window every parameterised test starts from; the onStart and onEnd
// draws fall exactly on these two bounds.
const QDate kEnd(2024, 1, 21);

// Each instance owns its own fixture, so one routine's file, window and chart never reach another.
class ChartRoutineTest : public ::testing::TestWithParam<ChartRoutine>
{
protected:
    // ASSERT_TRUE works only in a void function, which is why the window is set through setWindow
    // rather than inline here.
    ChartRoutineTest() { setWindow(kStart, kEnd); }

    void setWindow(QDate start, QDate end)
    {
        ASSERT_TRUE(fx.model->controls().setChartStartDate(start));
        ASSERT_TRUE(fx.model->controls().setEndDate(end));
    }
    // Widens the window past any fixture date, so runOn results depend only on the draws handed
    // over.
    void openWindow() { setWindow(FormControls::kMinimumDate, QDate(2030, 1, 1)); }

    // The parameter's list form followed by a snapshot; the model's current window still filters
    // the list.
    ChartPicture runOn(const std::vector<DrawRecord>& draws)
    {
        GetParam().fromDraws(*fx.model, draws);
        return picture(fx.model->chart());
    }

    // Holds the model, its home directory and a scripted UI whose page and busy state the tests
    // read.
    test::ModelFixture fx;
    // One draw before the window, one on each bound, one inside, one after. Each holds a run
    // of four neighbours, its own numbers, key and cross sum, so every chart tells them apart.
    const DrawRecord before = record(QDate(2023, 12, 31), {1, 2, 3, 4, 40}, 0);
    // Cross sum 96 and key 1, dated on the window start, so it separates routines that count the
    // start from those that do not.
    const DrawRecord onStart = record(kStart, {10, 11, 12, 13, 50}, 1);
    // Cross sum 131 and key 2, strictly inside the window.
    const DrawRecord inside = record(QDate(2024, 1, 14), {20, 21, 22, 23, 45}, 2);
    // Cross sum 180 and key 3, dated on the end bound; it holds 54, the top number bar.
    const DrawRecord onEnd = record(kEnd, {30, 31, 32, 33, 54}, 3);
    // Cross sum 35, one week past the end, so it must never show up in a windowed chart.
    const DrawRecord after = record(QDate(2024, 1, 28), {5, 6, 7, 8, 9}, 4);
};

// The file form under kStart..kEnd must match the list form given exactly the draws that window
// should keep.
TEST_P(ChartRoutineTest, WindowTakesTheStartDateOnlyWhereTheChartIncludesIt)
{
    const ChartRoutine& routine = GetParam();
    // The file holds all five draws, so only the window can drop the ones before and after.
    fx.writeDraws({before, onStart, inside, onEnd, after});
    routine.fromFile(*fx.model);
    const ChartPicture windowed = picture(fx.model->chart());

    // From here the window is wide open, so the two pictures below differ only by whether onStart
    // was passed.
    openWindow();
    const ChartPicture withStart = runOn({onStart, inside, onEnd});
    const ChartPicture withoutStart = runOn({inside, onEnd});
    // If both subsets drew the same picture, the comparison below could not show which bound the
    // routine applies.
    ASSERT_NE(withStart, withoutStart) << "the fixture does not tell the windows apart";
    EXPECT_EQ(windowed, routine.startIncluded ? withStart : withoutStart);
}

TEST_P(ChartRoutineTest, BarsRunOverTheChartsRangeAndStayInPlace)
{
    const ChartRoutine& routine = GetParam();
    // Under the default window, routines that exclude the start see only inside and onEnd.
    runOn({onStart, inside, onEnd});
    const ChartData& chart = fx.model->chart();
    // ASSERT rather than EXPECT, so the loop below never indexes past the bars.
    ASSERT_EQ(chart.count(), routine.barCount);
    // The generator reads bars by position: position p is x = p + first x.
    for (int p = 0; p < chart.count(); ++p)
        EXPECT_EQ(chart.bars()[static_cast<size_t>(p)].x, p + routine.firstX);
}

TEST_P(ChartRoutineTest, ShowsTheChartPageWhereTheChartSaysSo)
{
    const ChartRoutine& routine = GetParam();
    // A single draw inside the window is enough for every routine to draw and decide on the page.
    runOn({inside});
    EXPECT_EQ(fx.ui.activePage == Page::Chart, routine.showsPage);
    // Busy must be cleared whether or not the routine showed the page.
    EXPECT_FALSE(fx.ui.busy);
}

TEST_P(ChartRoutineTest, FileFormReadsTheDrawFileAndReportsAnIncompleteTail)
{
    const ChartRoutine& routine = GetParam();
    // No draw file has been written yet, so the file form throws CommandError, and busy must still
    // be cleared afterwards.
    EXPECT_THROW(routine.fromFile(*fx.model), CommandError);
    EXPECT_FALSE(fx.ui.busy);

    fx.writeDraws({onStart, inside, onEnd});
    // Opens the draw file that writeDraws produced, in append mode, so the three whole records
    // stay untouched.
    QFile file(fx.model->drawFile().path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Three stray bytes at the end form an incomplete trailing record.
    file.write("\x01\x02\x03", 3);
    file.close();
    routine.fromFile(*fx.model);
    const ChartPicture fromFile = picture(fx.model->chart());
    // The tail adds nothing: the picture equals the list form on the three whole draws under the
    // same window.
    EXPECT_EQ(fromFile, runOn({onStart, inside, onEnd}));
    // The dropped tail is reported through the status panel.
    EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Status),
              notices::incompleteRecordIgnored());
}

TEST_P(ChartRoutineTest, ValuesNoDrawCanHoldAreSkippedWithoutHarm)
{
    // Keys 10 and 11 from manual entry, 0, 55 and 200+ from a broken download.
    const std::vector<DrawRecord> broken = {
        record(QDate(2024, 1, 10), {0, 200, 255, 55, 1}, 10),
        record(QDate(2024, 1, 11), {0, 0, 0, 0, 0}, 11),
        record(QDate(2024, 1, 12), {255, 255, 255, 255, 255}, 255),
    };
    // The broken draws are dated between the two window bounds, so the window keeps them and every
    // counter sees them.
    std::vector<DrawRecord> all = {onStart, inside};
    all.insert(all.end(), broken.begin(), broken.end());
    all.push_back(onEnd);
    runOn(all);
    const ChartData& chart = fx.model->chart();
    // At most six draws count, so no bar can exceed 7, the overdue value of a number never drawn
    // (draw count plus one); a y outside 0..7 would mean a stray value wrote outside its counter.
    for (const ChartData::Bar& bar : chart.bars()) {
        EXPECT_GE(bar.y, 0);
        EXPECT_LE(bar.y, 7);
    }
}

// Runs every TEST_P above once per row of kRoutines.
INSTANTIATE_TEST_SUITE_P(AllCharts,
                         ChartRoutineTest,
                         ::testing::ValuesIn(kRoutines),
                         [](const ::testing::TestParamInfo<ChartRoutine>& paramInfo) {
                             // The routine's name becomes the test suffix, so it must consist of
                             // identifier characters only, as every name in the table does.
                             return paramInfo.param.name;
                         });

// Charts drawn straight from draw lists under a window covering all of 2024, so week(0) to
// week(51) all count.
class DrawChartTest : public ::testing::Test
{
protected:
    DrawChartTest()
    {
        // The start itself is 1 January, earlier than week(0), so no test here depends on whether
        // the start bound counts.
        fx.model->controls().setChartStartDate(QDate(2024, 1, 1));
        fx.model->controls().setEndDate(QDate(2024, 12, 31));
    }

    FormModel& model() { return *fx.model; }
    const ChartData& chart() { return fx.model->chart(); }
    // Looks a bar up by x rather than by position, so it works for charts whose first x varies; a
    // missing bar fails the test and yields -1.
    int yAt(int x)
    {
        for (const ChartData::Bar& bar : chart().bars()) {
            if (bar.x == x)
                return bar.y;
        }
        ADD_FAILURE() << "no bar at " << x;
        return -1;
    }

    // Weekly draws from 7 January 2024 on.
    static QDate week(int i) { return QDate(2024, 1, 7).addDays(7 * i); }

    // Same fixture type as the parameterised tests, with its own home directory.
    test::ModelFixture fx;
};

// The two draws have cross sums 113 and 110; their mean 111.5 rounds to the even 112 shown in the
// caption.
TEST_F(DrawChartTest, NumberDistributionCountsAndColours)
{
    showNumberChart(model(),
                    {record(week(0), {1, 2, 3, 53, 54}, 0), record(week(1), {2, 3, 5, 47, 53}, 1)});
    EXPECT_EQ(chart().caption(), u"Zahlenverteilung     Ziehungen : 2    Quersumme: 112"_s);
    EXPECT_EQ(yAt(1), 1);
    EXPECT_EQ(yAt(2), 2);
    EXPECT_EQ(yAt(53), 2);
    // Number 4 appears in neither draw, so the axis minimum below is 0.
    EXPECT_EQ(yAt(4), 0);
    EXPECT_TRUE(chart().isAxisFixed());
    EXPECT_EQ(chart().axisMinimum(), 0);
    // The fixed axis runs from the smallest count, 0, to the largest, 2, reached by 2, 3 and 53.
    EXPECT_EQ(chart().axisMaximum(), 2);
    for (const ChartData::Bar& bar : chart().bars()) {
        // The red set stops at 47, so 53, although prime, is expected green.
        const bool prime = bar.x == 2 || bar.x == 3 || bar.x == 5 || bar.x == 7 || bar.x == 11 ||
                           bar.x == 13 || bar.x == 17 || bar.x == 19 || bar.x == 23 ||
                           bar.x == 29 || bar.x == 31 || bar.x == 37 || bar.x == 41 ||
                           bar.x == 43 || bar.x == 47;
        EXPECT_EQ(bar.colour, prime ? Colour::Red : Colour::Green) << bar.x;
    }
}

TEST_F(DrawChartTest, AverageCrossSumRoundsHalvesToEven)
{
    struct Case
    {
        std::vector<int> sums; // each made a draw 1 2 3 4 (sum - 10)
        QString average;
    };
    // 17.5 rounds up to the even 18 while 16.5 rounds down to 16; 46/3 gives 15, 47/3 gives 16,
    // and no draws give 0.
    const Case cases[] = {
        {{15, 20}, u"18"_s}, // 17.5
        {{15, 18}, u"16"_s}, // 16.5
        {{15, 16}, u"16"_s}, // 15.5
        {{15, 15, 16}, u"15"_s},
        {{15, 16, 16}, u"16"_s},
        {{}, u"0"_s},
    };
    for (const Case& c : cases) {
        std::vector<DrawRecord> draws;
        for (size_t i = 0; i < c.sums.size(); ++i)
            draws.push_back(record(week(static_cast<int>(i) + 1), {1, 2, 3, 4, c.sums[i] - 10}, 0));
        const QString count = QString::number(c.sums.size());
        // Names the case in any failure, since the loop runs both charts for each case.
        SCOPED_TRACE(c.average.toStdString());
        // Both charts must show the same draw count and average; only the spacing around the
        // labels differs, five then four spaces here and four then five for the cross-sum chart.
        showNumberChart(model(), draws);
        EXPECT_EQ(chart().caption(),
                  u"Zahlenverteilung     Ziehungen : "_s + count + u"    Quersumme: "_s +
                      c.average);
        showCrossSumChart(model(), draws);
        EXPECT_EQ(chart().caption(),
                  u"Quersummenverteilung    Ziehungen : "_s + count + u"     Quersumme: "_s +
                      c.average);
    }
}

TEST_F(DrawChartTest, CrossSumsHaveABarForEveryValueInTheirRange)
{
    showCrossSumChart(model(),
                      {record(week(0), {10, 20, 30, 40, 50}, 0), // 150
                       record(week(1), {1, 2, 3, 4, 20}, 0),     // 30
                       record(week(2), {1, 2, 3, 4, 5}, 0),      // 15
                       record(week(3), {1, 2, 3, 4, 20}, 0)});
    // The bars span the smallest to the largest cross sum seen, 15..150, which is 136 bars
    // including the many zero bars in between.
    ASSERT_EQ(chart().count(), 136);
    EXPECT_EQ(chart().bars().front().x, 15);
    EXPECT_EQ(chart().bars().back().x, 150);
    EXPECT_EQ(yAt(15), 1);
    EXPECT_EQ(yAt(16), 0);
    // Two draws share the cross sum 30.
    EXPECT_EQ(yAt(30), 2);
    EXPECT_EQ(yAt(150), 1);
    const std::vector<int> counts = ys(chart());
    // Each counted draw adds exactly one to one bar, so the bars sum to the draw count.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 4);
    // Unlike the number chart, this axis is not fixed; its maximum still follows the tallest bar.
    EXPECT_FALSE(chart().isAxisFixed());
    EXPECT_EQ(chart().axisMaximum(), 2);
    // The average is 225 / 4 = 56.25, which rounds to 56.
    EXPECT_EQ(chart().caption(), u"Quersummenverteilung    Ziehungen : 4     Quersumme: 56"_s);
    for (const ChartData::Bar& bar : chart().bars())
        EXPECT_EQ(bar.colour, Colour::Green);
}

TEST_F(DrawChartTest, CrossSumAboveTheCountersLeavesTheDrawOut)
{
    // 5 x 56 = 280 is one beyond the last counter; 279 is still counted.
    showCrossSumChart(model(),
                      {record(week(0), {56, 56, 56, 56, 56}, 0),
                       record(week(1), {55, 56, 56, 56, 56}, 0),
                       record(week(2), {200, 200, 200, 200, 200}, 0)});
    // Both the 280 draw and the 1000 draw drop out, so the range shrinks to the single value 279.
    ASSERT_EQ(chart().count(), 1);
    EXPECT_EQ(chart().bars().front().x, 279);
    EXPECT_EQ(chart().bars().front().y, 1);
    // A left-out draw also leaves the draw count and the average.
    EXPECT_EQ(chart().caption(), u"Quersummenverteilung    Ziehungen : 1     Quersumme: 279"_s);
}

TEST_F(DrawChartTest, OutOfRangeValuesSkipOnlyTheirOwnCounter)
{
    const std::vector<DrawRecord> draws = {record(week(0), {0, 7, 200, 55, 9}, 10),
                                           record(week(1), {7, 8, 9, 10, 11}, 3)};
    showNumberChart(model(), draws);
    // 7 is in both draws; the 0, 200 and 55 beside it in the first draw take nothing from its
    // count.
    EXPECT_EQ(yAt(7), 2);
    EXPECT_EQ(yAt(9), 2);
    // 55 does not spill into the last counter.
    EXPECT_EQ(yAt(54), 0);
    // The cross sum counts as written: (271 + 45) / 2.
    EXPECT_TRUE(chart().caption().endsWith(u"Ziehungen : 2    Quersumme: 158"_s));

    showKeyChart(model(), draws);
    // Key 10 has no bar, so only key 3 from the second draw is counted.
    EXPECT_EQ(ys(chart()), (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));

    // Key 10 resets no counter but still ages every key.
    showOverdueKeyChart(
        model(), {record(week(0), {1, 2, 3, 4, 5}, 3), record(week(1), {1, 2, 3, 4, 5}, 10)});
    // A key's value rises by one with every draw and its own draw restarts it: key 3 is 1 after
    // its draw and 2 after the next, and keys never drawn reach the draw count, 2.
    EXPECT_EQ(ys(chart()), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));

    showOverdueChart(model(), draws);
    EXPECT_EQ(yAt(7), 1);
    // Number bars start one higher than key bars: 1 never came in two draws and shows 3, while 7
    // from the last draw shows 1.
    EXPECT_EQ(yAt(1), 3);
}

TEST_F(DrawChartTest, TheDrawOneToFiveCountsEveryRunItHolds)
{
    // One draw of 1..5 holds four pairs, three triples and two quadruples, one for each possible
    // start.
    const std::vector<DrawRecord> draws = {record(week(0), {1, 2, 3, 4, 5}, 0)};
    struct Case
    {
        DrawsRoutine routine;
        QString caption;
        std::vector<int> onesAt;
    };
    // The quadruple caption has no space between its label and the count, unlike the other two.
    const Case cases[] = {
        {[](FormModel& m, const std::vector<DrawRecord>& d) { showPairChart(m, d); },
         u"Ziehungen : 1        Paare gefunden :  4"_s,
         {1, 2, 3, 4}},
        {[](FormModel& m, const std::vector<DrawRecord>& d) { showTripleChart(m, d); },
         u"Ziehungen : 1        Dreier gefunden :  3"_s,
         {1, 2, 3}},
        {[](FormModel& m, const std::vector<DrawRecord>& d) { showQuadrupleChart(m, d); },
         u"Ziehungen : 1        Vierer gefunden!2"_s,
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        c.routine(model(), draws);
        EXPECT_EQ(chart().caption(), c.caption);
        for (const ChartData::Bar& bar : chart().bars()) {
            // A bar is 1 exactly where a group of this size starts inside 1..5.
            const bool one = std::find(c.onesAt.begin(), c.onesAt.end(), bar.x) != c.onesAt.end();
            EXPECT_EQ(bar.y, one ? 1 : 0) << bar.x;
            EXPECT_EQ(bar.colour, Colour::Green);
        }
    }
}

TEST_F(DrawChartTest, NeighbourAxes)
{
    // The pair 2-3 is in both draws, so the pair axis reaches 2; no triple repeats, so that axis
    // stops at 1.
    const std::vector<DrawRecord> draws = {record(week(0), {1, 2, 3, 4, 5}, 0),
                                           record(week(1), {2, 3, 10, 11, 30}, 0)};
    showPairChart(model(), draws);
    EXPECT_TRUE(chart().isAxisFixed());
    EXPECT_EQ(chart().axisMinimum(), 0);
    EXPECT_EQ(chart().axisMaximum(), 2);
    showTripleChart(model(), draws);
    EXPECT_TRUE(chart().isAxisFixed());
    EXPECT_EQ(chart().axisMaximum(), 1);
    showQuadrupleChart(model(), draws);
    // Quadruples use an unfixed axis, as the reference neighbour chart also expects.
    EXPECT_FALSE(chart().isAxisFixed());
    EXPECT_EQ(chart().axisMaximum(), 1);
}

TEST_F(DrawChartTest, FixedAxisStartsAtTheSmallestBar)
{
    // Every key drawn at least twice: the axis minimum is the smallest count, not 0.
    std::vector<DrawRecord> draws;
    for (int i = 0; i < 25; ++i)
        draws.push_back(record(week(i), {1, 2, 3, 4, 5}, i % 10));
    showKeyChart(model(), draws);
    EXPECT_EQ(chart().axisMinimum(), 2);
    EXPECT_EQ(chart().axisMaximum(), 3);
    showOverdueKeyChart(model(), draws);
    // Key 4 came in the last draw (i = 24) and shows 1; key 5 last came at i = 15 and shows 24 -
    // 15 + 1 = 10.
    EXPECT_EQ(chart().axisMinimum(), 1);
    EXPECT_EQ(chart().axisMaximum(), 10);
    EXPECT_EQ(chart().largestY(), 10);
}

TEST_F(DrawChartTest, OverdueNumbersAndKeysOverAHundredDraws)
{
    std::vector<DrawRecord> draws;
    // Numbers 1..50 and keys 1..9 only; 51..54 and key 0 never come.
    for (int i = 0; i < 100; ++i) {
        // n runs 1, 6, ..., 46, so the draws cycle through the groups 1..5, 6..10, ..., 46..50.
        const int n = i % 10 * 5 + 1;
        draws.push_back(record(week(i), {n, n + 1, n + 2, n + 3, n + 4}, i % 9 + 1));
    }
    // week(99) lies in 2025, past the fixture's end date, so the window is widened to keep all
    // hundred draws.
    model().controls().setEndDate(week(99));
    showOverdueChart(model(), draws);
    EXPECT_EQ(chart().caption(),
              u"Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?"_s);
    // A number never drawn over 100 draws shows 101, one more than the draw count.
    EXPECT_EQ(yAt(54), 101);
    EXPECT_EQ(yAt(53), 101);
    EXPECT_EQ(yAt(46), 1); // the last draw holds 46..50
    EXPECT_EQ(yAt(41), 2);
    // Number 1 last came at i = 90, so it shows 99 - 90 + 1 = 10.
    EXPECT_EQ(yAt(1), 10);
    EXPECT_EQ(chart().axisMinimum(), 1);
    EXPECT_EQ(chart().axisMaximum(), 101);
    // Bars are stored from x = 1, so position 52 is number 53 and position 46 is number 47; the
    // overdue chart uses the same colouring as the distribution.
    EXPECT_EQ(chart().bars()[52].colour, Colour::Green); // 53
    EXPECT_EQ(chart().bars()[46].colour, Colour::Red);   // 47

    showOverdueKeyChart(model(), draws);
    EXPECT_EQ(chart().caption(), u"Welche Sternenzahl wurde am längsten nicht gezogen?"_s);
    // The last draw (i = 99) had key 1, the one before key 9.
    EXPECT_EQ(ys(chart())[0], 100);
    EXPECT_EQ(ys(chart())[1], 1);
    EXPECT_EQ(ys(chart())[9], 2);
    EXPECT_EQ(chart().largestY(), 100);

    showKeyChart(model(), draws);
    EXPECT_EQ(chart().caption(), u"Wie oft wurden die einzelnen Sternenzahlen gezogen?"_s);
    // Key i % 9 + 1 is 1 for i = 0, 9, ..., 99, twelve times; every other key from 2 to 9 comes
    // eleven times and key 0 never.
    EXPECT_EQ(ys(chart()), (std::vector<int>{0, 12, 11, 11, 11, 11, 11, 11, 11, 11}));
}

TEST_F(DrawChartTest, EmptyWindowShowsStartValues)
{
    // A known value in Zahl shows whether any routine overwrites it.
    model().Zahl = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // This draw is dated before the 2024 window, so every routine sees an empty window.
    const std::vector<DrawRecord> outside = {record(QDate(2023, 6, 4), {1, 2, 3, 4, 5}, 1)};

    showNumberChart(model(), outside);
    EXPECT_EQ(chart().caption(), u"Zahlenverteilung     Ziehungen : 0    Quersumme: 0"_s);
    EXPECT_EQ(ys(chart()), std::vector<int>(54, 0));
    EXPECT_EQ(chart().axisMinimum(), 0);
    EXPECT_EQ(chart().axisMaximum(), 0);

    showCrossSumChart(model(), outside);
    // With no draw, the cross-sum chart has no range and so no bars at all, unlike the fixed-range
    // charts.
    EXPECT_EQ(chart().count(), 0);
    EXPECT_EQ(chart().caption(), u"Quersummenverteilung    Ziehungen : 0     Quersumme: 0"_s);

    showPairChart(model(), outside);
    EXPECT_EQ(chart().caption(), u"Ziehungen : 0        Paare gefunden :  0"_s);
    showTripleChart(model(), outside);
    EXPECT_EQ(chart().caption(), u"Ziehungen : 0        Dreier gefunden :  0"_s);
    showQuadrupleChart(model(), outside);
    EXPECT_EQ(chart().caption(), u"Ziehungen : 0        Vierer gefunden!0"_s);
    EXPECT_EQ(ys(chart()), std::vector<int>(54, 0));
    // No draw was compared, so the shown draw stays.
    EXPECT_EQ(model().Zahl, (std::array<int, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    showOverdueChart(model(), outside);
    // With no draws, overdue numbers start at 1 while overdue keys below start at 0.
    EXPECT_EQ(ys(chart()), std::vector<int>(54, 1));
    showKeyChart(model(), outside);
    EXPECT_EQ(ys(chart()), std::vector<int>(10, 0));
    showOverdueKeyChart(model(), outside);
    EXPECT_EQ(ys(chart()), std::vector<int>(10, 0));
}

TEST_F(DrawChartTest, CaptionsFollowTheMessageTable)
{
    // Replacing table entries 6, 7, 8 and 15 with markers shows which parts of a caption come from
    // the table; the spacing and the values do not.
    QStringList lines = model().messages().lines();
    for (int i : {6, 7, 8, 15})
        lines[i] = u"<%1>"_s.arg(i);
    model().messages().setLines(lines);
    const std::vector<DrawRecord> draws = {record(week(0), {1, 2, 3, 4, 5}, 0)};
    showNumberChart(model(), draws);
    // One draw of 1..5 gives count 1 and cross sum 15.
    EXPECT_EQ(chart().caption(), u"<6>     <7>1    <8>15"_s);
    showPairChart(model(), draws);
    EXPECT_EQ(chart().caption(), u"<7>1        <15>4"_s);
}

TEST_F(DrawChartTest, ValueMarksGoOffForGoodWithTheNumberDistribution)
{
    const std::vector<DrawRecord> draws = {record(week(0), {1, 2, 3, 4, 5}, 0)};
    showPairChart(model(), draws);
    showCrossSumChart(model(), draws);
    // The cross-sum chart turns value marks on after the pair chart.
    EXPECT_TRUE(chart().valueMarks());
    showNumberChart(model(), draws);
    EXPECT_FALSE(chart().valueMarks());
    showPairChart(model(), draws);
    showOverdueKeyChart(model(), draws);
    // Once the number distribution has run, later charts in this model leave value marks off.
    EXPECT_FALSE(chart().valueMarks());
}

TEST_F(DrawChartTest, OverdueKeysStayOffTheChartPageDuringAGenerationRun)
{
    const std::vector<DrawRecord> draws = {record(week(0), {1, 2, 3, 4, 5}, 0)};
    fx.writeDraws(draws);
    // A run that draws its rows.
    WorkState& run = model().work().run;
    run.start();
    // Progress 0 of 1000 marks a run that has started but not finished.
    run.setProgress(0, 1000);
    showOverdueKeyChart(model(), draws);
    openOverdueKeyChart(model());
    // While the run is in progress, neither the routine nor its shortcut switches the page.
    EXPECT_FALSE(fx.ui.activePage.has_value());
    run.finish();
    showOverdueKeyChart(model(), draws);
    // After finish, the same call shows the chart page again.
    EXPECT_EQ(fx.ui.activePage, Page::Chart);
}

TEST_F(DrawChartTest, ShortcutsShowTheChartPageAndDrawTheirChart)
{
    fx.writeDraws({record(week(0), {1, 2, 3, 4, 5}, 0)});
    struct Case
    {
        const char* name;
        FileRoutine shortcut;
        FileRoutine routine;
    };
    const Case cases[] = {
        {"SpeedButton26", &openNumberChart, [](FormModel& m) { showNumberChart(m); }},
        {"Label88", &openCrossSumChart, [](FormModel& m) { showCrossSumChart(m); }},
        {"Label89", &openPairChart, [](FormModel& m) { showPairChart(m); }},
        {"Label90", &openQuadrupleChart, [](FormModel& m) { showQuadrupleChart(m); }},
        {"Label91", &openTripleChart, [](FormModel& m) { showTripleChart(m); }},
        {"Superselten", &openKeyChart, [](FormModel& m) { showKeyChart(m); }},
        {"SuperAus", &openOverdueKeyChart, [](FormModel& m) { showOverdueKeyChart(m); }},
    };
    // Each shortcut must both redraw its chart from the file and switch to the page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.routine(model());
        const ChartPicture expected = picture(chart());
        // Another chart and a cleared page first, so a shortcut that did neither would fail both
        // checks.
        showCrossSumChart(model()); // something else on the chart
        fx.ui.activePage.reset();
        c.shortcut(model());
        EXPECT_EQ(picture(chart()), expected);
        EXPECT_EQ(fx.ui.activePage, Page::Chart);
    }
}

// A UI port that remembers the order of cursor and page calls.
class RecordingUi : public ScriptedUi
{
public:
    // Forwards to ScriptedUi first, so its busy flag stays current, then records the call.
    void setBusy(bool isBusy) override
    {
        ScriptedUi::setBusy(isBusy);
        calls.push_back(isBusy ? "busy" : "idle");
    }
    // Page calls are recorded too, to check they come between busy and idle.
    void setActivePage(Page page) override
    {
        ScriptedUi::setActivePage(page);
        calls.push_back("page");
    }
    // Calls in order, each as busy, idle or page.
    std::vector<std::string> calls;
};

TEST(DrawChartFrame, BusyCursorFramesTheWorkAndSurvivesAFileError)
{
    // An empty temporary home holds no draw file, so the first call fails.
    QTemporaryDir dir;
    FixedClock clock(QDate(2024, 6, 1));
    RecordingUi ui;
    // Built by hand instead of through a fixture, so the model reports to RecordingUi.
    FormModel model(dir.path(), clock, ui);
    model.controls().setEndDate(QDate(2024, 6, 1));

    EXPECT_THROW(showPairChart(model), CommandError);
    // Even on a file error, busy goes on once and off once.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"busy", "idle"}));

    // The draw file goes into the model's own home, where the file form reads it.
    test::writeDrawFile(model.Home, {record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 0)});
    ui.calls.clear();
    showPairChart(model);
    // At least busy, page and idle.
    ASSERT_GE(ui.calls.size(), 3u);
    EXPECT_EQ(ui.calls.front(), "busy");
    EXPECT_EQ(ui.calls.back(), "idle");
    EXPECT_NE(std::find(ui.calls.begin(), ui.calls.end(), "page"), ui.calls.end());
    // Busy is a state: the routines inside keep it on, it goes off once, at the end.
    EXPECT_EQ(std::count(ui.calls.begin(), ui.calls.end(), "idle"), 1);
    EXPECT_FALSE(ui.busy);

    // Inside work that is busy already, the routine leaves the cursor on.
    ui.setBusy(true);
    ui.calls.clear();
    showPairChart(model);
    EXPECT_EQ(std::count(ui.calls.begin(), ui.calls.end(), "idle"), 0);
    // The routine leaves the outer task's busy state as it found it.
    EXPECT_TRUE(ui.busy);
}

// The neighbour charts as first defined: every group is handed to the hit counter as a tip
// whose other fields are "0", with the draw as the shown draw.
struct NeighbourDefinition
{
    // Name used for the test suffix.
    const char* name;
    DrawsRoutine routine;
    // Neighbours per group, and the number of non-"0" fields in each tip.
    int groupSize;
    // Largest first number tried; for quadruples 52 gives the group 52..55.
    int lastStart;
    // For quadruples this is 54, beyond lastStart, so bars 53 and 54 always stay 0.
    int barCount;
    // Label placed directly before the found count in the caption.
    QString foundText;
};

// Counts groups one candidate tip at a time through the hit counter, as the comment above
// describes; it is slow, so it serves as the reference for the fast routines.
ChartPicture literalNeighbourChart(FormModel& model,
                                   const std::vector<DrawRecord>& draws,
                                   const NeighbourDefinition& def)
{
    // Dates become day counts to compare with each record's date field.
    const double start = dayCountFromDate(model.controls().chartStartDate());
    const double end = dayCountFromDate(model.controls().endDate());
    // One counter per first number, indexed directly by it; index 0 stays unused.
    std::vector<int> counts(static_cast<size_t>(def.barCount) + 1, 0);
    int drawCount = 0;
    int found = 0;
    for (const DrawRecord& r : draws) {
        // The start bound is excluded and the end bound included, as for the pair, triple and
        // quadruple routines.
        if (!(r.date > start && r.date <= end))
            continue;
        ++drawCount;
        // Zahl is left holding the last counted draw, a side effect the fast routine must
        // reproduce; with no counted draw it keeps its old value.
        model.Zahl = r.values();
        for (int first = 1; first <= def.lastStart; ++first) {
            // Fields 0..4 are numbers and field 5 is the key; unused number fields and the key are
            // "0".
            TipSheet::RowTexts tip;
            for (int t = 0; t < 5; ++t)
                tip[static_cast<size_t>(t)] =
                    t < def.groupSize ? QString::number(first + t) : u"0"_s;
            tip[5] = u"0"_s;
            // A group counts only when the hit counter reports exactly groupSize matches, so drawn
            // 0s matching "0" fields can change the outcome.
            if (Zettelcheck(tip, model.Zahl).count == def.groupSize) {
                ++counts[static_cast<size_t>(first)];
                ++found;
            }
        }
    }
    ChartPicture p;
    for (int x = 1; x <= def.barCount; ++x)
        p.bars.push_back({x, counts[static_cast<size_t>(x)], Colour::Green});
    // Quadruples are the one unfixed axis.
    p.fixed = def.groupSize != 4;
    // The range skips index 0, so an unused counter never pulls the minimum down.
    const auto [lo, hi] = std::minmax_element(counts.begin() + 1, counts.end());
    // A fixed axis starts at the smallest count; an unfixed one starts at 0.
    p.minimum = p.fixed ? *lo : 0;
    p.maximum = *hi;
    // The caption shows counted draws and the total of groups found, the label supplying the text
    // between them.
    p.caption = u"Ziehungen : %1        "_s.arg(drawCount) + def.foundText + QString::number(found);
    return p;
}

void PrintTo(const NeighbourDefinition& d, std::ostream* os)
{
    *os << d.name;
}

// Parameterised over the three neighbour definitions.
class NeighbourEquivalenceTest : public ::testing::TestWithParam<NeighbourDefinition>
{};

TEST_P(NeighbourEquivalenceTest, MatchesTheHitCounterDefinitionIncludingItsSideEffects)
{
    const NeighbourDefinition& def = GetParam();
    std::vector<DrawRecord> draws = test::realHistory();
    // Over a thousand real draws make room for the many spread windows below.
    ASSERT_GT(draws.size(), 1000u);
    // After the real history, draws the hit counter treats in its own way: doubled numbers
    // count twice, a drawn 0 matches every "0" of the tip, 55 completes the group at 52, and a
    // key 0 matches the tip's key "0".
    QDate day = draws.back().qdate();
    const size_t realCount = draws.size();
    // Each odd draw comes one week after the previous, so they all follow the real history in date
    // order.
    const auto addOdd = [&](std::initializer_list<int> numbers, int key) {
        day = day.addDays(7);
        draws.push_back(record(day, numbers, key));
    };
    addOdd({1, 1, 2, 3, 4}, 0);
    addOdd({0, 5, 6, 7, 8}, 3);
    addOdd({0, 0, 9, 10, 200}, 11);
    addOdd({52, 53, 54, 55, 1}, 10);
    addOdd({0, 0, 0, 0, 0}, 0);
    addOdd({255, 255, 255, 255, 255}, 9);
    addOdd({20, 21, 21, 22, 23}, 2);
    addOdd({0, 30, 30, 31, 32}, 0);
    addOdd({0, 0, 40, 41, 41}, 1);
    addOdd({0, 0, 0, 52, 53}, 4);
    addOdd({54, 53, 0, 52, 0}, 0);
    addOdd({0, 52, 53, 54, 0}, 5);

    // Separate fixtures keep the reference's Zahl side effects away from the routine under test.
    test::ModelFixture literal;
    test::ModelFixture fast;
    // Windows: everything; the real history alone; then short windows ending at draws spread
    // over the history and at each odd draw, so the last draw (left in Zahl) varies.
    std::vector<std::pair<QDate, QDate>> windows = {
        {FormControls::kMinimumDate, day},
        {FormControls::kMinimumDate, draws[realCount - 1].qdate()},
    };
    // Ten-draw windows every 97 draws; starting at i = 10 keeps i - 10 in range.
    for (size_t i = 10; i < draws.size(); i += 97)
        windows.emplace_back(draws[i - 10].qdate(), draws[i].qdate());
    // Three-draw windows ending on each odd draw; the start bound is excluded, so each holds the
    // draws after draws[i - 3].
    for (size_t i = realCount; i < draws.size(); ++i)
        windows.emplace_back(draws[i - 3].qdate(), draws[i].qdate());

    for (const auto& [start, end] : windows) {
        SCOPED_TRACE(
            (start.toString(Qt::ISODate) + u".."_s + end.toString(Qt::ISODate)).toStdString());
        // Both fixtures get the same window and the same stale Zahl before each comparison.
        for (test::ModelFixture* f : {&literal, &fast}) {
            ASSERT_TRUE(f->model->controls().setChartStartDate(start));
            ASSERT_TRUE(f->model->controls().setEndDate(end));
            // A stale value the routine must overwrite.
            f->model->Zahl = {0, 9, 9, 9, 9, 9, 9, 9, 9};
        }
        const ChartPicture expected = literalNeighbourChart(*literal.model, draws, def);
        def.routine(*fast.model, draws);
        EXPECT_EQ(picture(fast.model->chart()), expected);
        // After the chart, the routine must leave in Zahl what the reference left there.
        EXPECT_EQ(fast.model->Zahl, literal.model->Zahl);
    }
}

// Pairs start at 1..53 with 53 bars, triples at 1..52 with 52 bars, and quadruples at 1..52 with
// 54 bars.
INSTANTIATE_TEST_SUITE_P(
    AllNeighbours,
    NeighbourEquivalenceTest,
    ::testing::Values(NeighbourDefinition{"Pairs",
                                          [](FormModel& m, const std::vector<DrawRecord>& d) {
                                              showPairChart(m, d);
                                          },
                                          2,
                                          53,
                                          53,
                                          u"Paare gefunden :  "_s},
                      NeighbourDefinition{"Triples",
                                          [](FormModel& m, const std::vector<DrawRecord>& d) {
                                              showTripleChart(m, d);
                                          },
                                          3,
                                          52,
                                          52,
                                          u"Dreier gefunden :  "_s},
                      NeighbourDefinition{"Quadruples",
                                          [](FormModel& m, const std::vector<DrawRecord>& d) {
                                              showQuadrupleChart(m, d);
                                          },
                                          4,
                                          52,
                                          54,
                                          u"Vierer gefunden!"_s}),
    [](const ::testing::TestParamInfo<NeighbourDefinition>& paramInfo) {
        // The definition's name becomes the test suffix.
        return paramInfo.param.name;
    });

} // namespace
} // namespace divoziz
