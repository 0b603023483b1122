// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "core/evaluation/hitcounter.h"
#include "core/generator/candidaterules.h"
#include "core/generator/numberpool.h"
#include "core/generator/runoptions.h"
#include "core/model/chartdata.h"
#include "core/model/drawrecord.h"
#include "core/model/formmodel.h"
#include "core/model/primes.h"
#include "core/model/randomgenerator.h"
#include "generatorfixture.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

Candidate candidate(std::array<int, 5> numbers, int key)
{
    Candidate c;
    c.row.values = numbers;
    c.key = key;
    c.finish();
    return c;
}

// The draw-history rules as the main window's named routines apply them to a tip of seven
// values (five numbers, key, 0): the chart is cleared and the last compared draw becomes the
// shown draw. True when the tip passes.
bool historyRoutine(FormModel& model,
                    const DrawHistory& history,
                    const std::array<int, 7>& tip,
                    double from,
                    double to,
                    int hits)
{
    model.chart().clear();
    model.chart().publish();
    Candidate c;
    c.row = NumberRow::of(std::array<int, 5>{tip[0], tip[1], tip[2], tip[3], tip[4]});
    c.key = tip[5];
    HistoryTrace trace;
    const bool passes = passesHistoryRule(
        c, history, from, to, hits, model.controls().isChecked(Check::KeyCountsAsHit), trace);
    if (trace.lastShown >= 0) {
        const DrawRecord& shown = history.records()[static_cast<size_t>(trace.lastShown)];
        model.Datum1 = shown.qdate();
        model.Zahl = shown.values();
    }
    return passes;
}

// The hit counter's count of a tip of seven values against the shown draw.
TipHits shownDrawHits(const FormModel& model, const std::array<int, 7>& tip)
{
    TipSheet::RowTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = QString::number(tip[i]);
    return Zettelcheck(texts, model.Zahl);
}

// Not yet drawn as an X-er (UpDown6) in the selection window.
bool Secheroderfuenfer(FormModel& model, const DrawHistory& history, const std::array<int, 7>& tip)
{
    const FormControls& controls = model.controls();
    return historyRoutine(model,
                          history,
                          tip,
                          dayCountFromDate(controls.chartStartDate()),
                          dayCountFromDate(controls.endDate()),
                          controls.position(Spin::NeverDrawnHits));
}

// Not an X-er (UpDown17) of the last N (UpDown18) draws, taken as N x 14 days.
bool dreierodervierer(FormModel& model, const DrawHistory& history, const std::array<int, 7>& tip)
{
    const FormControls& controls = model.controls();
    const double end = dayCountFromDate(controls.endDate());
    return historyRoutine(model,
                          history,
                          tip,
                          end - 14.0 * controls.position(Spin::RecentDrawsCount),
                          end,
                          controls.position(Spin::RecentDrawsHits));
}

// The number of primes of the prime set among the first six values.
int primzahlen(const std::array<quint8, 7>& tip)
{
    int primes = 0;
    for (size_t i = 0; i < 6; ++i)
        primes += isPrime(tip[i]) ? 1 : 0;
    return primes;
}

// Options with every per-row rule off and the widest cross-sum bounds.
RunOptions noRules()
{
    RunOptions o;
    o.crossSumFrom = 15;
    o.crossSumTo = 300;
    return o;
}

struct RowRuleHarness
{
    PastDraws past;
    std::array<NumberRow, 3> pastRows{};
    DrawHistory history;

    void setPast(int age, std::array<int, 5> numbers, int key)
    {
        DrawValues& v = past.draws[static_cast<size_t>(age)];
        for (size_t i = 0; i < 5; ++i)
            v[i + 1] = numbers[i];
        v[7] = key;
        pastRows[static_cast<size_t>(age)] = NumberRow::of(v);
    }

    bool passes(const Candidate& c, int row, const RunOptions& options)
    {
        HistoryTrace trace;
        return passesRowRules(c, row, options, past, pastRows, history, trace);
    }
};

