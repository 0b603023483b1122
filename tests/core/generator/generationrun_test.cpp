// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "core/generator/generationrun.h"
#include "core/generator/parameterhandlers.h"
#include "core/model/chartdata.h"
#include "core/model/numberselectionmodel.h"
#include "core/platform/integertext.h"
#include "core/shell/startup.h"
#include "generatorfixture.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace divoziz {
namespace {

// Collects the values that parse as integers in the row's five number columns, skipping fields
// that fail to parse. Because it builds a set, an empty row gives an empty set and a repeated
// number counts once, so the tests read a size of 5 as five different numbers.
std::set<int> numbersOf(const TipSheet& sheet, int row)
{
    std::set<int> numbers;
    for (int column = 1; column <= 5; ++column) {
        const std::optional<int> v = parseInteger(sheet.field(row, column));
        if (v)
            numbers.insert(*v);
    }
    return numbers;
}

// Counts the values of a that also appear in b. Both are sets, so each common value counts once:
// {1, 2, 3} against {2, 3, 9} gives 2.
int shared(const std::set<int>& a, const std::set<int>& b)
{
    int n = 0;
    for (int v : a)
        n += static_cast<int>(b.count(v));
    return n;
}

// True only when every field from 1 to TipSheet::kFields holds empty text. One non-empty field, a
// lone key for example, makes the row count as filled.
bool isEmptyRow(const TipSheet& sheet, int row)
{
    for (int column = 1; column <= TipSheet::kFields; ++column) {
        if (!sheet.field(row, column).isEmpty())
            return false;
    }
    return true;
}

// Each test starts from the real imported history, a fixed end date and the idle start-button
// caption. expectIdle checks that the run puts this caption back.
class GenerationRunTest : public ::testing::Test
{
protected:
    GenerationRunTest()
    {
        fx.importRealHistory();
        controls().setEndDate(QDate(2026, 8, 20));
        controls().setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
    }

    FormModel& model() { return fx.model(); }
    FormControls& controls() { return fx.controls(); }
    TipSheet& sheet() { return fx.sheet(); }

    // Every fixture test starts its run through this wrapper. The pinned real-history cases call
    // calculateTips without the 0ns argument.
    void run() { calculateTips(model(), 0ns); }

    // Writes five number texts and then the key text into columns 1 to 6, and sets the row's lock
    // flag. Later tests rely on locked rows passing through a run unchanged.
    void setRow(int row, std::array<const char16_t*, 6> texts, bool locked)
    {
        for (int column = 1; column <= 6; ++column)
            sheet().setField(
                row, column, QString::fromUtf16(texts[static_cast<size_t>(column - 1)]));
        sheet().setLocked(row, locked);
    }

    // The state every finished, stopped or aborted run must leave: the caption is back to the idle
    // text, sortieren is set, the run state no longer reports running, and the UI busy flag is
    // cleared.
    void expectIdle()
    {
        EXPECT_EQ(controls().text(u"BitBtn4"_s), u"Tipps berechnen"_s);
        EXPECT_TRUE(model().sortieren);
        EXPECT_FALSE(model().work().run.isRunning());
        EXPECT_FALSE(fx.ui.busy);
    }

    test::GeneratorFixture fx;
};

TEST_F(GenerationRunTest, BusyFromStartToEndThroughTheKeyCharts)
{
    // The key of the longest overdue draws its chart while the rows are computed; the chart's
    // own busy frame must leave the run's cursor on.
    controls().setKeyOption(2);
    // Counts the event callbacks. At least one must happen, or the busy check below proves
    // nothing.
    int eventsRun = 0;
    bool alwaysBusy = true;
    // The run calls this each time it yields to the event loop. Sampling busy here shows that no
    // busy frame inside the run, including the key chart's own, switched the cursor off in
    // between.
    fx.ui.onProcessEvents = [&] {
        ++eventsRun;
        alwaysBusy = alwaysBusy && fx.ui.busy;
    };
    run();
    EXPECT_GT(eventsRun, 0);
    EXPECT_TRUE(alwaysBusy);
    expectIdle();
}

TEST_F(GenerationRunTest, ClosingStopsTheRunAndNoneStartsAfter)
{
    stopCalculation(model()); // no run: nothing to stop, nothing changes
    EXPECT_EQ(controls().text(u"BitBtn4"_s), u"Tipps berechnen"_s);

    // Stopping the running work from the first event callback ends the run. The count stays at 1,
    // so no further candidate reached the event loop.
    int eventsRun = 0;
    fx.ui.onProcessEvents = [&] {
        if (++eventsRun == 1)
            stopRunningWork(model());
    };
    run();
    EXPECT_EQ(eventsRun, 1);
    expectIdle();
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), model().message(MessageId::TipsComputed));

    // Row 1 is saved to show that the second run below changes nothing. A stopped model starts no
    // new run: no event callback fires and the sheet stays as it was.
    const auto row1 = sheet().rowTexts(1);
    run();
    EXPECT_EQ(eventsRun, 1);
    EXPECT_EQ(sheet().rowTexts(1), row1);
    expectIdle();
}

