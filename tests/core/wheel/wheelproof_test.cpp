// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <gtest/gtest.h>

#include "core/wheel/subsetindex.h"
#include "core/wheel/wheelbounds.h"
#include "core/wheel/wheelcoverage.h"
#include "core/wheel/wheelproof.h"
#include "core/wheel/wheelsystem.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Inclusive list of the whole numbers from `from` to `to`; for example range(1, 6) gives 1 2 3 4 5
// 6, and an empty list when `from` is greater than `to`.
QList<int> range(int from, int to)
{
    QList<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers.append(n);
    return numbers;
}

// Every row of five of the numbers but the last one of them.
std::vector<WheelRow> fullSystemWithoutLastRow(const QList<int>& numbers)
{
    std::vector<WheelRow> rows;
    const auto n = static_cast<int>(numbers.size());
    // The five indices always ascend, so the rows come out in lexicographic order. The last row
    // pushed is therefore the five highest numbers: for range(1, 7) that is {3, 4, 5, 6, 7}, of
    // C(7,5) = 21 rows.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e)
                        rows.push_back(
                            {numbers[a], numbers[b], numbers[c], numbers[d], numbers[e]});
    // Drops that last row and leaves 20 of the 21. Callers pass at least five numbers, so there is
    // a row to drop.
    rows.pop_back();
    return rows;
}

// One call of proveWheel: its three inputs, then the proof it must return.
struct ProofCase
{
    const char* name;
    QList<int> numbers;
    // The first value is the hits the rows must hold and the second is how many numbers are drawn;
    // {3, 4} means three hits whenever four of the numbers are drawn.
    WheelGuarantee guarantee;
    std::vector<WheelRow> rows;
    bool proven;
    // Drawn subsets examined, C(numbers, drawn): C(6,2) = 15, C(7,4) = 35, and C(7,5) = 21 for the
    // full system of seven.
    qint64 checked;
    // Drawn subsets that no row meets. For {3, 4} over 1..7 with the row 1..5, a miss holds both 6
    // and 7 plus two of 1..5, so C(5,2) = 10.
    qint64 uncovered;
    // The first miss found; {1, 2, 6, 7} comes first of those ten.
    QList<int> firstUncovered;
    // Only whether proof.badRow names a row is compared, not its text. Both bad-row cases also
    // expect checked = 0, so a bad row ends the proof before any subset is counted.
    bool badRow;
};

TEST(WheelProof, FindsEveryUncoveredSubsetAndNoOther)
{
    const ProofCase cases[] = {
        {"every pair of six numbers in three rows",
         range(1, 6),
         {2, 2},
         {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}},
         true,
         15,
         0,
         {},
         false},
        {"the pair 5 6 in no row",
         range(1, 6),
         {2, 2},
         {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}},
         false,
         15,
         1,
         {5, 6},
         false},
        {"seven numbers, pairs split over three rows",
         range(1, 7),
         {2, 2},
         {{1, 2, 3, 4, 5}, {1, 2, 3, 6, 7}, {3, 4, 5, 6, 7}},
         true,
         21,
         0,
         {},
         false},
        {"one row holds three of any four of six numbers",
         range(1, 6),
         {3, 4},
         {{1, 2, 3, 4, 5}},
         true,
         15,
         0,
         {},
         false},
        {"four of seven with both outside numbers miss the row",
         range(1, 7),
         {3, 4},
         {{1, 2, 3, 4, 5}},
         false,
         35,
         10,
         {1, 2, 6, 7},
         false},
        {"the full system of seven without its last row",
         range(1, 7),
         WheelGuarantee::fullSystem(),
         fullSystemWithoutLastRow(range(1, 7)),
         false,
         21,
         1,
         {3, 4, 5, 6, 7},
         false},
        {"a row with a number that is not the player's",
         range(1, 6),
         {2, 2},
         {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 7}},
         false,
         0,
         0,
         {},
         true},
        {"a row with a number twice",
         range(1, 6),
         {2, 2},
         {{1, 2, 3, 4, 5}, {1, 2, 3, 6, 6}},
         false,
         0,
         0,
         {},
         true},
    };
    for (const ProofCase& c : cases) {
        // Labels any failing expectation with the case's name.
        SCOPED_TRACE(c.name);
        const WheelProof proof = proveWheel(c.numbers, c.guarantee, c.rows);
        EXPECT_EQ(proof.proven, c.proven);
        EXPECT_EQ(proof.checked, c.checked);
        EXPECT_EQ(proof.uncovered, c.uncovered);
        EXPECT_EQ(proof.firstUncovered, c.firstUncovered);
        // badRow is compared as a flag, since the cases do not fix its text.
        EXPECT_EQ(!proof.badRow.isEmpty(), c.badRow);
    }
}

