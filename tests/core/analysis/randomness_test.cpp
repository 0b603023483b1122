// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "core/analysis/randomness.h"
#include "core/model/randomgenerator.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

double day(QDate date)
{
    return dayCountFromDate(date);
}

const RandomnessTest& testOf(const RandomnessReport& report, RandomnessTest::Kind kind)
{
    for (const RandomnessTest& test : report.tests) {
        if (test.kind == kind)
            return test;
    }
    throw std::logic_error("no such test");
}

// 54 weekly draws that hold every number five times (draw t: 5t+1 .. 5t+5 around 54) with the
// keys t mod 10, then six draws of 1 2 3 4 5 with key 0.
std::vector<DrawRecord> handFixture()
{
    std::vector<DrawRecord> draws;
    const QDate first(2024, 1, 7);
    for (int t = 0; t < 54; ++t) {
        DrawRecord r;
        r.date = day(first.addDays(7 * t));
        for (int j = 0; j < 5; ++j)
            r.setValue(j + 1, static_cast<quint8>((5 * t + j) % 54 + 1));
        r.setValue(7, static_cast<quint8>(t % 10));
        draws.push_back(r);
    }
    for (int t = 54; t < 60; ++t)
        draws.push_back(record(first.addDays(7 * t), {1, 2, 3, 4, 5}, 0));
    return draws;
}

// Worked by hand. Numbers: 1..5 were drawn 11 times, the other 49 five times, against
// 300/54 = 50/9 each: (5 (49/9)^2 + 49 (5/9)^2) / (50/9) = 29.4, times 53/49 for five numbers
// drawn without putting them back = 31.8 with 53 degrees of freedom. Keys: 12, 6, 6, 6 and six
// times 5 against 6: 42/6 = 7.0 with 9 degrees of freedom. The p-values come from the closed
// form of the chi-square tail for odd degrees of freedom, erfc(sqrt(x/2)) + sqrt(2x/pi)
// e^(-x/2) sum_{i=1}^{(k-1)/2} x^(i-1) / (1 3 5 ... (2i-1)), evaluated apart from the program.
TEST(RandomnessTest, NumbersAndKeysOfAHandWorkedFixture)
{
    const std::vector<DrawRecord> draws = handFixture();
    const RandomnessReport report =
        randomnessReport(draws, day(QDate(2024, 1, 7)), day(QDate(2026, 1, 1)));
    EXPECT_EQ(report.draws, 60);
    EXPECT_EQ(report.leftOut, 0);

    const RandomnessTest& numbers = testOf(report, RandomnessTest::Kind::Numbers);
    ASSERT_TRUE(numbers.computed);
    EXPECT_NEAR(numbers.statistic, 31.8, 1e-9);
    EXPECT_EQ(numbers.degreesOfFreedom, 53);
    EXPECT_NEAR(numbers.pValue, 0.9907709403669701, 1e-9);

    const RandomnessTest& keys = testOf(report, RandomnessTest::Kind::Keys);
    ASSERT_TRUE(keys.computed);
    EXPECT_NEAR(keys.statistic, 7.0, 1e-9);
    EXPECT_EQ(keys.degreesOfFreedom, 9);
    EXPECT_NEAR(keys.pValue, 0.6371194071693987, 1e-9);

    // 60 draws give each of the 1,431 pairs 0.42 expected draws: too few for that test.
    EXPECT_FALSE(testOf(report, RandomnessTest::Kind::Pairs).computed);

    const QStringList lines = report.lines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], u"numbers\t31.800\t53\t0.9908"_s);
    EXPECT_EQ(lines[1], u"keys\t7.000\t9\t0.6371"_s);
    EXPECT_TRUE(lines[2].startsWith(u"gaps\t"_s)) << lines[2].toStdString();
    EXPECT_EQ(lines[3], u"pairs\t-\t1377\t-"_s);
    EXPECT_EQ(lines.last(), report.closing());

    const QList<QStringList> csv = report.csv();
    ASSERT_EQ(csv.size(), 5);
    EXPECT_EQ(csv[0], (QStringList{u"test"_s, u"statistic"_s, u"df"_s, u"p_value"_s, u"draws"_s}));
    EXPECT_EQ(csv[2], (QStringList{u"keys"_s, u"7.000"_s, u"9"_s, u"0.6371"_s, u"60"_s}));
}