TEST_F(GenerationRunTest, ComputesTheChosenNumberOfRowsWithOneKey)
{
    // Only the first three rows are computed. Every one of them must hold five different numbers
    // and the key of row 1, and rows 4 to 12 stay blank with no cross sum shown.
    controls().setPosition(Spin::RowCount, 3);
    run();
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(numbersOf(sheet(), row).size(), 5u) << row;
        EXPECT_EQ(sheet().field(row, 6), sheet().field(1, 6)) << row;
        int sum = 0;
        for (int v : numbersOf(sheet(), row))
            sum += v;
        // The displayed cross sum is the sum of the five numbers in the row.
        EXPECT_EQ(sheet().crossSumDisplay(row), QString::number(sum));
    }
    EXPECT_FALSE(sheet().field(1, 6).isEmpty());
    for (int row = 4; row <= 12; ++row) {
        EXPECT_TRUE(isEmptyRow(sheet(), row)) << row;
        EXPECT_EQ(sheet().crossSumDisplay(row), QString()) << row;
    }
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), model().message(MessageId::TipsComputed));
    // A completed run switches the UI to the tips page.
    EXPECT_EQ(fx.ui.activePage, Page::Tips);
    expectIdle();
}

TEST_F(GenerationRunTest, DefaultSheetRulesSpreadTwelveRows)
{
    controls().setPosition(Spin::RowCount, 12);
    run();
    for (int row = 1; row <= 12; ++row) {
        const std::set<int> numbers = numbersOf(sheet(), row);
        ASSERT_EQ(numbers.size(), 5u) << row;
        // Default exclusions: the last draw 7 8 11 31 35 is not in the pool.
        for (int v : {7, 8, 11, 31, 35})
            EXPECT_EQ(numbers.count(v), 0u) << row;
        // Each row is checked against every row above it. With the default sheet rules every pair
        // shares one or two numbers, never none and never three or more.
        for (int above = 1; above < row; ++above) {
            const int n = shared(numbers, numbersOf(sheet(), above));
            EXPECT_TRUE(n == 1 || n == 2) << row << " against " << above << ": " << n;
        }
    }
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), model().message(MessageId::TipsComputed));
}

TEST_F(GenerationRunTest, LockedRowsKeepTheirTipAndCountInTheSheetRules)
{
    setRow(2, {u"1", u"2", u"3", u"4", u"5", u"7"}, true);
    controls().setPosition(Spin::RowCount, 4);
    run();
    // Locked row 2 comes back exactly as it was written, key included. sheetLines is 0-based, so
    // index 1 is row 2.
    EXPECT_EQ(fx.sheetLines()[1], u"1,2,3,4,5,7"_s);
    EXPECT_TRUE(sheet().isLocked(2));
    for (int row : {1, 3, 4})
        EXPECT_EQ(numbersOf(sheet(), row).size(), 5u) << row;
    // The computed rows are also held to the overlap rule against the locked row's 1 2 3 4 5. A
    // locked row therefore counts as a neighbour, and the computed rows take row 1's key.
    for (int row : {3, 4}) {
        const int n = shared(numbersOf(sheet(), row), {1, 2, 3, 4, 5});
        EXPECT_TRUE(n == 1 || n == 2) << row;
        EXPECT_EQ(sheet().field(row, 6), sheet().field(1, 6));
    }
    // The row count is 4, so row 5 stays blank.
    EXPECT_TRUE(isEmptyRow(sheet(), 5));

    // A locked row 1 gives every computed row its key number.
    sheet().setLocked(2, false);
    // Row 2 is unlocked again and row 1 is locked with key 6. Rows 2 to 4 are then all recomputed,
    // take the key 6 from the locked row 1, and still keep one or two of its numbers.
    setRow(1, {u"1", u"2", u"3", u"4", u"5", u"6"}, true);
    run();
    for (int row = 2; row <= 4; ++row) {
        EXPECT_EQ(sheet().field(row, 6), u"6"_s);
        const int n = shared(numbersOf(sheet(), row), {1, 2, 3, 4, 5});
        EXPECT_TRUE(n == 1 || n == 2) << row;
    }
}