TEST(CandidateDraw, NumbersDifferAndFollowTheirWeight)
{
    NumberPool pool;
    pool.add(7, 100);
    for (int v = 1; v <= 54; ++v)
        pool.add(v);
    pool.setEnd(pool.fillCount() - 1);
    RandomGenerator random;
    random.setSeed(99);
    std::map<int, int> drawn;
    for (int i = 0; i < 2000; ++i) {
        const std::array<int, 5> z = drawCandidateNumbers(random, pool);
        EXPECT_EQ(std::set<int>(z.begin(), z.end()).size(), 5u);
        for (int v : z)
            ++drawn[v];
    }
    // 7 is in nearly every candidate; any other number in about one in twelve.
    EXPECT_GT(drawn[7], 1900);
    for (const auto& [number, times] : drawn) {
        if (number != 7) {
            EXPECT_LT(times, 400) << number;
        }
    }
}

TEST(CandidateDraw, EmptyPositionsAreDrawnAgainAndTheOrderIsTheDrawOrder)
{
    // Positions 0..6: empty, 9, 9, 3, empty, 4, 1 plus 2 at 7.
    NumberPool pool;
    for (int v : {0, 9, 9, 3, 0, 4, 1, 2})
        pool.add(v);
    pool.setEnd(7);
    RandomGenerator random;
    random.setSeed(5);
    RandomGenerator replay;
    replay.setSeed(5);
    std::vector<int> expected;
    while (expected.size() < 5) {
        const int v = pool.at(static_cast<int>(replay.nextBelow(8u)));
        if (v != 0 && std::find(expected.begin(), expected.end(), v) == expected.end())
            expected.push_back(v);
    }
    const std::array<int, 5> z = drawCandidateNumbers(random, pool);
    EXPECT_EQ(std::vector<int>(z.begin(), z.end()), expected);
    EXPECT_EQ(random.seed(), replay.seed());
}

// Drawn straight into the bit set, a candidate is the number-by-number draw sorted, from the
// same random values, whatever empty positions and repeats the pool holds.
TEST(CandidateDraw, IntoTheBitSetAsNumberByNumber)
{
    std::vector<NumberPool> pools(3);
    pools[0].add(7, 100);
    for (int v = 1; v <= 54; ++v)
        pools[0].add(v);
    for (int v : {0, 9, 9, 3, 0, 4, 1, 2, 0, 63})
        pools[1].add(v);
    for (int v = 54; v >= 1; v -= 3)
        pools[2].add(v, v % 4);
    for (NumberPool& pool : pools) {
        pool.setEnd(pool.fillCount() - 1);
        ASSERT_TRUE(poolFitsMasks(pool));
        RandomGenerator byNumber;
        RandomGenerator bySet;
        byNumber.setSeed(11);
        bySet.setSeed(11);
        for (int i = 0; i < 500; ++i) {
            std::array<int, 5> z = drawCandidateNumbers(byNumber, pool);
            std::sort(z.begin(), z.end());
            Candidate c;
            c.key = 4;
            drawCandidate(bySet, pool, c);
            ASSERT_EQ(c.z(), z) << i;
            ASSERT_EQ(c.crossSum, z[0] + z[1] + z[2] + z[3] + z[4]);
            ASSERT_EQ(c.key, 4);
            const NumberRow expected = NumberRow::of(z);
            ASSERT_EQ(c.row.mask, expected.mask);
            ASSERT_TRUE(c.row.whole);
            ASSERT_EQ(bySet.seed(), byNumber.seed());
        }
    }
    NumberPool wide;
    for (int v : {1, 2, 3, 4, 5, 64})
        wide.add(v);
    wide.setEnd(5);
    EXPECT_FALSE(poolFitsMasks(wide));
}

struct GroupCase
{
    std::array<int, 5> numbers;
    int key;
    std::set<int> passingRows;
};