TEST(RandomnessTest, WindowAndDamagedDrawsAreSaid)
{
    std::vector<DrawRecord> draws = handFixture();
    // Outside the window: nothing of the report, and no test at all.
    const RandomnessReport empty =
        randomnessReport(draws, day(QDate(2030, 1, 1)), day(QDate(2031, 1, 1)));
    EXPECT_EQ(empty.draws, 0);
    EXPECT_TRUE(empty.tests.empty());
    EXPECT_EQ(empty.lines(), QStringList{u"Im gewählten Zeitraum liegt keine Ziehung."_s});

    // A draw with a number twice is left out and counted, not counted as numbers.
    draws.push_back(record(QDate(2026, 1, 4), {7, 7, 9, 10, 11}, 3));
    const RandomnessReport damaged =
        randomnessReport(draws, day(QDate(2024, 1, 7)), day(QDate(2026, 1, 31)));
    EXPECT_EQ(damaged.draws, 60);
    EXPECT_EQ(damaged.leftOut, 1);
    EXPECT_NEAR(testOf(damaged, RandomnessTest::Kind::Numbers).statistic, 31.8, 1e-9);
    EXPECT_TRUE(damaged.notes().join(u' ').contains(u"nicht mitgezählt: 1"_s));
}

TEST(RandomnessTest, GapClassesArePooledUntilEachHoldsFive)
{
    struct Case
    {
        const char* name;
        std::vector<double> expected;
        std::vector<std::pair<int, int>> classes; // first, last (-1: and longer)
    };
    const Case cases[] = {
        {"singles then the tail",
         {20, 12, 7, 5, 4.9, 3, 2, 1},
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, -1}}},
        // Gap 3 holds five, but what would be left after it does not.
        {"a short tail joins the last class",
         {20, 12, 7, 5, 1, 1},
         {{0, 0}, {1, 1}, {2, 2}, {3, -1}}},
        {"exactly five on both sides", {5, 5}, {{0, 0}, {1, -1}}},
        {"too little for two classes", {4, 3, 2}, {{0, -1}}},
    };
    for (const Case& c : cases) {
        const std::vector<GapClass> pooled = poolGapClasses(c.expected);
        ASSERT_EQ(pooled.size(), c.classes.size()) << c.name;
        double total = 0;
        for (size_t i = 0; i < pooled.size(); ++i) {
            EXPECT_EQ(pooled[i].first, c.classes[i].first) << c.name << " class " << i;
            EXPECT_EQ(pooled[i].last, c.classes[i].second) << c.name << " class " << i;
            if (pooled.size() > 1) {
                EXPECT_GE(pooled[i].expected, kMinimumExpected) << c.name << " class " << i;
            }
            total += pooled[i].expected;
        }
        double sum = 0;
        for (double e : c.expected)
            sum += e;
        EXPECT_DOUBLE_EQ(total, sum) << c.name;
    }
}

// Fair draws from the program's generator: every statistic must follow its stated chi-square
// law, with the mean of its degrees of freedom and twice that as variance, and about 5 % of
// the p-values below 0.05. The uncorrected number statistic (mean 49 of 53) and a pair sum that
// keeps the numbers' frequencies (variance a third too high) both fail here.
TEST(RandomnessTest, FairDrawsGiveCalibratedStatistics)
{
    constexpr int kHistories = 500;
    constexpr int kDraws = 720; // enough for the pair test: 720 x 10/1431 = 5.03 per pair
    RandomGenerator random;
    random.setSeed(20260820);
    struct Sums
    {
        double sum = 0;
        double squares = 0;
        int small = 0;
        int runs = 0;
        double df = 0;
    };
    std::map<RandomnessTest::Kind, Sums> sums;
    for (int h = 0; h < kHistories; ++h) {
        std::vector<DrawRecord> draws;
        for (int t = 0; t < kDraws; ++t) {
            DrawRecord r;
            r.date = 40000.0 + 7.0 * t;
            quint64 seen = 0;
            for (int i = 1; i <= 5;) {
                const int n = static_cast<int>(random.nextBelow(54u)) + 1;
                if ((seen >> n) & 1u)
                    continue;
                seen |= quint64{1} << n;
                r.setValue(i++, static_cast<quint8>(n));
            }
            r.setValue(7, static_cast<quint8>(random.nextBelow(10u)));
            draws.push_back(r);
        }
        for (const RandomnessTest& test : randomnessReport(draws, 0, 1e9).tests) {
            ASSERT_TRUE(test.computed);
            Sums& s = sums[test.kind];
            s.sum += test.statistic;
            s.squares += test.statistic * test.statistic;
            s.small += test.pValue < 0.05 ? 1 : 0;
            s.df += test.degreesOfFreedom;
            ++s.runs;
        }
    }
    for (const auto& [kind, s] : sums) {
        const double mean = s.sum / s.runs;
        const double variance = (s.squares - s.runs * mean * mean) / (s.runs - 1);
        const double df = s.df / s.runs;
        const std::string name = RandomnessTest{kind}.name().toStdString();
        // Four standard errors of the mean; the variance within 20 %.
        EXPECT_NEAR(mean, df, 4 * std::sqrt(2 * df / s.runs)) << name;
        EXPECT_NEAR(variance / (2 * df), 1.0, 0.2) << name;
        EXPECT_NEAR(double(s.small) / s.runs, 0.05, 0.03) << name;
    }
    EXPECT_EQ(sums.size(), 4u);
}

} // namespace
} // namespace divoziz