TEST_F(GenerationRunTest, AllRowsLockedDrawsNothing)
{
    // Key option 0 draws the key at random, as the seed test below shows. That lets the unchanged
    // seed also show that no key was drawn when every row is locked.
    controls().setKeyOption(0);
    for (int row = 1; row <= 12; ++row)
        setRow(row, {u"1", u"2", u"3", u"4", u"5", u"6"}, true);
    controls().setPosition(Spin::RowCount, 12);
    // The generator's seed advances with each random value. An equal seed after the run means no
    // candidate and no key was drawn.
    const quint32 seed = model().random().seed();
    run();
    EXPECT_EQ(model().random().seed(), seed);
    for (const QString& line : fx.sheetLines())
        EXPECT_EQ(line, u"1,2,3,4,5,6"_s);
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), model().message(MessageId::TipsComputed));
    // The statistics phase still ran its charts.
    EXPECT_EQ(fx.ui.activePage, Page::Tips);
    expectIdle();
}

TEST_F(GenerationRunTest, SameSeedSameSheetOtherSeedOtherSheet)
{
    controls().setPosition(Spin::RowCount, 12);
    // The sheet is cleared between the two equal-seed runs. Identical output therefore comes from
    // the seed alone and not from leftover rows.
    model().random().setSeed(1234);
    run();
    const QStringList first = fx.sheetLines();
    sheet().clearAll();
    model().random().setSeed(1234);
    run();
    EXPECT_EQ(fx.sheetLines(), first);
    model().random().setSeed(1235);
    run();
    EXPECT_NE(fx.sheetLines(), first);

    // The random key option takes its values from the same sequence.
    controls().setKeyOption(0);
    model().random().setSeed(77);
    run();
    const QStringList random = fx.sheetLines();
    model().random().setSeed(77);
    run();
    EXPECT_EQ(fx.sheetLines(), random);
}

// One whole sheet pinned for a seed on a small history, with the key drawn at random: a change
// in the order of the random calls changes it.
TEST(GenerationRunPinned, OneSheetForOneSeed)
{
    // The fixture is built for 2024-04-01 with twelve weekly draws starting 2024-01-07. For i = 1,
    // a = 1 + 11 % 45 = 12, which gives the draw 12 14 17 19 53 with key 1. The key cycles through
    // i % 10.
    test::GeneratorFixture fx(QDate(2024, 4, 1));
    std::vector<DrawRecord> draws;
    for (int i = 0; i < 12; ++i) {
        const int a = 1 + (i * 11) % 45;
        draws.push_back(test::record(
            QDate(2024, 1, 7).addDays(7 * i), {a, a + 2, a + 5, a + 7, 54 - i}, i % 10));
    }
    fx.writeDraws(draws);
    FormControls& controls = fx.controls();
    controls.setEndDate(QDate(2024, 4, 1));
    controls.setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
    controls.setKeyOption(0);
    controls.setPosition(Spin::RowCount, 12);
    fx.model().random().setSeed(20261216);
    calculateTips(fx.model(), 0ns);
    // Twelve lines of five numbers and a key each, joined by spaces. The random key option gave
    // every row the key 1 for this seed.
    const QString expected = u"5,7,14,19,21,1 2,4,7,13,41,1 5,7,9,20,31,1 1,6,7,30,42,1 "
                             u"2,3,7,24,42,1 4,7,22,51,53,1 2,6,7,15,31,1 4,7,14,17,31,1 "
                             u"6,7,9,28,45,1 1,7,9,38,53,1 7,24,28,48,54,1 7,19,25,41,53,1"_s;
    EXPECT_EQ(fx.sheetLines().join(u' '), expected);
}

TEST_F(GenerationRunTest, SecondClickStopsTheRun)
{
    controls().setPosition(Spin::RowCount, 12);
    int calls = 0;
    int callsAfterStop = 0;
    bool stopped = false;
    // A second calculateTips call made while the run is busy acts as the stop button. It is made
    // at the first event after row 1 has been filled, that is, while later rows are being
    // searched.
    fx.ui.onProcessEvents = [&] {
        ++calls;
        if (stopped) {
            ++callsAfterStop;
            return;
        }
        if (!isEmptyRow(sheet(), 1)) {
            calculateTips(model(), 0ns);
            stopped = true;
            // The stop request only asked the run to stop, freed the caption and returned.
            EXPECT_TRUE(model().work().run.isWorking());
            EXPECT_TRUE(model().work().run.isStopRequested());
            EXPECT_EQ(controls().text(u"BitBtn4"_s), u"Tipps berechnen"_s);
        }
    };
    run();
    ASSERT_TRUE(stopped);
    // No event callback followed the stop, so the run ends before trying another candidate.
    EXPECT_EQ(callsAfterStop, 0);
    EXPECT_EQ(numbersOf(sheet(), 1).size(), 5u);
    // Nothing from row 3 on was computed. Row 1 stays, and the status still reads as completed.
    for (int row = 3; row <= 12; ++row)
        EXPECT_TRUE(isEmptyRow(sheet(), row)) << row;
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), model().message(MessageId::TipsComputed));
    expectIdle();
}

