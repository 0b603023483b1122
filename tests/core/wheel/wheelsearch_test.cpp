// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <map>

#include "core/model/randomgenerator.h"
#include "core/platform/commanderror.h"
#include "core/wheel/subsetindex.h"
#include "core/wheel/wheelannealer.h"
#include "core/wheel/wheelbounds.h"
#include "core/wheel/wheelgreedy.h"
#include "core/wheel/wheelsystem.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Searches at a small share of the usual work, so the sanitizer run stays quick.
constexpr double kTestEffort = 0.02;

QList<int> range(int from, int to)
{
    QList<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers.append(n);
    return numbers;
}

WheelSystem build(const QList<int>& numbers, WheelGuarantee guarantee, qint32 seed)
{
    RandomGenerator random;
    random.setSeed(seed);
    return buildWheelSystem({numbers, guarantee}, random, {}, kTestEffort);
}

// The designs: every t-subset of the numbers in exactly one row, as few rows as any system.
TEST(WheelSearch, KnownDesignsExactly)
{
    const struct
    {
        int v, t;
        size_t rows;
    } cases[] = {{21, 2, 21}, {25, 2, 30}, {11, 4, 66}, {17, 3, 68}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " numbers " << c.t << '/' << c.t);
        // Numbers that are not 1..v, so the rows are mapped onto the player's numbers.
        QList<int> numbers;
        for (int i = 0; i < c.v; ++i)
            numbers.append(54 - 2 * i);
        const WheelSystem system = build(numbers, {c.t, c.t}, 1);
        EXPECT_EQ(system.method, WheelMethod::Design);
        ASSERT_EQ(system.rows.size(), c.rows);
        EXPECT_EQ(static_cast<qint64>(c.rows), system.lowerBound);
        EXPECT_TRUE(system.proof.proven);
        std::map<QList<int>, int> held;
        for (const WheelRow& row : system.rows) {
            EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
            std::array<quint32, 5> bits{};
            for (size_t i = 0; i < 5; ++i)
                bits[i] = quint32{1} << i;
            forEachSubset(bits.data(), 5, c.t, [&](quint32 part) {
                QList<int> subset;
                for (size_t i = 0; i < 5; ++i) {
                    if ((part >> i) & 1u)
                        subset.append(row[i]);
                }
                ++held[subset];
            });
        }
        EXPECT_EQ(static_cast<qint64>(held.size()), SubsetIndex::binomial(c.v, c.t));
        for (const auto& [subset, count] : held)
            EXPECT_EQ(count, 1);
    }
}

// Ties go to the first row in lexicographic order: after 1-5 every row with 6 and four of
// 1-5 meets four new pairs, and the first of them is 1 2 3 4 6.
TEST(WheelSearch, GreedyTakesTheFirstOfTheBestRows)
{
    const std::optional<std::vector<quint32>> rows = greedyWheel(6, 2, 2, {});
    ASSERT_TRUE(rows);
    EXPECT_EQ(wheelRowsOf(range(1, 6), *rows),
              (std::vector<WheelRow>{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}}));
}

// Both ways of keeping the counts choose the same rows, and the rows keep the guarantee.
TEST(WheelSearch, GreedyCountsEitherWayAlike)
{
    const struct
    {
        int v, t, m;
    } shapes[] = {{9, 2, 2},
                  {10, 2, 3},
                  {11, 3, 4},
                  {12, 2, 5},
                  {12, 3, 5},
                  {10, 4, 5},
                  {9, 4, 4},
                  {13, 3, 3}};
    for (const auto& s : shapes) {
        SCOPED_TRACE(testing::Message() << s.v << ' ' << s.t << '/' << s.m);
        const auto perSubset = greedyWheel(s.v, s.t, s.m, {}, GreedyCounting::PerSubset);
        const auto perRow = greedyWheel(s.v, s.t, s.m, {}, GreedyCounting::PerRow);
        ASSERT_TRUE(perSubset && perRow);
        EXPECT_EQ(*perSubset, *perRow);
        EXPECT_TRUE(
            proveWheel(range(1, s.v), {s.t, s.m}, wheelRowsOf(range(1, s.v), *perRow)).proven);
    }
}

TEST(WheelSearch, GreedyStopsWhenAsked)
{
    int asked = 0;
    const auto rows = greedyWheel(14, 3, 3, [&](double) { return ++asked < 3; });
    EXPECT_FALSE(rows);
    EXPECT_EQ(asked, 3);
}

// Each system the annealing reports, and the one it returns, keeps the guarantee: its counts
// of unmet subsets were right all the way.
TEST(WheelSearch, AnnealingOnlyReportsValidSystems)
{
    const struct
    {
        int v, t, m;
    } shapes[] = {{10, 2, 2}, {10, 3, 3}, {11, 3, 4}, {12, 3, 5}, {10, 4, 5}, {9, 4, 4}};
    for (const auto& s : shapes) {
        SCOPED_TRACE(testing::Message() << s.v << ' ' << s.t << '/' << s.m);
        const auto greedy = greedyWheel(s.v, s.t, s.m, {});
        ASSERT_TRUE(greedy);
        RandomGenerator random;
        random.setSeed(5);
        WheelAnnealer annealer(s.v, s.t, s.m, random);
        std::vector<std::vector<quint32>> reported;
        const std::vector<quint32> best = annealer.reduce(
            *greedy, 2'000'000, wheelLowerBound(s.v, s.t, s.m), {}, [&](const auto& rows) {
                reported.push_back(rows);
            });
        EXPECT_LE(best.size(), greedy->size());
        reported.push_back(best);
        size_t previous = greedy->size() + 1;
        for (const std::vector<quint32>& rows : reported) {
            EXPECT_TRUE(
                proveWheel(range(1, s.v), {s.t, s.m}, wheelRowsOf(range(1, s.v), rows)).proven)
                << rows.size() << " rows";
            EXPECT_LE(rows.size(), previous);
            previous = rows.size();
        }
    }
}