TEST(RowRules, NoGroupsPerRow)
{
    const GroupCase cases[] = {
        {{4, 9, 17, 30, 31}, 0, {5}},
        {{4, 9, 10, 11, 30}, 0, {}},
        {{1, 3, 5, 7, 8}, 9, {}},  // row 5 too: the key is z5 + 1
        {{1, 3, 5, 7, 8}, 4, {5}}, // row 5 accepts a key that does not continue the run
        {{4, 5, 17, 30, 33}, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    RowRuleHarness h;
    RunOptions o = noRules();
    o.noGroups = true;
    for (const GroupCase& c : cases) {
        for (int row = 1; row <= 12; ++row) {
            EXPECT_EQ(h.passes(candidate(c.numbers, c.key), row, o), c.passingRows.count(row) == 1)
                << c.numbers[0] << " " << c.numbers[4] << " row " << row;
        }
    }
}

TEST(RowRules, ForcedPairCrossSumEvenOddAndPrimes)
{
    RowRuleHarness h;
    RunOptions o = noRules();
    o.forcedPair = true;
    EXPECT_TRUE(h.passes(candidate({3, 9, 10, 30, 41}, 0), 1, o));
    EXPECT_FALSE(h.passes(candidate({3, 9, 11, 30, 41}, 0), 1, o));

    o = noRules();
    o.crossSumFrom = 50;
    o.crossSumTo = 200;
    EXPECT_TRUE(h.passes(candidate({1, 2, 3, 4, 40}, 0), 1, o));    // QS 50
    EXPECT_FALSE(h.passes(candidate({1, 2, 3, 4, 39}, 0), 1, o));   // QS 49
    EXPECT_TRUE(h.passes(candidate({40, 50, 51, 52, 7}, 0), 1, o)); // QS 200
    EXPECT_FALSE(h.passes(candidate({40, 50, 51, 52, 8}, 0), 1, o));

    o = noRules();
    o.minimumEven = true;
    o.evenCount = 3;
    EXPECT_TRUE(h.passes(candidate({2, 4, 6, 7, 9}, 0), 1, o));
    EXPECT_FALSE(h.passes(candidate({2, 4, 5, 7, 9}, 0), 1, o));
    o.minimumEven = false;
    o.minimumOdd = true;
    o.oddCount = 3;
    EXPECT_TRUE(h.passes(candidate({2, 4, 5, 7, 9}, 0), 1, o));
    EXPECT_FALSE(h.passes(candidate({2, 4, 6, 7, 9}, 0), 1, o));

    o = noRules();
    o.minimumPrimes = true;
    o.primeCount = 2;
    EXPECT_TRUE(h.passes(candidate({11, 20, 30, 40, 50}, 3), 1, o));  // 11 and the key 3
    EXPECT_FALSE(h.passes(candidate({53, 20, 30, 40, 50}, 0), 1, o)); // 53 is no prime
    EXPECT_EQ(primzahlen({53, 20, 30, 40, 47, 7, 0}), 2);
    EXPECT_EQ(primzahlen({2, 3, 5, 7, 11, 13, 17}), 6);
}

// Each rule on the candidate alone against its definition on the sorted numbers, for rows of
// five different numbers (decided on the bit set) and rows with an empty field, a number twice
// or one above 63 (decided number by number), as the rule census meets them in a damaged file.
TEST(RowRules, BitSetAndNumbersAgreeWithTheDefinitions)
{
    RandomGenerator random;
    random.setSeed(3);
    RowRuleHarness h;
    // Every rule off, the cross sum too: these rows' sums reach from 0 to over 500.
    const auto noRulesAtAll = [] {
        RunOptions o = noRules();
        o.crossSumFrom = 0;
        o.crossSumTo = 1000;
        return o;
    };
    int whole = 0;
    for (int i = 0; i < 4000; ++i) {
        std::array<int, 5> z{};
        for (size_t k = 0; k < 5; ++k) {
            z[k] = 1 + static_cast<int>(random.nextBelow(20u)) * (k % 2 == 0 ? 1 : 2);
            if (random.nextBelow(40u) == 0)
                z[k] = static_cast<int>(random.nextBelow(3u)) == 0 ? 0 : 64 + z[k];
        }
        const int key = static_cast<int>(random.nextBelow(10u));
        const Candidate c = candidate(z, key);
        whole += c.row.whole ? 1 : 0;
        const std::array<int, 5>& s = c.z();
        const auto apart = [&s](size_t a) { return s[a] + 1 == s[a + 1]; };
        const auto count = [&s](auto pred) {
            return static_cast<int>(std::count_if(s.begin(), s.end(), pred));
        };
        SCOPED_TRACE(testing::Message() << s[0] << " " << s[1] << " " << s[2] << " " << s[3] << " "
                                        << s[4] << " key " << key);

        RunOptions o = noRulesAtAll();
        o.forcedPair = true;
        EXPECT_EQ(h.passes(c, 1, o), apart(0) || apart(1) || apart(2) || apart(3));
        o = noRulesAtAll();
        o.noGroups = true;
        const bool triple =
            (apart(0) && apart(1)) || (apart(1) && apart(2)) || (apart(2) && apart(3));
        for (int row : {1, 5, 9}) {
            const bool highest = apart(3) && (row != 5 || key == s[4] + 1);
            EXPECT_EQ(h.passes(c, row, o), !triple && !highest) << "row " << row;
        }
        const int level = 1 + static_cast<int>(random.nextBelow(4u));
        o = noRulesAtAll();
        o.minimumEven = true;
        o.evenCount = level;
        EXPECT_EQ(h.passes(c, 1, o), count([](int v) { return v % 2 == 0; }) >= level);
        o = noRulesAtAll();
        o.minimumOdd = true;
        o.oddCount = level;
        EXPECT_EQ(h.passes(c, 1, o), count([](int v) { return v % 2 != 0; }) >= level);
        o = noRulesAtAll();
        o.minimumPrimes = true;
        o.primeCount = level;
        EXPECT_EQ(h.passes(c, 1, o),
                  count([](int v) { return isPrime(v); }) + (isPrime(key) ? 1 : 0) >= level);
    }
    // Both kinds of row were met.
    EXPECT_GT(whole, 1000);
    EXPECT_LT(whole, 3900);
}

TEST(RowRules, PastDrawsCountNumbersAndTheKey)
{
    RowRuleHarness h;
    h.setPast(0, {5, 12, 23, 34, 45}, 3);
    RunOptions o = noRules();
    o.lastDrawRule = true;
    o.lastDrawMaximum = 1;
    EXPECT_FALSE(h.passes(candidate({5, 12, 38, 41, 50}, 9), 1, o)); // 2 hits
    EXPECT_TRUE(h.passes(candidate({5, 20, 38, 41, 50}, 9), 1, o));  // 1 hit
    EXPECT_FALSE(h.passes(candidate({5, 20, 38, 41, 50}, 3), 1, o)); // 1 hit and the key
    // At 0 the rule is off: the pool already lacks the last draw's numbers.
    o.lastDrawMaximum = 0;
    EXPECT_TRUE(h.passes(candidate({5, 12, 23, 41, 50}, 3), 1, o));

    h.setPast(1, {1, 2, 3, 4, 5}, 0);
    h.setPast(2, {6, 7, 8, 9, 10}, 0);
    o = noRules();
    o.secondLastDrawRule = true;
    o.secondLastDrawMaximum = 2;
    o.thirdLastDrawRule = true;
    o.thirdLastDrawMaximum = 1;
    EXPECT_TRUE(h.passes(candidate({1, 2, 6, 30, 40}, 7), 1, o));
    EXPECT_FALSE(h.passes(candidate({1, 2, 3, 30, 40}, 7), 1, o));
    EXPECT_FALSE(h.passes(candidate({1, 2, 6, 30, 40}, 0), 1, o)); // key hit on the second-last
    EXPECT_FALSE(h.passes(candidate({1, 6, 7, 30, 40}, 9), 1, o)); // two of the third-last
}

class HistoryRuleTest : public ::testing::Test
{
protected:
    HistoryRuleTest()
    {
        fx.controls().setChartStartDate(QDate(2024, 1, 1));
        fx.controls().setEndDate(QDate(2024, 3, 31));
        // Before the window, on its (excluded) start, inside it, and after its end.
        draws = {test::record(QDate(2023, 12, 31), {1, 2, 3, 4, 6}, 1),
                 test::record(QDate(2024, 1, 1), {1, 2, 3, 4, 7}, 1),
                 test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 2),
                 test::record(QDate(2024, 2, 4), {1, 2, 3, 40, 50}, 8),
                 test::record(QDate(2024, 3, 31), {10, 20, 30, 40, 50}, 9),
                 test::record(QDate(2024, 4, 7), {1, 2, 3, 4, 8}, 1)};
        history = DrawHistory(draws);
        fx.model().chart().append(1, 1, ChartData::Colour::Green);
    }

    test::GeneratorFixture fx;
    std::vector<DrawRecord> draws;
    DrawHistory history;
};

TEST_F(HistoryRuleTest, NotYetDrawnAsAFiveOrSixWithTheKey)
{
    fx.controls().setPosition(Spin::NeverDrawnHits, 5);
    EXPECT_FALSE(Secheroderfuenfer(fx.model(), history, {1, 2, 3, 4, 5, 0, 0}));
    // It stopped at the matching draw, which is now the shown draw.
    EXPECT_EQ(fx.model().Datum1, QDate(2024, 1, 7));
    EXPECT_EQ(shownDrawHits(fx.model(), {1, 2, 3, 4, 5, 0, 0}).count, 5);
    EXPECT_EQ(fx.model().chart().count(), 0);
    // The draws on the window's start and after its end do not count.
    EXPECT_TRUE(Secheroderfuenfer(fx.model(), history, {1, 2, 3, 4, 7, 0, 0}));
    EXPECT_TRUE(Secheroderfuenfer(fx.model(), history, {1, 2, 3, 4, 8, 0, 0}));
    EXPECT_EQ(fx.model().Datum1, QDate(2024, 3, 31));
    EXPECT_EQ(shownDrawHits(fx.model(), {1, 2, 3, 4, 8, 0, 0}).count, 0);

    // Six: the five numbers and the key number.
    fx.controls().setChecked(Check::KeyCountsAsHit, true);
    fx.controls().applyUpDown6Maximum();
    fx.controls().setPosition(Spin::NeverDrawnHits, 6);
    EXPECT_TRUE(Secheroderfuenfer(fx.model(), history, {1, 2, 3, 4, 5, 0, 0}));
    EXPECT_FALSE(Secheroderfuenfer(fx.model(), history, {1, 2, 3, 4, 5, 2, 0}));
    EXPECT_TRUE(shownDrawHits(fx.model(), {1, 2, 3, 4, 5, 2, 0}).key);
}

TEST_F(HistoryRuleTest, NotAnXerOfTheLastWeeks)
{
    // Three of the last four draws taken as 4 x 14 days: from 2024-02-04 (excluded) on.
    fx.controls().setPosition(Spin::RecentDrawsHits, 3);
    fx.controls().setPosition(Spin::RecentDrawsCount, 4);
    EXPECT_TRUE(dreierodervierer(fx.model(), history, {1, 2, 3, 41, 51, 0, 0}));
    fx.controls().setPosition(Spin::RecentDrawsCount, 5);
    EXPECT_FALSE(dreierodervierer(fx.model(), history, {1, 2, 3, 41, 51, 0, 0}));
    EXPECT_EQ(fx.model().Datum1, QDate(2024, 2, 4));
}

// The draw-history rule against the hit counter itself, in windows of every kind (draws on
// both bounds, none inside): on the fixture's plain draws in date order, which it finds by date
// and compares by bit set, and on draws out of date order or with repeated and out-of-range
// numbers, which it compares one by one.
TEST_F(HistoryRuleTest, AgreesWithTheHitCounter)
{
    std::vector<DrawRecord> outOfOrder = draws;
    std::swap(outOfOrder[1], outOfOrder[4]);
    std::vector<DrawRecord> odd = draws;
    odd.push_back(test::record(QDate(2024, 2, 11), {5, 5, 9, 13, 200}, 3));
    odd.push_back(test::record(QDate(2024, 2, 18), {0, 9, 13, 60, 61}, 4));
    std::sort(odd.begin(), odd.end(), [](const DrawRecord& a, const DrawRecord& b) {
        return a.date < b.date;
    });
    const std::pair<const char*, std::vector<DrawRecord>> histories[] = {
        {"plain, in date order", draws}, {"out of date order", outOfOrder}, {"odd numbers", odd}};
    const std::pair<QDate, QDate> windows[] = {{QDate(2024, 1, 1), QDate(2024, 3, 31)},
                                               {QDate(2024, 1, 7), QDate(2024, 2, 4)},
                                               {QDate(2023, 12, 1), QDate(2024, 4, 7)},
                                               {QDate(2024, 4, 8), QDate(2024, 6, 1)}};
    for (const auto& [name, records] : histories) {
        SCOPED_TRACE(name);
        history = DrawHistory(records);
        EXPECT_EQ(history.isMasked(), &records == &histories[0].second);
        RandomGenerator random;
        random.setSeed(7);
        for (int i = 0; i < 3000; ++i) {
            std::array<int, 5> z{};
            for (size_t k = 0; k < 5; ++k) {
                do {
                    z[k] = static_cast<int>(random.nextBelow(16u)) + 1;
                } while (std::find(z.begin(), z.begin() + static_cast<long>(k), z[k]) !=
                         z.begin() + static_cast<long>(k));
            }
            const Candidate c = candidate(z, static_cast<int>(random.nextBelow(10u)));
            const int hits = 1 + static_cast<int>(random.nextBelow(5u));
            const bool keyCounts = random.nextBelow(2u) == 1;
            const auto& [start, end] = windows[random.nextBelow(4u)];
            const double from = dayCountFromDate(start);
            const double to = dayCountFromDate(end);

            const TipSheet::RowTexts tip = {QString::number(c.z()[0]),
                                            QString::number(c.z()[1]),
                                            QString::number(c.z()[2]),
                                            QString::number(c.z()[3]),
                                            QString::number(c.z()[4]),
                                            QString::number(c.key)};
            bool expected = true;
            int lastCompared = -1;
            for (size_t d = 0; d < records.size(); ++d) {
                if (!(from < records[d].date && records[d].date <= to))
                    continue;
                lastCompared = static_cast<int>(d);
                const TipHits found = Zettelcheck(tip, records[d].values());
                if (found.count + (keyCounts && found.key ? 1 : 0) >= hits) {
                    expected = false;
                    break;
                }
            }
            HistoryTrace trace;
            ASSERT_EQ(passesHistoryRule(c, history, from, to, hits, keyCounts, trace), expected)
                << i;
            EXPECT_TRUE(trace.scanned);
            EXPECT_EQ(trace.lastShown, lastCompared) << i;
        }
    }
}

TEST(CandidateLine, BlanksAndKeyPerRow)
{
    test::GeneratorFixture fx;
    const Candidate c = candidate({40, 3, 51, 17, 22}, 6);
    EXPECT_EQ(candidateLine(fx.model().message(MessageId::Tip), 1, c),
              u"1.Tipp:  3 17  22  40  51  QS: 133"_s);
    EXPECT_EQ(candidateLine(fx.model().message(MessageId::Tip), 2, c),
              u"2.Tipp:  3 17  22  40  51   QS: 133"_s);
    EXPECT_EQ(candidateLine(fx.model().message(MessageId::Tip), 3, c),
              u"3.Tipp:  3 17  22  40  51    QS: 133"_s);
    EXPECT_EQ(candidateLine(fx.model().message(MessageId::Tip), 4, c),
              u"4.Tipp:  3 17  22  40  51   QS: 133"_s);
    EXPECT_EQ(candidateLine(fx.model().message(MessageId::Tip), 7, c),
              u"7.Tipp:  3 17  22  40  51  6  QS: 133"_s);
    EXPECT_EQ(candidateLine(fx.model().message(MessageId::Tip), 9, c),
              u"9.Tipp:  3 17  22  40  51  6  QS: 133"_s);
    EXPECT_EQ(candidateLine(fx.model().message(MessageId::Tip), 12, c),
              u"12.Tipp:  3 17  22  40  51  QS: 133"_s);
}

} // namespace
} // namespace divoziz