TEST_F(GenerationRunTest, StopBeforeTheKeyIsChosenLeavesNoKey)
{
    controls().setKeyOption(0);
    // Only the cross sum decides, so the first candidate is accepted.
    for (Check box : {Check::NeverDrawnRule,
                      Check::NoGroups,
                      Check::RecentDrawsRule,
                      Check::SecondLastDrawRule,
                      Check::ThirdLastDrawRule})
        controls().setChecked(box, false);
    controls().setPosition(Spin::CrossSumFrom, 21);
    controls().setPosition(Spin::CrossSumTo, 239);
    // Every event callback issues a stop. The first one comes after row 1's numbers are drawn and
    // accepted but before its random key is chosen.
    fx.ui.onProcessEvents = [&] { calculateTips(model(), 0ns); };
    run();
    EXPECT_EQ(numbersOf(sheet(), 1).size(), 5u);
    // Stopped after the draw: no key number was chosen for it.
    EXPECT_EQ(sheet().field(1, 6), QString());
    for (int row = 2; row <= 12; ++row)
        EXPECT_TRUE(isEmptyRow(sheet(), row)) << row;
}

// A snapshot, taken in one event callback, of the settings the run limit relaxes. call is the
// 1-based number of that callback.
struct StateAt
{
    int call;
    bool forcedPair;
    int lastDraw;
    int secondLastDraw;
    int neverDrawn;
};

TEST_F(GenerationRunTest, RunLimitRelaxesFromTheThirdRowAndRestores)
{
    // Rows 1 and 2 locked; no third row can share five numbers with both.
    setRow(1, {u"1", u"2", u"3", u"4", u"5", u"6"}, true);
    setRow(2, {u"10", u"20", u"30", u"40", u"50", u"6"}, true);
    controls().setPosition(Spin::MaximumOverlap, 5);
    controls().setPosition(Spin::MinimumOverlap, 5);
    controls().setChecked(Check::ForcedPair, true);
    // Key-counts-as-hit plus applyUpDown6Maximum allows the never-drawn hits to be raised to 6.
    // That raise is the first relaxation.
    controls().setChecked(Check::KeyCountsAsHit, true);
    controls().applyUpDown6Maximum();
    controls().setPosition(Spin::RunLimitThousands, 25);
    controls().setPosition(Spin::RowCount, 12);
    std::vector<StateAt> states;
    fx.ui.onProcessEvents = [&] {
        states.push_back({static_cast<int>(states.size()) + 1,
                          controls().isChecked(Check::ForcedPair),
                          controls().position(Spin::LastDrawMaximum),
                          controls().position(Spin::SecondLastDrawMaximum),
                          controls().position(Spin::NeverDrawnHits)});
    };
    run();
    // One event callback per candidate, so a limit of 25 thousand gives exactly 25000 snapshots.
    ASSERT_EQ(states.size(), 25000u);
    // Event call k comes before candidate k; a change at candidate k shows at call k + 1.
    const StateAt expected[] = {{1, true, 0, 1, 5},
                                {5000, true, 0, 1, 5},
                                {5001, true, 0, 1, 6},
                                {12500, true, 0, 1, 6},
                                {12501, false, 0, 1, 6},
                                {15000, false, 0, 1, 6},
                                {15001, false, 1, 2, 6},
                                {20000, false, 1, 2, 6},
                                {20001, false, 2, 3, 6},
                                {25000, false, 2, 3, 6}};
    for (const StateAt& e : expected) {
        const StateAt& s = states[static_cast<size_t>(e.call - 1)];
        EXPECT_EQ(s.forcedPair, e.forcedPair) << e.call;
        EXPECT_EQ(s.lastDraw, e.lastDraw) << e.call;
        EXPECT_EQ(s.secondLastDraw, e.secondLastDraw) << e.call;
        EXPECT_EQ(s.neverDrawn, e.neverDrawn) << e.call;
    }
    // After the run every relaxed setting is back at its value from before the run, and the status
    // reports the limit as reached.
    EXPECT_TRUE(controls().isChecked(Check::ForcedPair));
    EXPECT_EQ(controls().position(Spin::LastDrawMaximum), 0);
    EXPECT_EQ(controls().position(Spin::SecondLastDrawMaximum), 1);
    EXPECT_EQ(controls().position(Spin::NeverDrawnHits), 5);
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), model().message(MessageId::LimitReached));
    for (int row = 3; row <= 12; ++row)
        EXPECT_TRUE(isEmptyRow(sheet(), row)) << row;
    expectIdle();
}