TEST(WheelBounds, SchoenheimAndCountingBounds)
{
    // v numbers, a guarantee of t hits when m are drawn, and the least number of rows that
    // wheelLowerBound must return.
    const struct
    {
        int v, t, m;
        qint64 bound;
    } cases[] = {
        {21, 2, 2, 21}, // the projective plane of order 4 meets it
        {25, 2, 2, 30}, // the affine plane of order 5
        {11, 4, 4, 66}, // S(4,5,11)
        {17, 3, 3, 68}, // S(3,5,17)
        {9, 2, 2, 4},   // ceil(9/5 * ceil(8/4))
        {30, 2, 2, 48}, // ceil(30/5 * ceil(29/4))
        {30, 4, 4, 5700},
        {10, 5, 5, 252}, // the full system: C(10,5)
        // C(30,5) / (C(5,4) C(25,1) + 1) = 142506 / 126, rounded up
        {30, 4, 5, 1131},
        // C(20,4) / (C(5,3) C(15,1) + C(5,4)) = 4845 / 155, rounded up
        {20, 3, 4, 32},
    };
    for (const auto& c : cases) {
        // Labels a failure with its shape, for example "30 4/5".
        SCOPED_TRACE(testing::Message() << c.v << ' ' << c.t << '/' << c.m);
        EXPECT_EQ(wheelLowerBound(c.v, c.t, c.m), c.bound);
    }
}

TEST(SubsetIndex, NumbersEverySubsetOnceInColexicographicOrder)
{
    for (int size = 1; size <= 5; ++size) {
        // C(20, size): 20 for size 1 and 15504 for size 5.
        const int count = SubsetIndex::binomial(20, size);
        // One mark per rank, so a rank reached twice shows as a duplicate.
        std::vector<char> seen(static_cast<size_t>(count), 0);
        // Each point is one bit, so the mask handed to the callback has one bit set per chosen
        // position 0 to 19.
        std::array<quint32, 20> points{};
        for (int i = 0; i < 20; ++i)
            points[static_cast<size_t>(i)] = quint32{1} << i;
        int visited = 0;
        forEachSubset(points.data(), 20, size, [&](quint32 mask) {
            const int rank = SubsetIndex::rank(mask);
            // An ASSERT inside the lambda leaves only the lambda, so a bad rank skips the indexing
            // into `seen` below without ending the test.
            ASSERT_GE(rank, 0);
            ASSERT_LT(rank, count);
            EXPECT_EQ(seen[static_cast<size_t>(rank)], 0);
            seen[static_cast<size_t>(rank)] = 1;
            // unrank must invert rank for this subset size.
            EXPECT_EQ(SubsetIndex::unrank(size, rank), mask);
            ++visited;
        });
        // With no rank reached twice, reaching `count` callbacks means every rank from 0 to
        // count-1 was used exactly once.
        EXPECT_EQ(visited, count);
    }
    // Colexicographic: {0,1,2} before {0,1,3} before {0,2,3}.
    EXPECT_LT(SubsetIndex::rank(0b0111), SubsetIndex::rank(0b1011));
    // Colex order compares the highest differing element first, so {0,1,3} (highest 3, next 1)
    // comes before {0,2,3} (highest 3, next 2).
    EXPECT_LT(SubsetIndex::rank(0b1011), SubsetIndex::rank(0b1101));
}

// The coverage table against a count made here the plain way.
TEST(WheelCoverage, CountsTheBestRowOfEveryDrawnSubset)
{
    // Numbers other than 1..8, so the table has to map bit positions onto the player's numbers.
    const QList<int> numbers = {3, 8, 11, 19, 23, 31, 40, 44};
    const std::vector<WheelRow> rows = {
        {3, 8, 11, 19, 23}, {3, 8, 31, 40, 44}, {11, 19, 23, 40, 44}, {3, 11, 23, 31, 44}};
    WheelSystem system;
    system.numbers = numbers;
    system.guarantee = {2, 3};
    system.rows = rows;
    // The table is built from the same rows that the plain count below reads.
    const WheelCoverage coverage = wheelCoverage(system);
    EXPECT_EQ(coverage.from, 2);
    const int n = static_cast<int>(numbers.size());
    // Every drawn size from two up to a full row of five.
    for (int k = 2; k <= 5; ++k) {
        // Indexed by the best hit count, 0 to 5.
        std::array<qint64, 6> best{};
        qint64 subsets = 0;
        // All 256 masks over the eight numbers; only those with exactly k bits are drawn subsets.
        for (quint32 mask = 0; mask < (quint32{1} << n); ++mask) {
            if (bitCount(mask) != k)
                continue;
            ++subsets;
            // The hits of the best row for this drawn subset.
            int most = 0;
            for (const WheelRow& row : rows) {
                int hits = 0;
                for (int i = 0; i < n; ++i) {
                    if ((mask >> i) & 1u)
                        hits += std::count(row.begin(), row.end(), numbers[i]) > 0 ? 1 : 0;
                }
                most = std::max(most, hits);
            }
            ++best[static_cast<size_t>(most)];
        }
        SCOPED_TRACE(k);
        // C(8,k) drawn subsets; for five drawn that is the 56 used below.
        EXPECT_EQ(coverage.subsets[static_cast<size_t>(k)], subsets);
        EXPECT_EQ(coverage.best[static_cast<size_t>(k)], best);
    }
    // Five drawn: the share with at least four hits is the count of 4 and 5 over C(8,5).
    EXPECT_DOUBLE_EQ(coverage.share(5, 4),
                     static_cast<double>(coverage.best[5][4] + coverage.best[5][5]) / 56.0);
    // Every drawn subset has at least zero hits, so that share is the whole.
    EXPECT_DOUBLE_EQ(coverage.share(5, 0), 1.0);
}

} // namespace
} // namespace divoziz