TEST(WheelSearch, ASeedGivesTheSameSystem)
{
    const QList<int> numbers = {2, 7, 9, 13, 18, 22, 25, 31, 36, 40, 47, 53};
    const WheelSystem first = build(numbers, {3, 4}, 1234);
    ASSERT_TRUE(first.proof.proven);
    // The annealing took part, so the seed mattered.
    EXPECT_EQ(first.method, WheelMethod::Annealing);
    EXPECT_LT(static_cast<qint64>(first.rows.size()), first.greedyRows);
    EXPECT_EQ(build(numbers, {3, 4}, 1234).rows, first.rows);
    // Rows ascending and in lexicographic order, so the same system reads the same.
    EXPECT_TRUE(std::is_sorted(first.rows.begin(), first.rows.end()));
}

TEST(WheelSearch, StoppedSearchKeepsTheBestSystemSoFar)
{
    RandomGenerator random;
    int asked = 0;
    WheelSearchHooks hooks;
    // Past the greedy system, then stop.
    hooks.keepGoing = [&](double share) { return share < 0.1 || ++asked < 50; };
    const WheelSystem system = buildWheelSystem({range(1, 14), {3, 3}}, random, hooks);
    EXPECT_TRUE(system.stopped);
    EXPECT_TRUE(system.proof.proven);
    EXPECT_FALSE(system.rows.empty());
}

TEST(WheelRequest, BadInputsNameTheirProblem)
{
    const struct
    {
        QString numbers;
        QString guarantee; // empty: the full system
        QString problem;   // a part of the message
    } cases[] = {
        {u"1-5"_s, u"2/2"_s, u"mindestens 6"_s},
        {u"1-31"_s, u"2/2"_s, u"höchstens 30"_s},
        {u"1,2,3,4,5,5"_s, u"2/2"_s, u"Die Zahl 5 ist mehrfach"_s},
        {u"1,2,3,4,5,55"_s, u"2/2"_s, u"55 liegt nicht zwischen 1 und 54"_s},
        {u"0,1,2,3,4,5"_s, u"2/2"_s, u"0 liegt nicht zwischen 1 und 54"_s},
        {u"50-60"_s, u"2/2"_s, u"60 liegt nicht zwischen 1 und 54"_s},
        {u"1,2,x,4"_s, u"2/2"_s, u"„x“ ist weder eine Zahl"_s},
        {u"1,2,,4"_s, u"2/2"_s, u"ist weder eine Zahl"_s},
        {u"9-4"_s, u"2/2"_s, u"„9-4“ ist leer"_s},
        {u"1-10"_s, u"4/3"_s, u"nicht mehr sein als die gezogenen"_s},
        {u"1-10"_s, u"1/3"_s, u"mindestens 2 Treffer"_s},
        {u"1-10"_s, u"3/6"_s, u"nur 5 Zahlen gezogen"_s},
        {u"1-10"_s, u"3"_s, u"nicht die Form T/M"_s},
        {u"1-13"_s, QString(), u"Vollsystem nimmt höchstens 12"_s},
        {u"1-13"_s, u"5/5"_s, u"Vollsystem nimmt höchstens 12"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.numbers + u' ' + c.guarantee).toStdString());
        QString problem;
        std::optional<WheelRequest> request;
        try {
            const WheelGuarantee guarantee =
                c.guarantee.isEmpty() ? WheelGuarantee::fullSystem() : parseGuarantee(c.guarantee);
            request = WheelRequest{parseNumberList(c.numbers), guarantee};
            problem = wheelRequestProblem(request->numbers, request->guarantee);
        } catch (const CommandError& error) {
            problem = error.message();
        }
        EXPECT_TRUE(problem.contains(c.problem)) << problem.toStdString();
        // A request that parses but has a problem is refused before any search.
        if (request) {
            RandomGenerator random;
            EXPECT_THROW(buildWheelSystem(*request, random), CommandError);
            EXPECT_EQ(random.seed(), 0u);
        }
    }
    // The list forms that are fine.
    EXPECT_EQ(parseNumberList(u"1, 5 ,9-12"_s), (QList<int>{1, 5, 9, 10, 11, 12}));
    EXPECT_EQ(numberListText({12, 1, 5, 9, 10, 11, 7}), u"1,5,7,9-12"_s);
    EXPECT_TRUE(wheelRequestProblem(range(1, 30), {4, 5}).isEmpty());
    EXPECT_TRUE(wheelRequestProblem(range(1, 12), WheelGuarantee::fullSystem()).isEmpty());
}

} // namespace
} // namespace divoziz