TEST_F(GenerationRunTest, SmallLimitAndTheSecondRowNeverRelax)
{
    // Row 1 holds the last draw's numbers, which the pool lacks: row 2 can never match it.
    setRow(1, {u"7", u"8", u"11", u"31", u"35", u"6"}, true);
    controls().setPosition(Spin::MaximumOverlap, 5);
    controls().setPosition(Spin::MinimumOverlap, 5);
    controls().setChecked(Check::ForcedPair, true);
    controls().setPosition(Spin::RunLimitThousands, 1);
    std::vector<StateAt> states;
    fx.ui.onProcessEvents = [&] {
        states.push_back({0,
                          controls().isChecked(Check::ForcedPair),
                          controls().position(Spin::LastDrawMaximum),
                          controls().position(Spin::SecondLastDrawMaximum),
                          controls().position(Spin::NeverDrawnHits)});
    };
    run();
    ASSERT_EQ(states.size(), 1000u);
    // Index 499 is call 500 and index 500 is call 501. The forced pair is dropped after candidate
    // 500, half the limit, just as after 12500 of 25000 above.
    EXPECT_TRUE(states[499].forcedPair);
    EXPECT_FALSE(states[500].forcedPair);
    // With this small limit and only the second row being searched, none of the other settings
    // changes at any call.
    for (const StateAt& s : states) {
        EXPECT_EQ(s.lastDraw, 0);
        EXPECT_EQ(s.secondLastDraw, 1);
        EXPECT_EQ(s.neverDrawn, 5);
    }
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), model().message(MessageId::LimitReached));
}

TEST_F(GenerationRunTest, CandidateAcceptedAtTheLimitIsDiscarded)
{
    for (Check box : {Check::NeverDrawnRule,
                      Check::NoGroups,
                      Check::RecentDrawsRule,
                      Check::SecondLastDrawRule,
                      Check::ThirdLastDrawRule})
        controls().setChecked(box, false);
    controls().setPosition(Spin::RowCount, 1);
    controls().setPosition(Spin::EvenCount, 6);
    // Six even numbers cannot be: nothing passes until the rule is dropped before candidate
    // 1000. With a limit of 2000 that candidate is accepted; with 1000 it comes too late.
    int calls = 0;
    fx.ui.onProcessEvents = [&] {
        // At call 1000 the rule is dropped just before candidate 1000 is tried, so that candidate
        // can pass.
        if (++calls == 1000)
            controls().setChecked(Check::MinimumEven, false);
    };
    // The seed is reset for each limit so both runs try the same candidates. Both stop at 1000
    // calls: with limit 2 because the single row was filled, with limit 1 because the limit was
    // reached and the accepted candidate is discarded.
    for (int limit : {2, 1}) {
        controls().setChecked(Check::MinimumEven, true);
        controls().setPosition(Spin::RunLimitThousands, limit);
        calls = 0;
        model().random().setSeed(31);
        run();
        EXPECT_EQ(calls, 1000);
        EXPECT_EQ(numbersOf(sheet(), 1).size(), limit == 2 ? 5u : 0u);
        EXPECT_EQ(controls().statusText(StatusPanel::Hint),
                  model().message(limit == 2 ? MessageId::TipsComputed : MessageId::LimitReached));
    }
}

TEST_F(GenerationRunTest, PoolWithTooFewNumbersDrawsNothing)
{
    // Statistics are off and only preferred numbers are allowed. The fixture's pool then holds too
    // few numbers, and the run ends with LimitReached before drawing anything: the seed is
    // unchanged and no key was drawn.
    fx.statisticsOff();
    controls().setChecked(Check::PreferredOnly, true);
    controls().setKeyOption(0);
    const quint32 seed = model().random().seed();
    run();
    EXPECT_EQ(model().random().seed(), seed);
    for (int row = 1; row <= 12; ++row)
        EXPECT_TRUE(isEmptyRow(sheet(), row)) << row;
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), model().message(MessageId::LimitReached));
    expectIdle();
}

TEST_F(GenerationRunTest, CancelledListEndsTheRunBeforeTheRows)
{
    // Row 3 is locked and row 4 is unlocked. After an aborted selection list the unlocked row is
    // blank and the locked row kept. Row 1 stays empty, so no row was computed.
    setRow(3, {u"1", u"2", u"3", u"4", u"5", u"6"}, true);
    setRow(4, {u"9", u"10", u"11", u"12", u"13", u"6"}, false);
    controls().setChecked(Check::ShowSelectionList, true);
    fx.ui.onNumberSelection = [](NumberSelectionModel&) { return SelectionResult::Abort; };
    run();
    EXPECT_TRUE(isEmptyRow(sheet(), 4));
    EXPECT_EQ(fx.sheetLines()[2], u"1,2,3,4,5,6"_s);
    EXPECT_TRUE(isEmptyRow(sheet(), 1));
    expectIdle();
}

TEST_F(GenerationRunTest, ProgressCountsTheCandidatesOfTheLimit)
{
    struct Report
    {
        qint32 tried;
        qint32 limit;
        bool running;
    };
    std::vector<Report> reports;
    const WorkState& state = model().work().run;
    // Only progress reports made while working, or the final one once the run has stopped, are
    // recorded.
    QObject::connect(&state, &WorkState::changed, [&reports, &state] {
        if (state.isWorking() || !state.isRunning())
            reports.push_back({static_cast<qint32>(state.done()),
                               static_cast<qint32>(state.total()),
                               state.isRunning()});
    });
    // No cross sum can pass, so the run uses up its limit of 1000 candidates.
    controls().setPosition(Spin::RunLimitThousands, 1);
    // The lower cross-sum bound lies above the upper one, so no candidate can pass and exactly
    // 1000 are tried.
    controls().setPosition(Spin::CrossSumFrom, 250);
    controls().setPosition(Spin::CrossSumTo, 30);
    int eventsRun = 0;
    fx.ui.onProcessEvents = [&] {
        ++eventsRun;
        ASSERT_FALSE(reports.empty());
        // Reported just before the events run, so a progress bar shows the current count.
        EXPECT_TRUE(reports.back().running);
        // Before the k-th event callback the last report shows k - 1 candidates tried. The count
        // is published before the events run, so it is current when the UI repaints.
        EXPECT_EQ(reports.back().tried, eventsRun - 1);
    };
    run();
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front().tried, 0);
    // Every report except the last is running, carries the limit of 1000, and never counts fewer
    // candidates than the one before it.
    for (size_t i = 0; i + 1 < reports.size(); ++i) {
        EXPECT_TRUE(reports[i].running) << i;
        EXPECT_EQ(reports[i].limit, 1000) << i;
        EXPECT_LE(reports[i].tried, reports[i + 1].tried) << i;
    }
    // The final report is not running and shows the full 1000 tried.
    EXPECT_FALSE(reports.back().running);
    EXPECT_EQ(reports.back().tried, 1000);
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), model().message(MessageId::LimitReached));
}

TEST_F(GenerationRunTest, CancelledListEndsTheProgressToo)
{
    std::vector<bool> running;
    const WorkState& state = model().work().run;
    QObject::connect(&state, &WorkState::changed, [&running, &state] {
        if (state.isWorking() || !state.isRunning())
            running.push_back(state.isRunning());
    });
    controls().setChecked(Check::ShowSelectionList, true);
    fx.ui.onNumberSelection = [](NumberSelectionModel&) { return SelectionResult::Abort; };
    run();
    // An aborted selection list still ends the progress: exactly one report, and it is not
    // running.
    EXPECT_EQ(running, std::vector<bool>({false}));
}

TEST_F(GenerationRunTest, OutsideCommandsAreDisabledWhileRunning)
{
    // This button starts out disabled so the check after the run can show that the run restores
    // earlier states rather than enabling everything.
    controls().setEnabled(u"deleteDrawButton"_s, false);
    bool checked = false;
    fx.ui.onProcessEvents = [&] {
        for (const QString& name : commandsLockedDuringRun())
            EXPECT_FALSE(controls().isEnabled(name)) << name.toStdString();
        checked = true;
    };
    run();
    EXPECT_TRUE(checked);
    // After the run, each locked command is enabled again, except deleteDrawButton, which returns
    // to the disabled state it had before.
    for (const QString& name : commandsLockedDuringRun()) {
        EXPECT_EQ(controls().isEnabled(name), name != u"deleteDrawButton"_s) << name.toStdString();
    }
}

TEST_F(GenerationRunTest, HistoryRulesLeaveTheirLastDrawAndAnEmptyChart)
{
    // Three hits, the key counting as one: nearly every candidate has such a draw and is
    // rejected there (with this seed all 1000 are).
    controls().setChecked(Check::RecentDrawsRule, false);
    controls().setChecked(Check::KeyCountsAsHit, true);
    controls().setPosition(Spin::NeverDrawnHits, 3);
    controls().setPosition(Spin::RunLimitThousands, 1);
    controls().setPosition(Spin::RowCount, 1);
    model().random().setSeed(5);
    run();
    ASSERT_TRUE(isEmptyRow(sheet(), 1));
    // The last candidate's rejecting draw, one of the rule's window, is the shown draw.
    EXPECT_GT(model().Datum1, controls().chartStartDate());
    EXPECT_LE(model().Datum1, controls().endDate());
    bool stored = false;
    // Finds the stored draw with the shown date. All values 1 to 8 in Zahl must match it, so the
    // shown draw is a real record and not a mix.
    for (const DrawRecord& record : fx.storedDraws()) {
        if (record.qdate() != model().Datum1)
            continue;
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(model().Zahl[static_cast<size_t>(i)], record.value(i));
        stored = true;
    }
    EXPECT_TRUE(stored);
    // A history-rule check clears the chart, so the chart is left empty.
    EXPECT_EQ(model().chart().count(), 0);

    // Without them the key chart stays.
    controls().setChecked(Check::NeverDrawnRule, false);
    controls().setPosition(Spin::RunLimitThousands, 50);
    run();
    // Without the history rules the ten-entry key chart drawn by the statistics phase stays,
    // together with its overdue-key caption.
    EXPECT_EQ(model().chart().count(), 10);
    EXPECT_EQ(model().chart().caption(), model().message(MessageId::OverdueKeyChartCaption));
}

// Whole sheets pinned for a seed on the real history, with the status and the draw left shown:
// the defaults, the run limit used up with every relaxation, and the rules that are off by
// default. A change in the order of the random calls, in a rule's outcome or in the draw the
// history rules leave shown changes them.
struct PinnedRunCase
{
    // Label shown in the trace of a failing case.
    const char* name;
    // Applied after the shared setup, so each case changes only the controls it names.
    std::function<void(FormControls&)> options;
    qint32 seed;
    // The expected sheet as sheetLines joined by spaces. A blank row appears as ",,,,,".
    const char16_t* sheet;
    MessageId message;
    // The expected date of the shown draw, Datum1, after the run.
    QDate shown;
};

TEST(GenerationRunPinned, SheetsOnTheRealHistory)
{
    const PinnedRunCase cases[] = {
        {"defaults",
         [](FormControls&) {},
         1,
         u"15,20,27,30,40,3 1,3,5,12,30,3 5,13,15,33,37,3 1,14,15,34,41,3 "
         u"1,5,15,18,47,3 5,14,15,20,22,3 5,10,15,30,48,3 12,15,27,37,52,3 "
         u"5,20,23,34,52,3 1,2,15,20,42,3 1,10,20,37,43,3 1,4,10,15,23,3",
         MessageId::TipsComputed,
         QDate(2026, 8, 16)},
        {"limit used up, every relaxation",
         [](FormControls& c) {
             // An overlap of at most one number, with a limit of 25 thousand, exhausts the limit
             // after eleven rows. The last row stays blank and the status reads LimitReached.
             c.setPosition(Spin::MaximumOverlap, 1);
             c.setPosition(Spin::RunLimitThousands, 25);
         },
         1,
         u"15,20,27,30,40,3 1,3,5,12,30,3 5,13,15,33,37,3 1,14,15,34,41,3 "
         u"5,20,23,34,52,3 1,10,20,37,43,3 2,5,14,40,43,3 3,14,20,33,49,3 "
         u"1,33,36,40,52,3 21,30,33,34,43,3 3,15,42,43,52,3 ,,,,,",
         MessageId::LimitReached,
         QDate(2026, 8, 16)},
        {"rules off by default",
         [](FormControls& c) {
             c.setKeyOption(0);
             // These three settings together allow the never-drawn rule to demand six hits: five
             // numbers plus the key.
             c.setChecked(Check::KeyCountsAsHit, true);
             c.applyUpDown6Maximum();
             c.setPosition(Spin::NeverDrawnHits, 6);
             c.setChecked(Check::ForcedPair, true);
             c.setChecked(Check::MinimumEven, true);
             c.setPosition(Spin::EvenCount, 2);
             c.setChecked(Check::MinimumOdd, true);
             c.setPosition(Spin::OddCount, 2);
             c.setChecked(Check::MinimumPrimes, true);
             c.setPosition(Spin::PrimeCount, 2);
             c.setPosition(Spin::LastDrawMaximum, 1);
         },
         7,
         u"15,16,24,43,52,3 2,33,34,41,43,3 20,23,24,33,47,3 20,24,42,43,49,3 "
         u"1,2,11,20,43,3 24,27,30,31,43,3 20,21,40,41,43,3 1,32,33,36,43,3 "
         u"5,6,23,43,50,3 14,15,30,33,43,3 23,37,42,43,52,3 1,43,46,47,52,3",
         MessageId::TipsComputed,
         QDate(2026, 8, 16)},
        {"rarest key, recent keys avoided",
         [](FormControls& c) {
             // Key option 1 together with avoiding the last three keys gives every row the key 4
             // for this seed.
             c.setKeyOption(1);
             c.setChecked(Check::AvoidRecentKeys, true);
             c.setPosition(Spin::RecentKeyCount, 3);
             c.setPosition(Spin::RecentDrawsHits, 2);
         },
         11,
         u"1,9,15,33,43,4 1,18,20,30,43,4 1,10,15,17,20,4 1,4,14,33,39,4 "
         u"1,5,15,32,46,4 1,4,20,25,34,4 1,23,24,30,48,4 1,30,42,47,52,4 "
         u"1,2,5,25,30,4 1,3,20,27,33,4 1,2,13,29,46,4 1,15,23,49,54,4",
         MessageId::TipsComputed,
         QDate(2026, 8, 16)},
        {"history rules reject every candidate",
         [](FormControls& c) {
             // The same settings as the history-rule test above, on a full sheet. No row is
             // filled, and the shown draw is the one that rejected the last candidate.
             c.setChecked(Check::RecentDrawsRule, false);
             c.setChecked(Check::KeyCountsAsHit, true);
             c.setPosition(Spin::NeverDrawnHits, 3);
             c.setPosition(Spin::RunLimitThousands, 1);
         },
         5,
         u",,,,, ,,,,, ,,,,, ,,,,, ,,,,, ,,,,, ,,,,, ,,,,, ,,,,, ,,,,, ,,,,, ,,,,,",
         MessageId::LimitReached,
         QDate(2010, 3, 14)},
    };
    for (const PinnedRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so no sheet, seed or control state carries over between
        // cases.
        test::GeneratorFixture pinned;
        pinned.importRealHistory();
        FormControls& controls = pinned.controls();
        controls.setEndDate(QDate(2026, 8, 20));
        controls.setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
        controls.setPosition(Spin::RowCount, 12);
        c.options(controls);
        pinned.model().random().setSeed(c.seed);
        calculateTips(pinned.model());
        EXPECT_EQ(pinned.sheetLines().join(u' ').toStdString(),
                  QString::fromUtf16(c.sheet).toStdString());
        EXPECT_EQ(controls.statusText(StatusPanel::Hint).toStdString(),
                  pinned.model().message(c.message).toStdString());
        // Dates are compared as ISO text so that a failure prints readable values.
        EXPECT_EQ(pinned.model().Datum1.toString(Qt::ISODate).toStdString(),
                  c.shown.toString(Qt::ISODate).toStdString());
    }
}

TEST(ParameterHandlers, KeepTheLimitsConsistent)
{
    test::GeneratorFixture fx;
    FormControls& c = fx.controls();
    c.setPosition(Spin::RunLimitThousands, 3);
    // The run limit is held in thousands: 3 thousands gives LaufMax 3000.
    followRunLimit(fx.model());
    EXPECT_EQ(fx.model().LaufMax, 3000);

    // Each count's maximum follows 6 minus the other count: odd 4 caps even at 2, even 2 caps odd
    // at 4, and odd 1 caps even at 5.
    c.setPosition(Spin::OddCount, 4);
    limitEvenCount(c);
    EXPECT_EQ(c.spinner(Spin::EvenCount).maximum, 2);
    c.setPosition(Spin::EvenCount, 2);
    limitOddCount(c);
    EXPECT_EQ(c.spinner(Spin::OddCount).maximum, 4);
    c.setPosition(Spin::OddCount, 1);
    limitEvenCount(c);
    EXPECT_EQ(c.spinner(Spin::EvenCount).maximum, 5);
    // Even is still 2, so the odd maximum stays 4.
    limitOddCount(c);
    EXPECT_EQ(c.spinner(Spin::OddCount).maximum, 4);

    c.setPosition(Spin::MaximumOverlap, 3);
    c.setPosition(Spin::MinimumOverlap, 2);
    // The maximum overlap 3 caps the minimum overlap's maximum, and the minimum overlap 2 becomes
    // the maximum overlap's minimum.
    boundOverlapsByMaximum(c);
    EXPECT_EQ(c.spinner(Spin::MinimumOverlap).maximum, 3);
    EXPECT_EQ(c.spinner(Spin::MaximumOverlap).minimum, 2);
    c.setPosition(Spin::MinimumOverlap, 3);
    boundMaximumOverlapByMinimum(c);
    EXPECT_EQ(c.spinner(Spin::MaximumOverlap).minimum, 3);
    // Raising the minimum overlap to 3 lifts the maximum overlap's lower bound to 3. A request for
    // 1 is then clamped up to 3.
    c.setPosition(Spin::MaximumOverlap, 1);
    EXPECT_EQ(c.position(Spin::MaximumOverlap), 3);
}

} // namespace
} // namespace divoziz
